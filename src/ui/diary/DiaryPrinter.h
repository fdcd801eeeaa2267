#pragma once

#include "app/PrintJob.h"

#include <QString>
#include <memory>

class QTextDocument;

// The diary as a print job: the whole text with these margins in twips on
// every page, on as many pages as the text needs, its lines broken where the
// editor breaks them. The print dialog comes
// first where there is a printer, with the selection range preselected when
// text is selected; the whole diary prints whatever range was chosen.
class DiaryPrintJob : public PrintJob
{
public:
    DiaryPrintJob(const QTextDocument* document, QString title, bool selection, int left, int top,
                  int right, int bottom);
    ~DiaryPrintJob() override;

    QString title() const override { return m_title; }
    int layout(QPrinter& printer) override;
    void paintPage(QPainter& painter, int page) const override;
    void prepareDialog(QPrinter& printer) const override;
    QString printFailure(const QPrinter& printer) const override;

    // The copy laid out for the last printer, in the editor's pixels.
    const QTextDocument* laidOut() const { return m_copy.get(); }

private:
    const QTextDocument* m_document;
    QString m_title;
    bool m_selection;
    int m_left, m_top, m_right, m_bottom;
    std::unique_ptr<QTextDocument> m_copy; // laid out for the last printer
    qreal m_pageHeight = 0;
    qreal m_pageWidth = 0;
    qreal m_scale = 1; // printer pixels per editor pixel
};
