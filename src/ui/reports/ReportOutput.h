#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;
class ReportDocument;

// Where a report goes: the preview window or the printer. The real output
// shows the report's preview window (ReportPreview, which also prints and
// saves a PDF) and the print dialog; tests install one that writes PDF files
// and records what was asked, so that no test meets a modal dialog.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // Shows the report in the preview window; returns when it is closed.
    virtual void preview(QWidget* parent, const QString& title, ReportDocument& document) = 0;
    // Sends the report to a printer. Returns the printer's failure in words;
    // empty when it printed or the user cancelled.
    virtual QString print(QWidget* parent, const QString& title, ReportDocument& document) = 0;

    // The installed output (the real one unless a test installed another).
    static ReportOutput& current();
    // Installs `output` (nullptr restores the real one); returns the previous.
    static std::unique_ptr<ReportOutput> install(std::unique_ptr<ReportOutput> output);
};

class QtReportOutput : public ReportOutput
{
public:
    void preview(QWidget* parent, const QString& title, ReportDocument& document) override;
    QString print(QWidget* parent, const QString& title, ReportDocument& document) override;
};

namespace ReportJobs {

enum class Outcome
{
    Done,
    Cancelled,
    Failed
};

// Paints every page of `document` on `printer` (which is set up: a printer
// or a file), with a progress window once the job takes a moment; `what`
// names the job there ("Printing", "Saving"). A job into a file can be
// cancelled there, and the file is then removed; a job on its way to a
// printer cannot be taken back, so it has no Cancel button.
Outcome Run(QWidget* parent, ReportDocument& document, QPrinter& printer, const QString& what);

// The words for a printer that failed.
QString PrinterFailure(const QPrinter& printer);

} // namespace ReportJobs
