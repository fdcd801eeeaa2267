#pragma once

#include "app/PrintSink.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QTemporaryDir>

// A print sink for tests: every job, printed, previewed or saved, is written
// to a PDF file through the program's own run (the file of its own, the
// progress, the failure words) and recorded with its title, its pages and
// its page. No test meets a real printer.
class PdfPrintSink : public PrintSink
{
public:
    struct Job
    {
        QString kind; // "print", "preview" or "pdf"
        QString title;
        QString pdf;   // the file the job went to
        int pages = 0; // the pages in that file
        PrintOutcome outcome = PrintOutcome::Done;
        QPageLayout page; // the printer's page as the job left it
    };

    PrintOutcome print(QWidget* parent, PrintJob& job) override;
    PrintOutcome saveAsPdf(QWidget* parent, PrintJob& job, const QString& caption,
                           const QString& offered) override;
    void preview(QWidget* parent, PrintJob& job, const std::function<void()>& show) override;

    QList<Job> jobs;
    // False: printing asks nothing, and every printed or previewed job goes
    // to a PDF file of its own in folder(). True: printing asks as the
    // program does, through the prompt (the print dialog, or the save dialog
    // without a printer), and printerInstalled says whether the system has a
    // printer (one that writes a PDF file in folder()). Save as PDF always
    // asks.
    bool asks = false;
    bool printerInstalled = false;
    // Jobs from now on cannot be written: their folder does not exist.
    bool failing = false;
    // Where the PDF files go; a folder of their own when empty.
    QString folder;

protected:
    std::unique_ptr<QPrinter> systemPrinter(const PrintJob& job) override;
    void ran(const PrintJob& job, const QPrinter& printer, const QString& file,
             PrintOutcome outcome) override;

private:
    QString nextFile(const QString& kind) const;
    QString m_kind;
    QTemporaryDir m_dir;
};

// Installs a PdfPrintSink for the lifetime of this object.
class ScopedPdfPrintSink
{
public:
    ScopedPdfPrintSink();
    ~ScopedPdfPrintSink();
    ScopedPdfPrintSink(const ScopedPdfPrintSink&) = delete;
    ScopedPdfPrintSink& operator=(const ScopedPdfPrintSink&) = delete;
    PdfPrintSink* operator->() { return m_sink; }
    PdfPrintSink& operator*() { return *m_sink; }

private:
    PdfPrintSink* m_sink;
    std::unique_ptr<PrintSink> m_previous;
};

// The number of pages of a PDF file.
int PdfPageCount(const QString& path);
