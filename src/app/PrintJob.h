#pragma once

#include <QString>

class QPainter;
class QPrinter;

// What a window prints: a title and pages. A job only lays its pages out and
// paints them; the print sink (PrintSink) finds the printer or the file,
// applies the page set-up, shows the progress and tells the user of a
// failure.
class PrintJob
{
public:
    // When the print dialog comes before the pages.
    enum class Dialog
    {
        None,        // the system's printer without a question
        WithPrinter, // the print dialog when the system has a printer
        Always,      // the print dialog even without one (it offers a file)
    };

    virtual ~PrintJob() = default;

    // The document's name on the printer, the progress window's title and
    // the name of the PDF file offered.
    virtual QString title() const = 0;
    // Sets on `printer` what is the job's own (orientation, margins) and lays
    // the pages out for its page; answers the number of pages. Nothing is
    // painted, so a printer that never prints (a preview's) will do.
    virtual int layout(QPrinter& printer) = 0;
    // Paints page `page` (0-based) of the last layout, the top left of the
    // page's printable area at the painter's origin.
    virtual void paintPage(QPainter& painter, int page) const = 0;

    // Whether the pages are plain: text in lines, solid fills, lines and
    // rectangles in solid pens, nothing else. Plain pages that go to a PDF
    // file are written directly (PdfDevice), which is several times faster
    // than the printer's engine and looks the same; text on them is best
    // drawn with DrawTextRun.
    virtual bool plainPages() const { return false; }

    virtual Dialog printDialog() const { return Dialog::WithPrinter; }
    // Prepares the printer for the print dialog (a range to preselect).
    virtual void prepareDialog(QPrinter& /*printer*/) const {}

    // The words shown when printing on `printer` failed.
    virtual QString printFailure(const QPrinter& printer) const = 0;
    // The words shown when saving as the PDF file `shownPath` failed; the
    // reason follows them when it is known. Empty: the printing words.
    virtual QString saveFailure(const QString& /*shownPath*/) const { return {}; }
};
