/*
 * Adapts a ReportDocument to the PrintJob interface: layout lays the document out for the given
 * printer and returns its page count, paintPage forwards each page to the document, and the two
 * failure texts name the printer or the shown path.
 */
#include "ui/reports/ReportJob.h"

#include "ui/reports/ReportDocument.h"

#include <QPrinter>

ReportJob::ReportJob(ReportDocument& document, QString title)
    : m_document(document), m_title(std::move(title))
{
}

int ReportJob::layout(QPrinter& printer)
{
    m_document.layoutFor(printer);
    return m_document.pageCount();
}

void ReportJob::paintPage(QPainter& painter, int page) const
{
    m_document.paintPage(painter, page);
}

QString ReportJob::printFailure(const QPrinter& printer) const
{
    return QStringLiteral("The printer %1 reported an error; the report was not printed.")
        .arg(printer.printerName());
}

QString ReportJob::saveFailure(const QString& shownPath) const
{
    return QStringLiteral("The report could not be saved as %1.").arg(shownPath);
}
