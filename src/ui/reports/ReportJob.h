#pragma once

#include "app/PrintJob.h"

#include <QString>

class ReportDocument;

// A report as a print job: its document's pages under the report's title.
// Reports always show the print dialog, which offers a file of its own on a
// system without a printer.
class ReportJob : public PrintJob
{
public:
    ReportJob(ReportDocument& document, QString title);

    ReportDocument& document() { return m_document; }

    QString title() const override { return m_title; }
    int layout(QPrinter& printer) override;
    void paintPage(QPainter& painter, int page) const override;
    bool plainPages() const override { return true; }
    Dialog printDialog() const override { return Dialog::Always; }
    QString printFailure(const QPrinter& printer) const override;
    QString saveFailure(const QString& shownPath) const override;

private:
    ReportDocument& m_document;
    QString m_title;
};
