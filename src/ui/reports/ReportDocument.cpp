/*
 * Lays a report template and its rows out as a list of drawing operations per page, then replays
 * those operations on a painter. layout, or layoutFor after it has set up a printer, measures the
 * fonts on the layout device, resolves the header, footer, title and subtitle against the first
 * row, divides the width among the columns and walks the rows, adding group headings, column
 * headings and new pages as room runs out. addText keeps a text that fits on one line as a run
 * already placed, with its width cached per font, so painting needs no text layout for it.
 * paintPage and pageTexts fill in {page} and {pages}, which are known only once layout has
 * finished.
 */
#include "ui/reports/ReportDocument.h"

#include "app/PdfDevice.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

namespace {

// Placeholders that resolve leaves in place; they are replaced at painting, when the number of
// pages is known.
const QString kPage = QStringLiteral("{page}");
const QString kPages = QStringLiteral("{pages}");

// Splits "left | centre | right" into exactly three trimmed parts, and a missing part is empty:
// "A|B" gives "A", "B", "", and "A|B|C|D" gives "A", "B", "C|D".
QStringList threeParts(const QString& text)
{
    QStringList parts = text.split(u'|');
    while (parts.size() < 3)
        parts << QString();
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << parts.at(i).trimmed();
    if (parts.size() > 3) // a | in the right part stays in it
        out[2] = parts.mid(2).join(u'|').trimmed();
    return out;
}

} // namespace

// indexOf gives -1 for a field the rows lack, and a column with -1 shows empty cells.
ReportDocument::ReportDocument(ReportTemplate report, ReportRows rows, QDate printed)
    : m_report(std::move(report)), m_rows(std::move(rows)), m_printed(printed)
{
    for (const ReportColumn& c : m_report.columns)
        m_columnField << static_cast<int>(m_rows.fields.indexOf(c.field));
}

QString ReportDocument::valueText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // A finite whole number below 1e15 prints without decimals, so 80.0 gives "80", while 72.5
        // keeps up to 12 significant digits; the bound keeps the cast to qlonglong in range and
        // exact.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 12);
    }
    default:
        return value.toString();
    }
}

QString ReportDocument::resolve(const QString& text, const QVariantList* row) const
{
    // Matches {name} with no brace inside, so "{a{b}}" matches only "{b}"; text between matches is
    // copied unchanged.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]*)\\}"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1).trimmed();
        if (name == QLatin1String("title")) {
            out += m_report.title;
        } else if (name == QLatin1String("date")) {
            out += QLocale().toString(m_printed, QLocale::ShortFormat);
        } else if (name == QLatin1String("page") || name == QLatin1String("pages")) {
            // The whole match, braces included, is kept so that painting can replace it by the
            // page number or count.
            out += m.captured(0);
        } else if (const auto selected = m_rows.selected.constFind(name);
                   selected != m_rows.selected.constEnd()) {
            // The value the selection gives every row, also with no row.
            out += valueText(*selected);
        } else {
            // An unknown name, no row, or a row too short for the field adds nothing, so the
            // placeholder disappears.
            const qsizetype field = m_rows.fields.indexOf(name);
            if (row && field >= 0 && field < row->size())
                out += valueText(row->at(field));
        }
    }
    out += text.mid(last);
    return out;
}

QFont ReportDocument::font(Font f, qreal scale) const
{
    // Starts from the application's font with bold and italic cleared, so that only the sizes and
    // weights below decide the look.
    QFont base = QGuiApplication::font();
    base.setBold(false);
    base.setItalic(false);
    switch (f) {
    case Font::Body:
        base.setPointSizeF(9);
        break;
    case Font::Bold:
        base.setPointSizeF(9);
        base.setBold(true);
        break;
    case Font::Small:
        base.setPointSizeF(7.5);
        break;
    case Font::Group:
        base.setPointSizeF(11.5);
        base.setBold(true);
        break;
    case Font::Title:
        base.setPointSizeF(20);
        base.setBold(true);
        break;
    case Font::Subtitle:
        base.setPointSizeF(12);
        break;
    }
    if (scale != 1)
        base.setPointSizeF(base.pointSizeF() * scale);
    return base;
}

std::optional<qreal> ReportDocument::oneLineAdvance(Font f, const QString& text)
{
    const auto index = static_cast<qsizetype>(f);
    // Nothing for text of several lines, or before layout has filled m_metrics; an index past its
    // size means no metrics yet.
    if (text.contains(u'\n') || index >= m_metrics.size())
        return std::nullopt;
    QHash<QString, qreal>& advances = m_advances[index];
    auto found = advances.constFind(text);
    // Each text is measured once per font; layout empties these caches, since the widths depend on
    // the device.
    if (found == advances.constEnd())
        found = advances.insert(text, m_metrics.at(index).horizontalAdvance(text));
    return *found;
}

bool ReportDocument::fitsOnOneLine(Font f, const QString& text, qreal width)
{
    const std::optional<qreal> advance = oneLineAdvance(f, text);
    // False also for text of several lines, which oneLineAdvance does not measure.
    return advance && *advance <= width;
}

void ReportDocument::addText(Page& page, Font f, const QRectF& rect, const QString& text, int flags,
                             quint8 shade)
{
    if (text.isEmpty())
        return;
    const std::optional<qreal> measured = oneLineAdvance(f, text);
    // Text of several lines or wider than the rect stays an Op::Text, which DrawTextBox wraps and
    // places at painting.
    if (!measured || *measured > rect.width()) {
        page.append({Op::Text, f, shade, flags, rect, text});
        return;
    }
    const QFontMetricsF& metrics = m_metrics.at(static_cast<qsizetype>(f));
    const qreal advance = *measured;
    // Horizontal place from the flags: a 40-wide text right-aligned in a rect from 0 to 100 starts
    // at 60, centred at 30.
    qreal left = rect.left();
    if (flags & Qt::AlignRight)
        left = rect.right() - advance;
    else if (flags & Qt::AlignHCenter)
        left = rect.left() + (rect.width() - advance) / 2;
    // The baseline sits one ascent below the top by default, one descent above the bottom for
    // AlignBottom, and for AlignVCenter one ascent below the top of a line box centred in the
    // rect.
    qreal baseline = rect.top() + metrics.ascent();
    if (flags & Qt::AlignBottom)
        baseline = rect.bottom() - metrics.descent();
    else if (flags & Qt::AlignVCenter)
        baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    // A run carries no flags and a zero-height rect whose top left is the start of its baseline.
    page.append({Op::Run, f, shade, 0, QRectF(left, baseline, advance, 0), text});
}

void ReportDocument::layout(const QPaintDevice* device, QSizeF pageSize)
{
    // Everything from a previous layout is replaced, so laying out again for another device starts
    // afresh; paper size and origin are reset here and set again by layoutFor.
    m_dpi = device->logicalDpiY();
    m_pageSize = pageSize;
    m_paperSize = pageSize;
    m_paintOrigin = {};
    m_pages.clear();
    const qreal dpi = device->logicalDpiY();
    auto mm = [dpi](qreal v) { return v * dpi / 25.4; };
    const QFontMetricsF body(font(Font::Body), device);
    const QFontMetricsF bold(font(Font::Bold), device);
    const QFontMetricsF small(font(Font::Small), device);
    const QFontMetricsF group(font(Font::Group), device);
    const QFontMetricsF title(font(Font::Title), device);
    const QFontMetricsF subtitle(font(Font::Subtitle), device);
    // This order must follow the Font enum, since oneLineAdvance, addText and the caches index by
    // the enum's value.
    m_metrics = {body, bold, small, group, title, subtitle};
    m_advances = QList<QHash<QString, qreal>>(m_metrics.size());

    // The first row fills any {Field} in the header, footer, title and subtitle; with no rows only
    // selected values, {title} and {date} fill in.
    const QVariantList* firstRow = m_rows.rows.isEmpty() ? nullptr : &m_rows.rows.first();
    m_header = threeParts(resolve(m_report.header, firstRow));
    m_footer = threeParts(resolve(m_report.footer, firstRow));
    // Header and footer bands are one small line plus 3 mm; the content begins 2 mm below the
    // header band and ends 1 mm above the footer band.
    m_headerHeight = small.height() + mm(3);
    m_footerHeight = small.height() + mm(3);
    const qreal width = pageSize.width();
    const qreal top = m_headerHeight + mm(2);
    const qreal bottom = pageSize.height() - m_footerHeight - mm(1);
    const qreal padX = mm(1.2);
    const qreal padY = mm(0.9);

    // The columns share the page's width in the proportions the template gives.
    int total = 0;
    for (const ReportColumn& c : m_report.columns)
        total += c.width;
    QList<qreal> x;
    QList<qreal> w;
    qreal at = 0;
    for (const ReportColumn& c : m_report.columns) {
        // Widths 2, 1 and 1 on 800 pixels give 400, 200 and 200 at x 0, 400 and 600; qMax keeps a
        // total of 0 from dividing by zero, and `at` ends as the table's width.
        const qreal cw = width * c.width / qMax(total, 1);
        x << at;
        w << cw;
        at += cw;
    }

    m_pages.append(Page());
    qreal y = top;
    // Always the last page, since newPage appends; the reference is taken afresh for each use
    // because appending may move the pages.
    auto page = [this]() -> Page& { return m_pages.last(); };

    // The first page's title block.
    addText(page(), Font::Title, QRectF(0, y, width, title.height()),
            resolve(m_report.title, firstRow), Qt::AlignLeft | Qt::AlignTop);
    y += title.height();
    const QString sub = resolve(m_report.subtitle, firstRow);
    if (!sub.isEmpty()) {
        addText(page(), Font::Subtitle, QRectF(0, y, width, subtitle.height()), sub,
                Qt::AlignLeft | Qt::AlignTop, 60);
        y += subtitle.height();
    }
    y += mm(1.5);
    page().append({Op::Line, Font::Body, 0, 0, QRectF(0, y, width, 0), {}});
    y += mm(5);

    // The column headings wrap within their columns; the row takes the tallest.
    qreal headingHeight = bold.height();
    // A height of 1e6 leaves the wrapping unlimited in height, so the measure is the heading's
    // full wrapped height.
    for (int c = 0; c < m_report.columns.size(); ++c)
        headingHeight =
            qMax(headingHeight, bold.boundingRect(QRectF(0, 0, w[c] - 2 * padX, 1e6),
                                                  Qt::TextWordWrap, m_report.columns[c].heading)
                                    .height());
    const qreal headerRow = headingHeight + 2 * padY;
    // A row is at least rowLines body lines plus padding.
    const qreal minRow = body.height() * m_report.rowLines + 2 * padY;
    const qreal maxRow = bottom - top - headerRow - group.height() - mm(4);
    // -1 when the template has no group or the rows lack its field; then the table is one block
    // without group headings.
    const int groupField =
        m_report.group.isEmpty() ? -1 : static_cast<int>(m_rows.fields.indexOf(m_report.group));

    // Adds the headings at the current y of the last page and moves y below them.
    auto columnHeadings = [&] {
        // One fill under the whole row, so that no cell covers a neighbour's text.
        page().append({Op::Fill, Font::Body, 225, 0, QRectF(0, y, at, headerRow), {}});
        for (int c = 0; c < m_report.columns.size(); ++c) {
            const QRectF cell(x[c], y, w[c], headerRow);
            if (m_report.boxes)
                page().append({Op::Box, Font::Body, 0, 0, cell, {}});
            addText(page(), Font::Bold, cell.adjusted(padX, padY, -padX, -padY),
                    m_report.columns[c].heading,
                    static_cast<int>(m_report.columns[c].alignment | Qt::AlignVCenter |
                                     Qt::TextWordWrap));
        }
        if (!m_report.boxes)
            page().append({Op::Line, Font::Body, 0, 0, QRectF(0, y + headerRow, at, 0), {}});
        y += headerRow;
    };
    QString groupText;
    // `continued` marks a group carried over onto a new page.
    auto groupHeading = [&](bool continued) {
        QString text = groupText;
        if (continued)
            text += QStringLiteral(" (continued)");
        addText(page(), Font::Group, QRectF(0, y, width, group.height()), text,
                Qt::AlignLeft | Qt::AlignBottom);
        y += group.height() + mm(1.5);
    };
    auto newPage = [&] {
        m_pages.append(Page());
        y = top;
    };

    // A cell's text height: one line when it fits, else the wrapped height,
    // kept by text (logs repeat their names).
    QList<QHash<QString, qreal>> wrapped(m_report.columns.size());
    auto cellHeight = [&](int c, const QString& text) -> qreal {
        // A corner column adds no height: its value is drawn small in the cell's corner, whatever
        // height the row has.
        if (text.isEmpty() || m_report.columns[c].corner)
            return 0;
        const qreal room = w[c] - 2 * padX;
        if (fitsOnOneLine(Font::Body, text, room))
            return body.height();
        auto found = wrapped[c].constFind(text);
        if (found == wrapped[c].constEnd())
            found = wrapped[c].insert(
                text, body.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, text).height());
        return *found;
    };

    QString currentGroup;
    bool firstGroup = true;
    int rowInGroup = 0;
    // Reused for each row; filled before the row's height is known, then drawn.
    QStringList texts(m_report.columns.size());
    for (const QVariantList& row : m_rows.rows) {
        qreal h = minRow;
        for (int c = 0; c < m_report.columns.size(); ++c) {
            const int f = m_columnField[c];
            texts[c] = f >= 0 && f < row.size() ? valueText(row.at(f)) : QString();
            h = qMax(h, cellHeight(c, texts[c]) + 2 * padY);
        }
        h = qMin(h, maxRow);

        const QString key = groupField >= 0 ? valueText(row.at(groupField)) : QString();
        // The first row always starts a group; without a group field no later row does, so
        // headings then repeat only on new pages.
        const bool startsGroup = rowInGroup == 0 || (groupField >= 0 && key != currentGroup);
        if (startsGroup) {
            if (!firstGroup) {
                // Between groups a 4 mm gap, and a new page when the template asks for one.
                y += mm(4);
                if (m_report.pageBreak)
                    newPage();
            }
            currentGroup = key;
            rowInGroup = 0;
            // Without a group heading in the template the heading is the group field's value
            // alone, resolved against the group's first row.
            groupText = groupField >= 0 ? resolve(m_report.groupHeading.isEmpty()
                                                      ? QStringLiteral("{%1}").arg(m_report.group)
                                                      : m_report.groupHeading,
                                                  &row)
                                        : QString();
            // The group heading, the column headings and the group's first row must fit together,
            // so that no heading ends a page alone.
            const qreal need = (groupField >= 0 ? group.height() + mm(1.5) : 0) + headerRow + h;
            if (y + need > bottom)
                newPage();
            if (groupField >= 0)
                groupHeading(false);
            columnHeadings();
            firstGroup = false;
        } else if (y + h > bottom) {
            newPage();
            if (groupField >= 0)
                groupHeading(true);
            columnHeadings();
        }

        // Without boxes every second row of a group is lightly shaded; rowInGroup restarts at 0,
        // so each group starts unshaded.
        if (!m_report.boxes && rowInGroup % 2 == 1)
            page().append({Op::Fill, Font::Body, 246, 0, QRectF(0, y, at, h), {}});
        for (int c = 0; c < m_report.columns.size(); ++c) {
            const ReportColumn& column = m_report.columns[c];
            const QRectF cell(x[c], y, w[c], h);
            // The empty-cell fill comes first, so that the box and text are drawn over it.
            if (column.shadeEmpty && texts[c].isEmpty())
                page().append({Op::Fill, Font::Body, 232, 0, cell, {}});
            if (m_report.boxes)
                page().append({Op::Box, Font::Body, 0, 0, cell, {}});
            // A corner value is drawn small and grey at the cell's top left, followed by " ×".
            if (column.corner && !texts[c].isEmpty())
                addText(page(), Font::Small, cell.adjusted(padX, padY / 2, -padX, -padY),
                        texts[c] + QStringLiteral(" \u00D7"), Qt::AlignLeft | Qt::AlignTop, 70);
            else if (!column.corner && !texts[c].isEmpty())
                addText(page(), Font::Body, cell.adjusted(padX, padY, -padX, -padY), texts[c],
                        static_cast<int>(column.alignment | Qt::AlignTop | Qt::TextWordWrap));
        }
        // Without boxes a thin grey rule ends each row.
        if (!m_report.boxes)
            page().append({Op::Line, Font::Body, 200, 0, QRectF(0, y + h, at, 0), {}});
        y += h;
        ++rowInGroup;
    }

    // With no rows only the title block is on the page; the template's empty text, resolved
    // without a row, or a default sentence follows it.
    if (m_rows.rows.isEmpty()) {
        const QString empty = m_report.emptyText.isEmpty()
                                  ? QStringLiteral("No rows were selected.")
                                  : resolve(m_report.emptyText, nullptr);
        addText(page(), Font::Body, QRectF(0, y, width, body.height() * 3), empty,
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
}

void ReportDocument::paintPage(QPainter& painter, int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= m_pages.size())
        return;
    const qreal dpi = resolution();
    // On the screen the page is scaled down; a rule stays one pixel wide at least.
    const qreal scale = qAbs(painter.combinedTransform().m22());
    // A rule is at least 1 layout pixel, thicker above 300 dpi, and at least 1/scale so that a
    // page scaled down on the screen keeps it one pixel wide: at 600 dpi and scale 0.25 it is
    // max(2, 4) = 4.
    const qreal hair = qMax<qreal>(qMax<qreal>(1, dpi / 300), scale > 0 ? 1 / scale : 1);
    const QPaintDevice* target = painter.device();
    // Coordinates are in layout pixels while point sizes turn into pixels at the target's
    // resolution, so a 600-dpi layout painted on a 96-dpi screen enlarges the fonts by 6.25.
    const qreal fontScale = target ? dpi / target->logicalDpiY() : 1;
    const QFont fonts[] = {font(Font::Body, fontScale),  font(Font::Bold, fontScale),
                           font(Font::Small, fontScale), font(Font::Group, fontScale),
                           font(Font::Title, fontScale), font(Font::Subtitle, fontScale)};
    const QString number = QString::number(pageIndex + 1);
    const QString count = QString::number(m_pages.size());
    auto numbered = [&](QString text) {
        return text.replace(kPage, number).replace(kPages, count);
    };

    // Header and footer: small grey text, a rule between them and the page.
    painter.setFont(fonts[static_cast<int>(Font::Small)]);
    painter.setPen(QColor(90, 90, 90));
    const qreal width = m_pageSize.width();
    // The texts keep 4 hairs from the band's inner edge and the rules are drawn 2 hairs from it,
    // so text and rule never touch.
    const QRectF headerBox(0, 0, width, m_headerHeight - hair * 4);
    const QRectF footerBox(0, m_pageSize.height() - m_footerHeight + hair * 4, width,
                           m_footerHeight - hair * 4);
    const int aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
        DrawTextBox(painter, headerBox, aligns[i] | Qt::AlignTop, numbered(m_header[i]));
        DrawTextBox(painter, footerBox, aligns[i] | Qt::AlignBottom, numbered(m_footer[i]));
    }
    painter.setPen(QPen(QColor(150, 150, 150), hair));
    painter.drawLine(QPointF(0, m_headerHeight - hair * 2),
                     QPointF(width, m_headerHeight - hair * 2));
    painter.drawLine(QPointF(0, m_pageSize.height() - m_footerHeight + hair * 2),
                     QPointF(width, m_pageSize.height() - m_footerHeight + hair * 2));

    // -1 makes the first run, and each run after another operation, set the font and pen again.
    int runFont = -1;
    int runShade = -1;
    for (const Op& op : m_pages[pageIndex]) {
        if (op.kind != Op::Run)
            runFont = -1; // the other operations set the painter's pen and font
        switch (op.kind) {
        case Op::Fill:
            painter.fillRect(op.rect, QColor(op.shade, op.shade, op.shade));
            break;
        case Op::Line:
            // Shade 0 draws a black rule of double width, as under the title and the headings;
            // grey rules stay one hair wide.
            painter.setPen(QPen(QColor(op.shade, op.shade, op.shade), op.shade ? hair : hair * 2));
            painter.drawLine(op.rect.topLeft(), op.rect.topRight());
            break;
        case Op::Box:
            painter.setPen(QPen(Qt::black, hair));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(op.rect);
            break;
        case Op::Text:
            painter.setFont(fonts[static_cast<int>(op.font)]);
            painter.setPen(QColor(op.shade, op.shade, op.shade));
            DrawTextBox(painter, op.rect, op.flags, op.text);
            break;
        case Op::Run:
            // Runs come in long stretches of the same font and colour.
            if (runFont != static_cast<int>(op.font) || runShade != op.shade) {
                runFont = static_cast<int>(op.font);
                runShade = op.shade;
                painter.setFont(fonts[runFont]);
                painter.setPen(QColor(op.shade, op.shade, op.shade));
            }
            DrawTextRun(painter, op.rect.topLeft(), op.text);
            break;
        }
    }
}

void ReportDocument::layoutFor(QPrinter& printer)
{
    printer.setPageOrientation(m_report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Margins of 15 mm left and right and 12 mm top and bottom; the pages are laid out in the area
    // inside them, in printer pixels.
    printer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    const QPageLayout page = printer.pageLayout();
    const QRectF area = page.paintRectPixels(printer.resolution());
    layout(&printer, area.size());
    // Set after layout, which resets both to the page's own size and a zero origin.
    m_paperSize = page.fullRectPixels(printer.resolution()).size();
    m_paintOrigin = area.topLeft();
}

QStringList ReportDocument::pageTexts(int pageIndex) const
{
    QStringList texts;
    // A page outside the last layout gives an empty list.
    if (pageIndex < 0 || pageIndex >= m_pages.size())
        return texts;
    auto numbered = [&](QString text) {
        return text.replace(kPage, QString::number(pageIndex + 1))
            .replace(kPages, QString::number(m_pages.size()));
    };
    // The header parts, then the page's texts and runs in the order layout added them, then the
    // footer parts; empty header and footer parts are left out and page numbers filled in.
    for (const QString& t : m_header)
        if (!t.isEmpty())
            texts << numbered(t);
    for (const Op& op : m_pages[pageIndex])
        if (op.kind == Op::Text || op.kind == Op::Run)
            texts << op.text;
    for (const QString& t : m_footer)
        if (!t.isEmpty())
            texts << numbered(t);
    return texts;
}
