#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Where a report goes: the preview window or the printer. The real output
// shows QPrintPreviewDialog (which can also save a PDF) and the print dialog;
// tests install one that writes PDF files and records what was asked, so that
// no test meets a modal dialog.
class ReportOutput
{
public:
    // Paints the report on a printer that is set up (page size, resolution).
    using Paint = std::function<void(QPrinter&)>;

    virtual ~ReportOutput() = default;

    // Shows the report in the preview window; returns when it is closed.
    virtual void preview(QWidget* parent, const QString& title, const Paint& paint) = 0;
    // Sends the report to a printer. Returns the printer's failure in words;
    // empty when it printed or the user cancelled.
    virtual QString print(QWidget* parent, const QString& title, const Paint& paint) = 0;

    // The installed output (the real one unless a test installed another).
    static ReportOutput& current();
    // Installs `output` (nullptr restores the real one); returns the previous.
    static std::unique_ptr<ReportOutput> install(std::unique_ptr<ReportOutput> output);
};

class QtReportOutput : public ReportOutput
{
public:
    void preview(QWidget* parent, const QString& title, const Paint& paint) override;
    QString print(QWidget* parent, const QString& title, const Paint& paint) override;
};
