#include "app/Printer.h"

#include "app/Prompt.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString& fixedOutputFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path, const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setDocName(documentName);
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

void setOutputFile(const QString& path)
{
    fixedOutputFile() = path;
}

QString outputFile()
{
    return fixedOutputFile();
}

} // namespace Printer
