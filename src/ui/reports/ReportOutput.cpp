/*
 * Keeps one installed report output in a function-local static and creates the Qt output on first
 * use; install swaps it in and puts the Qt output back when given null. The Qt output shows
 * ReportPreview modally. For printing, it applies the stored printer setup, asks for a printer
 * through Prompt and passes the document to ReportJobs::Run. Run paints the document page by page
 * behind a progress window and reports Done, Cancelled or Failed.
 */
#include "ui/reports/ReportOutput.h"

#include "app/Hourglass.h"
#include "app/Printer.h"
#include "app/Prompt.h"
#include "ui/reports/ReportDocument.h"
#include "ui/reports/ReportPreview.h"

#include <QFile>
#include <QPrinter>
#include <QProgressDialog>

namespace {
std::unique_ptr<ReportOutput>& installed()
{
    // Built on the first call of current() or install(), so no output is created until one is
    // needed.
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
    // Null restores a fresh Qt output, so current() never dereferences an empty pointer.
    installed() = output ? std::move(output) : std::make_unique<QtReportOutput>();
    return previous;
}

void QtReportOutput::preview(QWidget* parent, const QString& title, ReportDocument& document)
{
    NormalPointer normal;
    ReportPreview dialog(document, title, parent);
    dialog.exec();
}

QString QtReportOutput::print(QWidget* parent, const QString& title, ReportDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    Printer::applySetup(printer);
    // A declined printer dialog is not a failure, so the empty string is returned and no message
    // is shown.
    if (!Prompt::current().choosePrinter(parent, printer))
        return {};
    if (ReportJobs::Run(parent, document, printer, QStringLiteral("Printing")) ==
        ReportJobs::Outcome::Failed)
        return ReportJobs::PrinterFailure(printer);
    return {};
}

ReportJobs::Outcome ReportJobs::Run(QWidget* parent, ReportDocument& document, QPrinter& printer,
                                    const QString& what)
{
    BusyPointer busy;
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("dlgReportProgress"));
    progress.setWindowTitle(printer.docName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        progress.setCancelButton(nullptr);
    bool cancelled = false;
    const bool done = document.print(printer, [&](int page, int count) {
        progress.setMaximum(count);
        progress.setLabelText(
            QStringLiteral("%1 page %2 of %3\u2026").arg(what).arg(page).arg(count));
        progress.setValue(page);
        // Cancel is honoured only for a file job; the callback's false result asks the document to
        // stop painting.
        cancelled = !file.isEmpty() && progress.wasCanceled();
        return !cancelled;
    });
    if (cancelled) {
        QFile::remove(file);
        return Outcome::Cancelled;
    }
    // Done needs both the document's own result and a printer that is not in the Error state.
    return done && printer.printerState() != QPrinter::Error ? Outcome::Done : Outcome::Failed;
}

QString ReportJobs::PrinterFailure(const QPrinter& printer)
{
    return QStringLiteral("The printer %1 reported an error; the report was not printed.")
        .arg(printer.printerName());
}
