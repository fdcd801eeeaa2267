#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

// Where a print job goes. Windows that print ask here for their printer and
// never open a printer themselves, so that tests and benchmarks can send
// every job to a file.
namespace Printer {

// A printer for one job titled `documentName`: the system's default printer;
// when the system has none, a PDF file the user names through the prompt's
// save dialog (offered as `documentName`.pdf in the current folder, the data
// folder). Null when the user cancels that dialog.
std::unique_ptr<QPrinter> forJob(QWidget* parent, const QString& documentName);

// File > Printer setup: the page set-up dialog for the printer of the
// program's jobs. What the user accepts there (the printer, the paper, its
// orientation and margins) is kept for the session, and every printer a job
// gets starts from it. False when the dialog was cancelled.
bool setUp(QWidget* parent);
// Gives a job's printer the page set-up chosen above (nothing before one
// was chosen): the paper, orientation and margins, and the printer itself
// unless the job goes to a file. A job may then set what is its own (a
// report's orientation, the diary's margins).
void applySetup(QPrinter& printer);
// Forgets the page set-up (tests).
void forgetSetup();

// Sends every job from now on to the PDF file `path`, without a printer and
// without a question (tests, benchmarks); an empty path restores the above.
void setOutputFile(const QString& path);
QString outputFile();

} // namespace Printer
