/*
 * Prints each report straight to a numbered PDF file, with no dialog, and records its kind, title,
 * file and page count in runs. ScopedPdfReportOutput installs it and reinstalls the previous
 * output on destruction.
 */
#include "support/PdfReportOutput.h"

#include "ui/reports/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

PdfReportOutput::Run PdfReportOutput::write(const QString& kind, const QString& title,
                                            ReportDocument& document)
{
    Run run{kind, title, {}, 0};
    const QString dir = folder.isEmpty() ? m_dir.path() : folder;
    // The number follows the runs so far, whatever their kind, e.g. the first run writes
    // "report-1.pdf".
    run.pdf = QDir(dir).filePath(QStringLiteral("report-%1.pdf").arg(runs.size() + 1));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(run.pdf);
    printer.setDocName(title);
    document.print(printer);
    // The count is read back from the written file and is 0 if the file cannot be opened.
    run.pages = PdfPageCount(run.pdf);
    runs.append(run);
    return run;
}

void PdfReportOutput::preview(QWidget*, const QString& title, ReportDocument& document)
{
    write(QStringLiteral("preview"), title, document);
}

QString PdfReportOutput::print(QWidget*, const QString& title, ReportDocument& document)
{
    // A set failure is returned without writing or recording a run.
    if (!printFailure.isEmpty())
        return printFailure;
    write(QStringLiteral("print"), title, document);
    return {};
}

ScopedPdfReportOutput::ScopedPdfReportOutput()
{
    auto output = std::make_unique<PdfReportOutput>();
    m_output = output.get();
    m_previous = ReportOutput::install(std::move(output));
}

ScopedPdfReportOutput::~ScopedPdfReportOutput()
{
    ReportOutput::install(std::move(m_previous));
}

int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(file.readAll());
    // Same match as the print sink's count: "/Type /Page" not followed by "s" or another name
    // character.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}
