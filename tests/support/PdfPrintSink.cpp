/*
 * Routes the program's print, preview and save-as-PDF jobs into numbered PDF files and records
 * each one when the base class calls ran(). Each entry point sets m_kind first, so that the record
 * carries its kind. ScopedPdfPrintSink installs the sink and restores the previous one when it is
 * destroyed.
 */
#include "support/PdfPrintSink.h"

#include "app/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

QString PdfPrintSink::nextFile(const QString& kind) const
{
    QDir dir(folder.isEmpty() ? m_dir.path() : folder);
    // The subfolder is never created, so writing the job fails.
    if (failing)
        dir.setPath(dir.filePath(QStringLiteral("missing")));
    // Numbered after the jobs recorded so far, so a third job printed becomes "print-3.pdf".
    return dir.filePath(QStringLiteral("%1-%2.pdf").arg(kind).arg(jobs.size() + 1));
}

PrintOutcome PdfPrintSink::print(QWidget* parent, PrintJob& job)
{
    m_kind = QStringLiteral("print");
    // With asks set, the base class prompts as the program does.
    if (asks)
        return PrintSink::print(parent, job);
    const std::unique_ptr<QPrinter> printer = pdfPrinter(nextFile(m_kind), job);
    return run(parent, job, *printer, Purpose::Print);
}

PrintOutcome PdfPrintSink::saveAsPdf(QWidget* parent, PrintJob& job, const QString& caption,
                                     const QString& offered)
{
    m_kind = QStringLiteral("pdf");
    return PrintSink::saveAsPdf(parent, job, caption, offered);
}

void PdfPrintSink::preview(QWidget* parent, PrintJob& job, const std::function<void()>&)
{
    m_kind = QStringLiteral("preview");
    const std::unique_ptr<QPrinter> printer = pdfPrinter(nextFile(m_kind), job);
    // The show callback is ignored; the preview is written like a print.
    run(parent, job, *printer, Purpose::Print);
}

std::unique_ptr<QPrinter> PdfPrintSink::systemPrinter(const PrintJob& job)
{
    if (!printerInstalled)
        return nullptr;
    return pdfPrinter(nextFile(QStringLiteral("printer")), job);
}

void PdfPrintSink::ran(const PrintJob& job, const QPrinter& printer, const QString& file,
                       PrintOutcome outcome)
{
    // Pages are counted only for a finished job; any other outcome records 0.
    jobs.append({m_kind, job.title(), file, outcome == PrintOutcome::Done ? PdfPageCount(file) : 0,
                 outcome, printer.pageLayout()});
}

ScopedPdfPrintSink::ScopedPdfPrintSink()
{
    auto sink = std::make_unique<PdfPrintSink>();
    m_sink = sink.get();
    // The raw pointer is taken before ownership moves into install.
    m_previous = PrintSink::install(std::move(sink));
}

ScopedPdfPrintSink::~ScopedPdfPrintSink()
{
    PrintSink::install(std::move(m_previous));
}

int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(file.readAll());
    // Counts page objects. The lookahead skips "/Type /Pages", the page tree node, so a two-page
    // file gives two matches.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}
