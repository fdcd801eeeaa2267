/*
 * Sends print jobs to a printer or a PDF file. print() picks the destination: the system's default
 * printer, the print dialog, or a PDF file named by the user when there is no printer. saveAsPdf()
 * always uses a PDF printer. Both then call run(), which paints into a temporary file beside the
 * chosen one, drives PaintJob with a progress window, renames the temporary file on success and
 * reports any failure. PaintJob writes plain jobs straight to PDF through a PdfDevice, and paints
 * on the printer when WritePdf answers nothing. The installed sink is a function-local static that
 * install() replaces.
 */
#include "app/PrintSink.h"

#include "app/DocumentFolder.h"
#include "app/Hourglass.h"
#include "app/PdfDevice.h"
#include "app/PrintJob.h"
#include "app/Printer.h"
#include "app/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>

namespace {
// A function-local static, so the default sink is made on first use; install() swaps the pointer
// this reference holds.
std::unique_ptr<PrintSink>& installed()
{
    static std::unique_ptr<PrintSink> sink = std::make_unique<PrintSink>();
    return sink;
}
} // namespace

PrintSink& PrintSink::current()
{
    return *installed();
}

std::unique_ptr<PrintSink> PrintSink::install(std::unique_ptr<PrintSink> sink)
{
    std::unique_ptr<PrintSink> previous = std::move(installed());
    // A null argument installs a fresh default sink, so current() never dereferences a null
    // pointer.
    installed() = sink ? std::move(sink) : std::make_unique<PrintSink>();
    return previous;
}

PrintOutcome PrintSink::print(QWidget* parent, PrintJob& job)
{
    const PrintJob::Dialog dialog = job.printDialog();
    std::unique_ptr<QPrinter> printer = systemPrinter(job);
    // With Dialog::Always the file fallback is skipped even without a printer: a bare printer is
    // made below, and the print dialog offers a file.
    if (!printer && dialog != PrintJob::Dialog::Always) {
        // No printer: a PDF file the user names, offered in the user's
        // documents (or where the last one went).
        QString path = Prompt::current().saveFileName(
            parent, QObject::tr("Print to a PDF file"),
            DocumentFolder::file(job.title().replace(QLatin1Char('/'), QLatin1Char('-')) +
                                 QStringLiteral(".pdf")),
            QObject::tr("PDF files (*.pdf)"));
        if (path.isEmpty())
            return PrintOutcome::Cancelled;
        DocumentFolder::remember(path);
        // The test ignores case, so "Report.PDF" is kept and "Report" becomes "Report.pdf";
        // saveAsPdf adds ".pdf" only when the name has no suffix at all.
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        printer = pdfPrinter(path, job);
    } else {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setDocName(job.title());
            Printer::applySetup(*printer);
        }
        // Dialog::None with a system printer prints at once, without a question.
        if (dialog != PrintJob::Dialog::None) {
            job.prepareDialog(*printer);
            if (!Prompt::current().choosePrinter(parent, *printer))
                return PrintOutcome::Cancelled;
        }
    }
    return run(parent, job, *printer, Purpose::Print);
}

PrintOutcome PrintSink::saveAsPdf(QWidget* parent, PrintJob& job, const QString& caption,
                                  const QString& offered)
{
    QString path = Prompt::current().saveFileName(
        parent, caption, offered, QStringLiteral("PDF files (*.pdf);;All files (*)"));
    if (path.isEmpty())
        return PrintOutcome::Cancelled;
    DocumentFolder::remember(path);
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const std::unique_ptr<QPrinter> printer = pdfPrinter(path, job);
    return run(parent, job, *printer, Purpose::Save);
}

void PrintSink::preview(QWidget*, PrintJob&, const std::function<void()>& show)
{
    // The NormalPointer object lives for as long as show() runs, so its effect lasts while the
    // preview is open.
    NormalPointer normal;
    show();
}

std::unique_ptr<QPrinter> PrintSink::systemPrinter(const PrintJob& job)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null QPrinterInfo means the system has no default printer; print() then falls back to a
    // PDF file or a bare printer.
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(job.title());
    Printer::applySetup(*printer);
    return printer;
}

std::unique_ptr<QPrinter> PrintSink::pdfPrinter(const QString& path, const PrintJob& job)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setDocName(job.title());
    Printer::applySetup(*printer);
    return printer;
}

PrintOutcome PrintSink::run(QWidget* parent, PrintJob& job, QPrinter& printer, Purpose purpose)
{
    BusyPointer busy;
    // Read before the output name is switched to the temporary file. Empty means a real printer,
    // and this chosen name is what failure messages and ran() report.
    const QString file = printer.outputFileName();
    // The job's save words get the reason appended after a blank line. For example, "Could not
    // save X" plus "Permission denied" gives two paragraphs. When the save words are empty, the
    // print words are used and the reason is dropped.
    const auto failed = [&](const QString& reason) {
        QString words =
            purpose == Purpose::Save ? job.saveFailure(QDir::toNativeSeparators(file)) : QString();
        if (words.isEmpty())
            words = job.printFailure(printer);
        else if (!reason.isEmpty())
            words += QStringLiteral("\n\n") + reason;
        ShowError(parent, words);
        ran(job, printer, file, PrintOutcome::Failed);
        return PrintOutcome::Failed;
    };

    // A file: the pages go to a file of their own beside the chosen one,
    // which takes its place once complete. The name is reserved and let go,
    // so that the printer makes the file as any new file is made (its
    // permissions).
    QString part;
    if (!file.isEmpty()) {
        // "name.pdf.XXXXXX" yields a unique name in the same folder, so the final rename stays on
        // one filesystem. The reserved file is removed when `reserve` leaves scope, and the
        // printer then creates it anew.
        QTemporaryFile reserve(file + QStringLiteral(".XXXXXX"));
        if (!reserve.open())
            return failed(reserve.errorString());
        part = reserve.fileName();
        printer.setOutputFileName(part);
    }

    const QString what =
        purpose == Purpose::Save ? QStringLiteral("Saving") : QStringLiteral("Printing");
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("dlgPrintProgress"));
    progress.setWindowTitle(job.title());
    progress.setWindowModality(Qt::WindowModal);
    // The window shows only after 500 ms. Without auto reset and auto close, reaching the maximum
    // would reset or hide it while the run is still going.
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // A job on its way to a printer cannot be taken back.
    if (part.isEmpty())
        progress.setCancelButton(nullptr);
    bool cancelled = false;
    const bool painted = PaintJob(job, printer, [&](int page, int count) {
        progress.setMaximum(count);
        progress.setLabelText(
            QStringLiteral("%1 page %2 of %3\u2026").arg(what).arg(page).arg(count));
        progress.setValue(page);
        // A cancel is honoured only for a file, and answering false makes PaintJob stop after this
        // page.
        cancelled = !part.isEmpty() && progress.wasCanceled();
        return !cancelled;
    });
    // The chosen name is restored before ran() and failed() read the printer.
    if (!part.isEmpty())
        printer.setOutputFileName(file);
    if (cancelled) {
        // Only the temporary file is removed, so an existing file of the chosen name stays as it
        // was.
        QFile::remove(part);
        ran(job, printer, file, PrintOutcome::Cancelled);
        return PrintOutcome::Cancelled;
    }
    const bool done = painted && printer.printerState() != QPrinter::Error;
    std::error_code error;
    // The error_code overload reports failure instead of throwing. encodeName gives the path in
    // the local file-name encoding.
    if (done && !part.isEmpty())
        std::filesystem::rename(QFile::encodeName(part).toStdString(),
                                QFile::encodeName(file).toStdString(), error);
    if (!part.isEmpty() && (!done || error))
        QFile::remove(part);
    if (!done || error)
        return failed(error ? QString::fromStdString(error.message()) : QString());
    ran(job, printer, file, PrintOutcome::Done);
    return PrintOutcome::Done;
}

namespace {

// The pages of a job of plain pages into the printer's PDF file, written
// directly. Nothing when the pages hold what the device cannot write: the
// printer then paints them.
std::optional<bool> WritePdf(const PrintJob& job, int pages, QPrinter& printer,
                             const std::function<bool(int done, int count)>& progress)
{
    // The device writes the very file, layout, resolution and names the printer would use.
    PdfDevice pdf(printer.outputFileName(), printer.pageLayout(), printer.resolution(),
                  printer.docName(), printer.creator());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !pdf.newPage()) {
            painter.end();
            return false;
        }
        job.paintPage(painter, page);
        // Checked after each page: the first unsupported drawing abandons the device, and nullopt
        // makes PaintJob paint the whole job again on the printer.
        if (!pdf.supported()) {
            painter.end();
            return std::nullopt;
        }
        if (progress && !progress(page + 1, pages)) {
            painter.end();
            // Answering false after finish() leaves a file holding only the pages done.
            pdf.finish(); // keeps the pages done, as a printer's file does
            return false;
        }
    }
    painter.end();
    const bool written = pdf.finish();
    // Checked again after finish(): if the device turns out unsupported there, the result is set
    // aside and the printer paints the job instead.
    if (!pdf.supported())
        return std::nullopt;
    return written;
}

} // namespace

bool PaintJob(PrintJob& job, QPrinter& printer,
              const std::function<bool(int done, int count)>& progress)
{
    // The layout comes first, so the page count and the printer's page layout (which WritePdf
    // copies) include the job's own orientation and margins.
    const int pages = job.layout(printer);
    // The direct path needs a plain job going to a named PDF file. Nullopt from WritePdf falls
    // through to the printer loop below.
    if (job.plainPages() && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty())
        if (const std::optional<bool> written = WritePdf(job, pages, printer, progress))
            return *written;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        job.paintPage(painter, page);
        if (progress && !progress(page + 1, pages)) {
            // A stop aborts the printer and returns false without ending the painter.
            printer.abort();
            return false;
        }
    }
    // The painter's end() result is the job's success.
    return painter.end();
}
