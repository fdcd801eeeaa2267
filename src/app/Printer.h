#pragma once

#include <QPageLayout>

class QPrinter;
class QWidget;

// The page set-up of the program's print jobs. The print sink (PrintSink)
// starts every job's printer from it.
namespace Printer {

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
// The page a job starts from: the system printer's paper with the set-up
// above applied.
QPageLayout pageLayout();
// Forgets the page set-up (tests).
void forgetSetup();

} // namespace Printer
