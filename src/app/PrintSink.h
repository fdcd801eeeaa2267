#pragma once

#include <QString>
#include <functional>
#include <memory>

class PrintJob;
class QPrinter;
class QWidget;

enum class PrintOutcome
{
    Done,
    Cancelled,
    Failed
};

// Where every print job goes. The sink starts each job's printer from the
// page set-up (File > Printer setup), finds the printer (the print dialog or
// the system's printer; without one, a PDF file named in the save dialog),
// writes a file under a name of its own and gives it the chosen name once
// complete (a failed or cancelled job leaves a file of that name as it was),
// shows the progress with Cancel for a file, and tells the user of a
// failure in the job's words. Windows never open a printer themselves; tests
// install a sink that writes every job to a PDF file and records it.
class PrintSink
{
public:
    virtual ~PrintSink() = default;

    // Print: the job on the printer, as the job's dialog choice says.
    virtual PrintOutcome print(QWidget* parent, PrintJob& job);
    // Save as PDF: the job into a PDF file named in the save dialog, which
    // offers `offered`; a name without an extension gets ".pdf".
    virtual PrintOutcome saveAsPdf(QWidget* parent, PrintJob& job, const QString& caption,
                                   const QString& offered);
    // Preview: `show` shows the job's preview window (which prints and saves
    // through this sink) and returns when it is closed.
    virtual void preview(QWidget* parent, PrintJob& job, const std::function<void()>& show);

    // The installed sink (the real one unless a test installed another).
    static PrintSink& current();
    // Installs `sink` (nullptr restores the real one); returns the previous.
    static std::unique_ptr<PrintSink> install(std::unique_ptr<PrintSink> sink);

protected:
    enum class Purpose
    {
        Print,
        Save
    };
    // The system's printer, its document named; null when it has none.
    virtual std::unique_ptr<QPrinter> systemPrinter(const PrintJob& job);
    // A printer that writes the PDF file `path`, with the page set-up.
    static std::unique_ptr<QPrinter> pdfPrinter(const QString& path, const PrintJob& job);
    // Lays the job out on `printer` and paints its pages with the progress
    // window; a file goes to a file of its own first. A failure is told in
    // the job's words for `purpose`.
    PrintOutcome run(QWidget* parent, PrintJob& job, QPrinter& printer, Purpose purpose);
    // Told after every run: the job, its printer, the file it wrote (empty
    // for a printer) and how it ended.
    virtual void ran(const PrintJob& /*job*/, const QPrinter& /*printer*/, const QString& /*file*/,
                     PrintOutcome /*outcome*/)
    {
    }
};

// The page loop: lays `job` out on `printer` and paints every page (the
// plain pages of a job into a PDF file on a PdfDevice, which writes the
// printer's file directly; the others on the printer). Told
// after each page with the pages done and the page count, `progress`
// answers false to stop the job, which is then aborted (a printer that
// cannot abort, a PDF file, keeps the pages done). False when the printer
// could not start or the job was stopped.
bool PaintJob(PrintJob& job, QPrinter& printer,
              const std::function<bool(int done, int count)>& progress = {});
