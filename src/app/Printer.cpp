#include "app/Printer.h"

#include "app/Prompt.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace {
QString& fixedOutputFile()
{
    static QString path;
    return path;
}

struct Setup
{
    std::optional<QPageLayout> page;
    QString printer;
};
Setup& setup()
{
    static Setup chosen;
    return chosen;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path, const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setDocName(documentName);
    Printer::applySetup(*printer);
    return printer;
}
} // namespace

namespace Printer {

std::unique_ptr<QPrinter> forJob(QWidget* parent, const QString& documentName)
{
    if (!fixedOutputFile().isEmpty())
        return pdfPrinter(fixedOutputFile(), documentName);
    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    if (!installed.isNull()) {
        auto printer = std::make_unique<QPrinter>(installed, QPrinter::HighResolution);
        printer->setDocName(documentName);
        applySetup(*printer);
        return printer;
    }
    QString path = Prompt::current().saveFileName(
        parent, QObject::tr("Print to a PDF file"),
        QDir::current().filePath(QString(documentName).replace(QLatin1Char('/'), QLatin1Char('-')) +
                                 QStringLiteral(".pdf")),
        QObject::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return nullptr;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return pdfPrinter(path, documentName);
}

bool setUp(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer);
    if (!Prompt::current().setUpPage(parent, printer))
        return false;
    setup().page = printer.pageLayout();
    setup().printer =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return true;
}

void applySetup(QPrinter& printer)
{
    const Setup& chosen = setup();
    if (!chosen.page)
        return;
    if (!chosen.printer.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(chosen.printer);
    printer.setPageLayout(*chosen.page);
}

void forgetSetup()
{
    setup() = {};
}

void setOutputFile(const QString& path)
{
    fixedOutputFile() = path;
}

QString outputFile()
{
    return fixedOutputFile();
}

} // namespace Printer
