#pragma once

#include "ui/reports/ReportOutput.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A ReportOutput for tests: every report, previewed or printed, is written to
// a PDF file of its own, and the call is recorded. No dialog is shown.
class PdfReportOutput : public ReportOutput
{
public:
    struct Run
    {
        QString kind; // "preview" or "print"
        QString title;
        QString pdf;
        int pages = 0;
    };

    void preview(QWidget* parent, const QString& title, ReportDocument& document) override;
    QString print(QWidget* parent, const QString& title, ReportDocument& document) override;

    QList<Run> runs;
    // What print() answers: a printer's failure, or nothing.
    QString printFailure;
    // Where the PDF files go; a folder of their own when empty.
    QString folder;

private:
    Run write(const QString& kind, const QString& title, ReportDocument& document);
    QTemporaryDir m_dir;
};

// Installs a PdfReportOutput for the lifetime of this object.
class ScopedPdfReportOutput
{
public:
    ScopedPdfReportOutput();
    ~ScopedPdfReportOutput();
    PdfReportOutput* operator->() { return m_output; }
    PdfReportOutput& operator*() { return *m_output; }

private:
    PdfReportOutput* m_output;
    std::unique_ptr<ReportOutput> m_previous;
};

// The number of pages of a PDF file.
int PdfPageCount(const QString& path);
