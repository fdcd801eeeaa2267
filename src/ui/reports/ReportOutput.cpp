#include "ui/reports/ReportOutput.h"

#include "app/Hourglass.h"
#include "app/Prompt.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
std::unique_ptr<ReportOutput>& installed()
{
    static std::unique_ptr<ReportOutput> output = std::make_unique<QtReportOutput>();
    return output;
}
} // namespace

ReportOutput& ReportOutput::current()
{
    return *installed();
}

std::unique_ptr<ReportOutput> ReportOutput::install(std::unique_ptr<ReportOutput> output)
{
    std::unique_ptr<ReportOutput> previous = std::move(installed());
    installed() = output ? std::move(output) : std::make_unique<QtReportOutput>();
    return previous;
}

void QtReportOutput::preview(QWidget* parent, const QString& title, const Paint& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    NormalPointer normal;
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgReportPreview"));
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) {
                         BusyPointer busy;
                         paint(*target);
                     });
    dialog.resize(900, 700);
    dialog.exec();
}

QString QtReportOutput::print(QWidget* parent, const QString& title, const Paint& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (!Prompt::current().choosePrinter(parent, printer))
        return {};
    BusyPointer busy;
    paint(printer);
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer %1 reported an error; the report was not printed.")
            .arg(printer.printerName());
    return {};
}
