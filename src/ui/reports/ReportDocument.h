#pragma once

#include "data/ReportQueries.h"
#include "ui/reports/ReportTemplate.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QPaintDevice;
class QPainter;
class QPrinter;

// A report laid out on pages: the title on the first page, the sections with
// their headings, the tables with their column headings repeated on every
// page, each page's header and footer with its number. Laid out once for the
// page size and resolution of the device it is painted on.
class ReportDocument
{
public:
    ReportDocument(ReportTemplate report, ReportRows rows, QDate printed);

    // Lays the report out for pages of `pageSize` (in the device's pixels).
    void layout(const QPaintDevice* device, QSizeF pageSize);
    // Sets the printer's orientation and margins and lays the report out for
    // its page; nothing is painted, so a printer that never prints will do.
    void layoutFor(QPrinter& printer);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The last layout's sheet of paper and, within it, the area the pages are
    // painted in, in the layout device's pixels; and that device's resolution.
    QSizeF paperSize() const { return m_paperSize; }
    QRectF paintArea() const { return QRectF(m_paintOrigin, m_pageSize); }
    qreal resolution() const { return m_dpi; }
    // Paints page `page` (0-based) of the last layout, its area's top left at
    // the painter's origin. The painter may scale: on another device (the
    // screen) the text keeps the size it has on the layout's device.
    void paintPage(QPainter& painter, int page) const;
    // The texts of a page in painting order, header and footer included.
    QStringList pageTexts(int page) const;

    // A value as the report shows it: dates in the short date format, whole
    // numbers without decimals, nothing for Null.
    static QString valueText(const QVariant& value);
    // `text` with every {Field} replaced by the value the selection gives it
    // (the trainee of a trainee's report) or else its value in `row` (none:
    // empty), {title} and {date}; {page} and {pages} are left for painting.
    QString resolve(const QString& text, const QVariantList* row) const;

private:
    enum class Font : quint8
    {
        Body,
        Bold,
        Small,
        Group,
        Title,
        Subtitle
    };
    struct Op
    {
        enum Kind : quint8
        {
            Text,
            Run, // one line of text whose baseline starts at rect's top left
            Fill,
            Line,
            Box
        };
        Kind kind;
        Font font = Font::Body;
        quint8 shade = 0; // grey level of fills, lines and text
        int flags = 0;
        QRectF rect;
        QString text;
    };
    using Page = QList<Op>;

    // The font of `f`; `scale` enlarges it for a device of lower resolution
    // than the layout's, so that it covers the same part of the page.
    QFont font(Font f, qreal scale = 1) const;
    // The width of `text` on one line in font `f` (kept for the next time);
    // nothing for a text of several lines.
    std::optional<qreal> oneLineAdvance(Font f, const QString& text);
    // Whether `text` fits on one line of `width` in font `f`.
    bool fitsOnOneLine(Font f, const QString& text, qreal width);
    // Adds `text` in `rect` as drawText would place it with `flags`. A text
    // that fits on one line is placed here and drawn without a text layout.
    void addText(Page& page, Font f, const QRectF& rect, const QString& text, int flags,
                 quint8 shade = 0);

    ReportTemplate m_report;
    ReportRows m_rows;
    QDate m_printed;
    QList<int> m_columnField; // per column: the field's index in the rows, -1 for none
    QList<Page> m_pages;
    QSizeF m_pageSize;
    QSizeF m_paperSize;
    QPointF m_paintOrigin;
    QStringList m_header; // left, centre, right, resolved but for the page numbers
    QStringList m_footer;
    qreal m_headerHeight = 0;
    qreal m_footerHeight = 0;
    qreal m_dpi = 96; // the layout device's resolution
    // Per font: the layout device's metrics, and the widths of the texts met.
    QList<QFontMetricsF> m_metrics;
    QList<QHash<QString, qreal>> m_advances;
};
