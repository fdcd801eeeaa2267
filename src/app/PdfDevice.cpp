/*
 * Writes a PDF file from QPainter calls. PdfDevice gives the painter its Engine, which turns
 * rectangles, lines, paths and text into content operators in a page buffer; newPage and finish
 * compress that buffer into a stream object. Text is shaped once per font and string with
 * QTextLayout on this device. At finish every face used is embedded as a TrueType subset under
 * Type0 fonts with widths and a ToUnicode map, then objects 1 to 4 and the cross-reference table
 * follow. Drawing the engine cannot express clears supported() instead of failing; DrawTextRun and
 * DrawTextBox send text to the engine directly.
 */
#include "app/PdfDevice.h"

#include "app/Clock.h"

#include <QDateTime>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

// --- Numbers as PDF writes them ----------------------------------------------

void AppendInt(QByteArray& out, long long value)
{
    // Digits are written backwards from the end of the buffer; 24 characters hold any 64-bit value
    // with its sign.
    char buffer[24];
    int at = sizeof buffer;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the most negative long long valid, where −value would
    // overflow.
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    do {
        buffer[--at] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        buffer[--at] = '-';
    out.append(buffer + at, static_cast<qsizetype>(sizeof buffer) - at);
}

// A real with up to six decimals (glyph positions are 64ths of a pixel,
// which six decimals give exactly), and a blank after it.
void AppendReal(QByteArray& out, double value)
{
    // Rounded to millionths first, so 0.1 + 0.2 gives scaled 300000 and prints as 0.3 rather than
    // a long binary tail.
    long long scaled = std::llround(value * 1e6);
    // The sign is written on its own so −0.5 (scaled −500000) gives -0.5; a value that rounds to
    // zero, such as −0.0000001, gives 0 with no sign.
    if (scaled < 0) {
        out.append('-');
        scaled = -scaled;
    }
    AppendInt(out, scaled / 1000000);
    long long fraction = scaled % 1000000;
    if (fraction) {
        char digits[7];
        for (int i = 5; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int length = 6;
        // Trailing zeros are dropped: 2.125 has fraction 125000, digits 125000, and prints as
        // 2.125; a non-zero fraction always leaves a digit.
        while (digits[length - 1] == '0')
            --length;
        out.append('.');
        out.append(digits, length);
    }
    // Every real ends in a blank, so callers append the next operand or operator directly after
    // it.
    out.append(' ');
}

void AppendHex4(QByteArray& out, quint32 value)
{
    // Four uppercase hex digits of the low 16 bits: glyph 300 gives 012C.
    static const char hex[] = "0123456789ABCDEF";
    const char digits[4] = {hex[(value >> 12) & 15], hex[(value >> 8) & 15], hex[(value >> 4) & 15],
                            hex[value & 15]};
    out.append(digits, 4);
}

void AppendColor(QByteArray& out, const QColor& color, const char* op)
{
    // Components in 0 to 1, then the operator: opaque red with rg gives 1 0 0 rg.
    AppendReal(out, color.redF());
    AppendReal(out, color.greenF());
    AppendReal(out, color.blueF());
    out.append(op);
}

// --- TrueType subsets ------------------------------------------------------------

quint16 Read16(const QByteArray& data, qsizetype at)
{
    // A read past the end gives 0 rather than touching memory outside the table.
    if (at + 2 > data.size())
        return 0;
    return static_cast<quint16>((static_cast<quint8>(data[at]) << 8) |
                                static_cast<quint8>(data[at + 1]));
}

quint32 Read32(const QByteArray& data, qsizetype at)
{
    return (quint32(Read16(data, at)) << 16) | Read16(data, at + 2);
}

void Put16(QByteArray& data, quint32 value)
{
    data.append(static_cast<char>((value >> 8) & 0xFF));
    data.append(static_cast<char>(value & 0xFF));
}

void Put32(QByteArray& data, quint32 value)
{
    Put16(data, value >> 16);
    Put16(data, value & 0xFFFF);
}

quint32 TableChecksum(const QByteArray& table)
{
    // Sums the table as big-endian 32-bit words, the last one padded with zeros; the sum wraps
    // modulo 2^32.
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) |
                   quint32(at + i < table.size() ? static_cast<quint8>(table[at + i]) : 0);
        sum += word;
    }
    return sum;
}

// The font file of `font` with only the outlines of `used` (and the glyphs
// they are made of) kept, every glyph keeping its number. Empty when the
// font has no TrueType outlines.
QByteArray TrueTypeSubset(const QRawFont& font, const std::set<quint32>& used)
{
    const QByteArray head = font.fontTable("head");
    const QByteArray maxp = font.fontTable("maxp");
    const QByteArray loca = font.fontTable("loca");
    const QByteArray glyf = font.fontTable("glyf");
    // The size checks keep the fixed offsets read below inside head and maxp; a font lacking loca
    // or glyf gives an empty result.
    if (head.size() < 54 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty())
        return {};
    // The glyph count and the loca format flag decide how many loca entries there are and whether
    // each is 2 or 4 bytes.
    const int glyphCount = Read16(maxp, 4);
    const bool longOffsets = Read16(head, 50) != 0;
    // In the short format loca holds halved offsets, so an entry of 0x120 means byte 0x240 of
    // glyf.
    auto offset = [&](int glyph) -> quint32 {
        return longOffsets ? Read32(loca, qsizetype(glyph) * 4)
                           : Read16(loca, qsizetype(glyph) * 2) * 2U;
    };

    // The glyphs kept: those used and, for composites, their parts.
    std::vector<bool> keep(static_cast<size_t>(glyphCount), false);
    // Depth-first walk over the glyphs to keep: a composite's parts are pushed as they are met,
    // and the keep flag stops any glyph being walked twice.
    std::vector<quint32> pending(used.begin(), used.end());
    pending.push_back(0); // the missing glyph
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        // Out-of-range numbers are skipped, which also covers a component that names a glyph the
        // font does not have.
        if (glyph >= static_cast<quint32>(glyphCount) || keep[glyph])
            continue;
        keep[glyph] = true;
        const quint32 start = offset(static_cast<int>(glyph));
        const quint32 end = offset(static_cast<int>(glyph) + 1);
        // An empty glyph, with end equal to start, has no outline to read; an outline reaching
        // past glyf is not read either.
        if (end <= start || end > static_cast<quint32>(glyf.size()))
            continue;
        // A non-negative first value means a glyph with outlines of its own; only a negative one
        // is walked for components.
        if (static_cast<qint16>(Read16(glyf, start)) >= 0)
            continue;
        // Components follow the 10-byte glyph header: flags, a glyph number, two arguments of 2 or
        // 4 bytes together, then an optional transform of 2, 4 or 8 bytes, as the flags choose.
        qsizetype at = start + 10;
        for (;;) {
            const quint16 flags = Read16(glyf, at);
            pending.push_back(Read16(glyf, at + 2));
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            // Bit 0x0020 keeps the walk going to the next component; the end check stops a bad
            // glyph from running into the one after it.
            if (!(flags & 0x0020) || at >= end)
                break;
        }
    }

    QByteArray newGlyf;
    QByteArray newLoca;
    // Every glyph keeps its number: a dropped glyph gets the same loca offset as the next, that is
    // zero length, so glyph numbers in the page content need no change.
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        Put32(newLoca, static_cast<quint32>(newGlyf.size()));
        const quint32 start = offset(glyph);
        const quint32 end = offset(glyph + 1);
        if (keep[static_cast<size_t>(glyph)] && end > start &&
            end <= static_cast<quint32>(glyf.size())) {
            newGlyf.append(glyf.constData() + start, end - start);
            // Each kept outline is padded to a multiple of four bytes, so every loca offset is one
            // too.
            while (newGlyf.size() % 4)
                newGlyf.append('\0');
        }
    }
    // The closing entry marks the end of the last glyph: loca has glyphCount + 1 entries.
    Put32(newLoca, static_cast<quint32>(newGlyf.size()));
    QByteArray newHead = head;
    newHead[8] = newHead[9] = newHead[10] = newHead[11] = '\0'; // checkSumAdjustment
    // The new loca is always in the long format, whatever format the source font used.
    newHead[50] = '\0';
    newHead[51] = '\1'; // long offsets

    // A std::map keeps the tables sorted by tag, the order the table directory lists them in.
    std::map<QByteArray, QByteArray> tables;
    tables["head"] = newHead;
    tables["loca"] = newLoca;
    tables["glyf"] = newGlyf;
    // Without the hinting programs: the outlines are drawn as designed.
    for (const char* tag : {"hhea", "hmtx", "maxp"}) {
        const QByteArray table = font.fontTable(tag);
        if (!table.isEmpty())
            tables[tag] = table;
    }

    QByteArray file;
    const auto count = static_cast<quint32>(tables.size());
    // power is the largest power of two not above the table count and selector its exponent: 6
    // tables give 4 and 2, so the three directory fields are 64, 2 and 32.
    quint32 power = 1;
    quint32 selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    Put32(file, 0x00010000);
    Put16(file, count);
    Put16(file, power * 16);
    Put16(file, selector);
    Put16(file, count * 16 - power * 16);
    // Table data starts after the 12-byte header and a 16-byte record per table; each offset adds
    // the padded sizes of the tables before it.
    quint32 at = 12 + count * 16;
    QByteArray body;
    for (const auto& [tag, table] : tables) {
        file.append(tag.constData(), 4);
        // Checksums cover each table without its padding; the zero bytes would add nothing anyway.
        Put32(file, TableChecksum(table));
        Put32(file, at + static_cast<quint32>(body.size()));
        Put32(file, static_cast<quint32>(table.size()));
        body.append(table);
        while (body.size() % 4)
            body.append('\0');
    }
    file.append(body);
    return file;
}

// --- The paint engine ----------------------------------------------------------

// One face of a font, embedded once: the glyphs used and their characters.
struct Face
{
    QRawFont raw; // at any size: its tables are the face's
    // Object numbers reserved when the face is first met and filled in by writeFonts at finish.
    int fileObject = 0;
    int descriptorObject = 0;
    QByteArray name; // the subset's name, "ABCDEF+Family-Style"
    // Glyph numbers drawn with this face at any size; they choose what the subset keeps.
    std::set<quint32> glyphs;
    QHash<quint32, QString> characters; // per glyph, the text it shows
};

// A face at one size: a font of the pages, with the widths of its glyphs.
struct SizedFont
{
    Face* face = nullptr;
    double size = 0; // pixels of the device
    // The Type0 font that pages use and the CID font under it, reserved together.
    int object = 0;
    int cidObject = 0;
    QByteArray resource;           // "/F3"
    QHash<quint32, double> widths; // per glyph, thousandths of the size
};

// A text shaped once: its glyphs, each at its offset from the baseline's
// start, run by run of one font.
struct ShapedRun
{
    SizedFont* font = nullptr;
    QList<quint32> glyphs;
    // Offsets from the start of the text's baseline, y 0 on the baseline.
    QList<QPointF> positions;
};
using Shaped = QList<ShapedRun>;

// A text in a rectangle: the font, the flags, the rectangle's size and its
// place within a 64th of a pixel, where the painter places text.
struct BoxKey
{
    int font;
    int flags;
    double width;
    double height;
    // The fraction of a 64th of a pixel left at the box's corner, from 0 up to 1: boxes at x 10
    // and x 20 share 0, while x 10.01 gives 0.64.
    double x64;
    double y64;
    QString text;
    friend bool operator==(const BoxKey&, const BoxKey&) = default;
};

size_t qHash(const BoxKey& key, size_t seed = 0)
{
    // Hashes every field that operator== compares.
    return qHashMulti(seed, key.font, key.flags, key.width, key.height, key.x64, key.y64, key.text);
}

} // namespace

class PdfDevice::Engine : public QPaintEngine
{
public:
    Engine(PdfDevice* device, const QString& fileName, const QPageLayout& layout, int resolution,
           const QString& title, const QString& creator)
        : QPaintEngine(QPaintEngine::AllFeatures), m_device(device), m_file(fileName),
          m_resolution(resolution), m_title(title), m_creator(creator)
    {
        // The paint rectangle is kept in device pixels at `resolution` and the paper in points;
        // startPage maps the one onto the other.
        m_paintRect = layout.paintRectPixels(resolution);
        m_paper = layout.fullRectPoints();
    }

    ~Engine() override
    {
        // The engine owns every face and sized font it made; the shaping caches only point to
        // them.
        qDeleteAll(m_faceList);
        qDeleteAll(m_fontList);
    }

    bool begin(QPaintDevice*) override
    {
        // The file is opened on the first begin only; later painters reuse the open file and the
        // page in progress, and a failed open makes every later begin fail too.
        if (!m_opened) {
            m_opened = true;
            if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                m_failed = true;
                return false;
            }
            write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
            // Slots 0 to 4 exist before any object is reserved: 0 is the free entry of the
            // cross-reference table, 1 to 4 are written by writeTrailer, and reserveObject hands
            // out 5 upwards.
            m_offsets.resize(kFirstFree); // catalog, pages, resources, information
            startPage();
        }
        return !m_failed;
    }

    // Ending a painter writes nothing: pages are closed by newPage and the file by finish.
    bool end() override { return true; }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& change) override
    {
        // The painter reports only what changed; each state is kept for the draw calls that
        // follow.
        const DirtyFlags dirty = change.state();
        if (dirty & DirtyPen)
            m_pen = change.pen();
        if (dirty & DirtyBrush)
            m_brush = change.brush();
        if (dirty & DirtyTransform) {
            m_transform = change.transform();
            // Scales and translations are mapped point by point below; a rotation or shear cannot
            // be, so it marks the output unsupported.
            if (m_transform.type() > QTransform::TxScale)
                m_supported = false;
        }
        if (dirty & DirtyClipEnabled)
            m_clipEnabled = change.isClipEnabled();
        if (dirty & (DirtyClipRegion | DirtyClipPath)) {
            // Text that overflows its rectangle is clipped to it; a clip of
            // another shape is not written.
            std::optional<QRectF> rect;
            // Only a region of one rectangle, or a path equal to its own bounding box, becomes a
            // clip rectangle, mapped through the current transform into device pixels.
            if (dirty & DirtyClipRegion) {
                if (change.clipRegion().rectCount() == 1)
                    rect = m_transform.mapRect(QRectF(change.clipRegion().boundingRect()));
            } else {
                const QPainterPath path = change.clipPath();
                QPainterPath box;
                box.addRect(path.boundingRect());
                if (path == box)
                    rect = m_transform.mapRect(path.boundingRect());
            }
            switch (change.clipOperation()) {
            case Qt::NoClip:
                m_clip.reset();
                m_clipEnabled = false;
                break;
            case Qt::ReplaceClip:
                m_clip = rect;
                m_clipEnabled = true;
                if (!rect)
                    m_supported = false;
                break;
            case Qt::IntersectClip:
                // An intersection with a clip that is not a rectangle cannot be written, so the
                // old clip stays and the output is marked unsupported.
                if (!rect)
                    m_supported = false;
                else if (m_clip && m_clipEnabled)
                    m_clip = m_clip->intersected(*rect);
                else
                    m_clip = rect;
                m_clipEnabled = true;
                break;
            }
        }
        // Transparency, other blend modes and a moved brush origin have no counterpart in what is
        // written.
        if ((dirty & DirtyOpacity) && change.opacity() < 1)
            m_supported = false;
        if ((dirty & DirtyCompositionMode) &&
            change.compositionMode() != QPainter::CompositionMode_SourceOver)
            m_supported = false;
        if ((dirty & DirtyBrushOrigin) && !change.brushOrigin().isNull())
            m_supported = false;
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // The clip comes first: applyClip may close the text object and pop the graphics state,
        // which would undo a fill colour written before it.
        applyClip(currentClip());
        const bool fill = useBrush();
        const bool stroke = usePen();
        if (!fill && !stroke)
            return;
        // Path operators are not allowed inside BT … ET, so an open text object is closed first.
        endText();
        for (int i = 0; i < count; ++i) {
            // The page's y axis already points down (see startPage), so r.y() is the top edge and
            // the height runs downwards.
            const QRectF r = m_transform.mapRect(rects[i]);
            AppendReal(m_content, r.x());
            AppendReal(m_content, r.y());
            AppendReal(m_content, r.width());
            AppendReal(m_content, r.height());
            // re B fills and strokes, re f only fills, re S only strokes.
            m_content.append(fill && stroke ? "re B\n" : fill ? "re f\n" : "re S\n");
        }
    }

    void drawLines(const QLineF* lines, int count) override
    {
        applyClip(currentClip());
        // Lines only stroke; without a usable pen nothing is written.
        if (!usePen())
            return;
        endText();
        for (int i = 0; i < count; ++i) {
            const QPointF a = m_transform.map(lines[i].p1());
            const QPointF b = m_transform.map(lines[i].p2());
            AppendReal(m_content, a.x());
            AppendReal(m_content, a.y());
            m_content.append("m ");
            AppendReal(m_content, b.x());
            AppendReal(m_content, b.y());
            m_content.append("l S\n");
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        applyClip(currentClip());
        const bool fill = useBrush();
        const bool stroke = usePen();
        if (!fill && !stroke)
            return;
        endText();
        // A curve comes as a CurveToElement and two CurveToDataElements; each point is written as
        // it comes, and c follows the last data element, so the three points form one curve.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            const QPointF p = m_transform.map(QPointF(e.x, e.y));
            AppendReal(m_content, p.x());
            AppendReal(m_content, p.y());
            switch (e.type) {
            case QPainterPath::MoveToElement:
                m_content.append("m ");
                break;
            case QPainterPath::LineToElement:
                m_content.append("l ");
                break;
            case QPainterPath::CurveToElement:
                break;
            case QPainterPath::CurveToDataElement:
                if (i + 1 == path.elementCount() ||
                    path.elementAt(i + 1).type != QPainterPath::CurveToDataElement)
                    m_content.append("c ");
                break;
            }
        }
        // An odd-even fill rule takes the starred operators.
        const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
        m_content.append(fill && stroke ? (evenOdd ? "B*\n" : "B\n")
                         : fill         ? (evenOdd ? "f*\n" : "f\n")
                                        : "S\n");
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        if (count < 1)
            return;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline is an open outline: the brush is set aside for that one drawPath call so it
        // only strokes, then restored.
        if (mode == PolylineMode) {
            const QBrush brush = m_brush;
            m_brush = Qt::NoBrush;
            drawPath(path);
            m_brush = brush;
            return;
        }
        path.closeSubpath();
        // OddEvenMode fills odd-even; the other modes fill with the winding rule.
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // Text is written without scaling in its matrix, so only translations are accepted;
        // underlines, overlines and strike-outs are not drawn.
        if (m_transform.type() > QTransform::TxTranslate ||
            item.renderFlags() &
                (QTextItem::Underline | QTextItem::Overline | QTextItem::StrikeOut)) {
            m_supported = false;
            return;
        }
        applyClip(currentClip());
        const QPointF origin = m_transform.map(p);
        // While DrawTextBox records, each item's offset from the box corner, text and font are
        // kept; a clip in force spoils the recording, which is then not stored.
        if (m_recording) {
            if (currentClip())
                m_recordingClipped = true;
            m_recorded.append({origin - m_recordingFrom, item.text(), item.font()});
        }
        drawRun(item.font(), m_pen.color(), origin, item.text());
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_supported = false; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_supported = false;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override
    {
        m_supported = false;
    }

    // A line of text whose baseline starts at `origin` (device pixels).
    void drawRun(const QFont& font, const QColor& color, const QPointF& origin, const QString& text)
    {
        if (text.isEmpty())
            return;
        // Only opaque text is written.
        if (color.alpha() != 255) {
            m_supported = false;
            return;
        }
        const Shaped& shaped = shape(font, text);
        // The printer's engine starts the glyphs at the origin in 64ths of a pixel.
        const double x0 = std::round(origin.x() * 64) / 64;
        const double y0 = std::round(origin.y() * 64) / 64;
        // A new text object starts with nothing known, so the font, the text matrix and the colour
        // are written again inside it.
        if (!m_inText) {
            m_content.append("BT\n");
            m_inText = true;
            m_textFont = nullptr;
            m_lineX = m_lineY = 0;
            m_textMatrixSet = false;
            m_fillColor = QColor();
        }
        // Text fills with the pen colour; rg is written only when it differs from the fill colour
        // in force.
        if (color != m_fillColor) {
            AppendColor(m_content, color, "rg\n");
            m_fillColor = color;
        }
        for (const ShapedRun& run : shaped) {
            if (run.glyphs.isEmpty())
                continue;
            SizedFont* f = run.font;
            // Tf is written only when the run's font differs from the one in force in this text
            // object.
            if (f != m_textFont) {
                m_content.append(f->resource);
                m_content.append(' ');
                // The size is in device pixels, the unit of the page's coordinates.
                AppendReal(m_content, f->size);
                m_content.append("Tf\n");
                m_textFont = f;
            }
            const double size = f->size;
            qsizetype i = 0;
            while (i < run.glyphs.size()) {
                // A stretch of glyphs on one baseline: placed by its first
                // glyph, the others by their widths and what differs from them.
                const double x = x0 + run.positions[i].x();
                const double y = y0 + run.positions[i].y();
                // The first stretch of a text object sets a matrix with y flipped, undoing the
                // page's downward y so glyphs stand upright; later stretches move by Td from the
                // previous start, y reversed for the same reason.
                if (!m_textMatrixSet) {
                    m_content.append("1 0 0 -1 ");
                    AppendReal(m_content, x);
                    AppendReal(m_content, y);
                    m_content.append("Tm [<");
                    m_textMatrixSet = true;
                } else {
                    AppendReal(m_content, x - m_lineX);
                    AppendReal(m_content, m_lineY - y);
                    m_content.append("Td [<");
                }
                m_lineX = x;
                m_lineY = y;
                double pen = x;
                for (;;) {
                    const quint32 glyph = run.glyphs[i];
                    AppendHex4(m_content, glyph);
                    // pen tracks where a viewer puts the next glyph: the last one's advance from
                    // the width table, in thousandths of the size.
                    pen += f->widths.value(glyph) * size / 1000;
                    ++i;
                    // A change of y ends the stretch; the next one starts with its own Td.
                    if (i == run.glyphs.size() || run.positions[i].y() != run.positions[i - 1].y())
                        break;
                    const double next = x0 + run.positions[i].x();
                    // In a TJ array a number moves the next glyph left by thousandths of the size:
                    // pen at 20.5, next glyph at 20.25 and size 16 give (0.25) × 1000 / 16 =
                    // 15.625.
                    const double adjust = (pen - next) * 1000 / size;
                    // Smaller differences are left out and pen keeps its width-based place, so
                    // they add up until one passes the threshold and is corrected.
                    if (std::fabs(adjust) >= 0.0005) {
                        m_content.append('>');
                        AppendReal(m_content, adjust);
                        m_content.append('<');
                        pen = next;
                    }
                }
                m_content.append(">] TJ\n");
            }
        }
    }

    // Makes `clip` the clip of what is written next.
    void applyClip(const std::optional<QRectF>& clip)
    {
        // Written only on a change; two empty clips compare equal, so no clip twice writes
        // nothing.
        if (clip == m_writtenClip)
            return;
        endText();
        // Each clip lives in its own q … Q pair: the old one is popped before the new one is
        // pushed, since a clip can only shrink within one graphics state.
        if (m_writtenClip)
            m_content.append("Q\n");
        // Q brings back colours, width and caps from before the q, so the cached values are
        // cleared and written again when next used.
        forgetGraphicsState();
        if (clip) {
            m_content.append("q ");
            AppendReal(m_content, clip->x());
            AppendReal(m_content, clip->y());
            AppendReal(m_content, clip->width());
            AppendReal(m_content, clip->height());
            m_content.append("re W n\n");
        }
        m_writtenClip = clip;
    }

    // A stored clip counts only while clipping is enabled.
    std::optional<QRectF> currentClip() const { return m_clipEnabled ? m_clip : std::nullopt; }

    // The text of a rectangle as placed before, in the painter's font and
    // pen colour; false when it was not placed before in a rectangle of that
    // size and place within a pixel.
    bool drawKnownBox(const BoxKey& key, const QPointF& topLeft, const QColor& color)
    {
        const auto found = m_boxes.constFind(key);
        if (found == m_boxes.constEnd())
            return false;
        // Stored recordings were made without a clip, so they are replayed without one.
        applyClip(std::nullopt);
        // Each item is drawn at the new corner plus its recorded offset in the current pen colour,
        // which the key leaves out.
        for (const Placed& placed : *found)
            drawRun(placed.font, color, topLeft + placed.offset, placed.text);
        return true;
    }

    // Keeps the text items painted between these two calls, at their offsets
    // from `topLeft`, under `key` (not when they were clipped).
    void startRecording(const QPointF& topLeft)
    {
        m_recording = true;
        m_recordingClipped = false;
        m_recordingFrom = topLeft;
        m_recorded.clear();
    }
    void stopRecording(const BoxKey& key)
    {
        m_recording = false;
        // A recording made under a clip is dropped, since replay draws without one.
        if (!m_recordingClipped)
            m_boxes.insert(key, m_recorded);
        m_recorded.clear();
    }

    bool newPage()
    {
        // After a failure no more pages are written; otherwise the current page is written and a
        // fresh buffer begins.
        if (m_failed)
            return false;
        finishPage();
        startPage();
        return !m_failed;
    }

    bool finish()
    {
        if (m_failed)
            return false;
        // The order matters: the last page goes out before the fonts, which need every glyph used,
        // and the trailer needs every object's offset.
        finishPage();
        writeFonts();
        writeTrailer();
        m_file.close();
        // A failed close counts as a failure as well.
        return !m_failed && m_file.error() == QFile::NoError;
    }

    bool supported() const { return m_supported; }
    QString errorString() const { return m_file.errorString(); }

private:
    // Fixed numbers of the objects written last; page objects and the trailer refer to them by
    // number, as 2 0 R and 3 0 R.
    static constexpr int kCatalog = 1;
    static constexpr int kPages = 2;
    static constexpr int kResources = 3;
    static constexpr int kInformation = 4;
    static constexpr int kFirstFree = 5;

    void write(const QByteArray& bytes)
    {
        // A short write marks the file failed; the byte count still advances, and finish then
        // reports the failure.
        if (m_file.write(bytes) != bytes.size())
            m_failed = true;
        m_written += bytes.size();
    }

    int reserveObject()
    {
        // Numbers are handed out in order; the offset is filled in when the object is written,
        // which for fonts is at finish.
        m_offsets.append(0);
        return static_cast<int>(m_offsets.size()) - 1;
    }

    void startObject(int object)
    {
        // The byte offset where the object begins, for the cross-reference table.
        m_offsets[object] = m_written;
        QByteArray start;
        AppendInt(start, object);
        start.append(" 0 obj\n");
        write(start);
    }

    void writeObject(int object, const QByteArray& body)
    {
        startObject(object);
        write(body);
        write("\nendobj\n");
    }

    void writeStream(int object, const QByteArray& data, const QByteArray& extra = {})
    {
        // zlib's fastest level: the pages repeat themselves, and a higher
        // level costs far more time than it saves bytes.
        const QByteArray packed = qCompress(data, 1);
        const qsizetype length = packed.size() - 4; // qCompress puts the size first
        QByteArray dictionary("<< /Length ");
        AppendInt(dictionary, length);
        dictionary.append(" /Filter /FlateDecode");
        dictionary.append(extra);
        dictionary.append(" >>\nstream\n");
        startObject(object);
        write(dictionary);
        // The data after qCompress's 4-byte size prefix is written as the stream, without a copy.
        write(QByteArray::fromRawData(packed.constData() + 4, length));
        write("\nendstream\nendobj\n");
    }

    void startPage()
    {
        m_content.truncate(0);
        // Device pixels from the paint rectangle's top left, y downwards.
        const double scale = 72.0 / m_resolution;
        // At 300 dpi the scale is 0.24: pixel (100, 200) with the paint rectangle at (75, 75)
        // lands at x 0.24 × 175 = 42 points and y paper height − 0.24 × 275 = paper height − 66.
        AppendReal(m_content, scale);
        m_content.append("0 0 ");
        AppendReal(m_content, -scale);
        AppendReal(m_content, scale * m_paintRect.left());
        AppendReal(m_content, m_paper.height() - scale * m_paintRect.top());
        m_content.append("cm\n");
        // Each page starts outside text, with no clip and nothing cached.
        m_inText = false;
        m_writtenClip.reset();
        forgetGraphicsState();
    }

    // What restoring the graphics state may have changed is set again when next used.
    void forgetGraphicsState()
    {
        m_fillColor = QColor();
        m_strokeColor = QColor();
        m_lineWidth = -1;
        m_cap = m_join = -1;
    }

    void finishPage()
    {
        // Any clip is popped first, so the page's q and Q pairs balance before it is compressed.
        applyClip(std::nullopt);
        // The content stream takes the lower number, then the page object that points to it; both
        // are written at once, so their offsets are known.
        const int contents = reserveObject();
        writeStream(contents, m_content);
        const int page = reserveObject();
        // The page tree (2) and the shared resources (3) are fixed objects written at finish.
        QByteArray body("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ");
        body.append(QByteArray::number(double(m_paper.width()), 'f'));
        body.append(' ');
        body.append(QByteArray::number(double(m_paper.height()), 'f'));
        body.append("] /Resources 3 0 R /Contents ");
        AppendInt(body, contents);
        body.append(" 0 R >>");
        writeObject(page, body);
        m_pages.append(page);
    }

    void endText()
    {
        if (m_inText) {
            m_content.append("ET\n");
            m_inText = false;
        }
    }

    bool useBrush()
    {
        // Only a solid opaque brush fills; any other style or alpha marks the output unsupported
        // and draws no fill.
        const Qt::BrushStyle style = m_brush.style();
        if (style == Qt::NoBrush)
            return false;
        if (style != Qt::SolidPattern || m_brush.color().alpha() != 255) {
            m_supported = false;
            return false;
        }
        if (m_brush.color() != m_fillColor) {
            AppendColor(m_content, m_brush.color(), "rg\n");
            m_fillColor = m_brush.color();
        }
        return true;
    }

    bool usePen()
    {
        if (m_pen.style() == Qt::NoPen)
            return false;
        // Dashes, cosmetic pens, patterned pens and translucent pens cannot be written, so such a
        // pen strokes nothing.
        if (m_pen.style() != Qt::SolidLine || m_pen.isCosmetic() ||
            m_pen.brush().style() != Qt::SolidPattern || m_pen.color().alpha() != 255) {
            m_supported = false;
            return false;
        }
        if (m_pen.color() != m_strokeColor) {
            AppendColor(m_content, m_pen.color(), "RG\n");
            m_strokeColor = m_pen.color();
        }
        // Widths scale with the transformation, as the printer's engine draws them.
        const double width = m_pen.widthF() * std::sqrt(std::fabs(m_transform.determinant()));
        // A 2-pixel pen under a 3× scale gives 2 × √9 = 6; under an uneven scale the width follows
        // the square root of the area factor.
        if (width != m_lineWidth) {
            AppendReal(m_content, width);
            m_content.append("w\n");
            m_lineWidth = width;
        }
        // Flat, round and square caps map to 0, 1 and 2, round and bevel joins to 1 and 2 and any
        // other join to 0, as the J and j operators number them.
        const int cap = m_pen.capStyle() == Qt::FlatCap    ? 0
                        : m_pen.capStyle() == Qt::RoundCap ? 1
                                                           : 2;
        const int join = m_pen.joinStyle() == Qt::RoundJoin   ? 1
                         : m_pen.joinStyle() == Qt::BevelJoin ? 2
                                                              : 0;
        if (cap != m_cap || join != m_join) {
            AppendInt(m_content, cap);
            m_content.append(" J ");
            AppendInt(m_content, join);
            m_content.append(" j ");
            // The miter limit is written as at least 1.
            AppendReal(m_content, qMax<qreal>(1, m_pen.miterLimit()));
            m_content.append("M\n");
            m_cap = cap;
            m_join = join;
        }
        return true;
    }

public:
    // A number for `font`, the same for equal fonts. The fonts met last are
    // kept, each as last met, so that a font set again compares quickly.
    int fontId(const QFont& font)
    {
        for (qsizetype i = 0; i < m_recentFonts.size(); ++i)
            if (m_recentFonts[i].first == font) {
                m_recentFonts[i].first = font;
                return m_recentFonts[i].second;
            }
        // Beyond the recent list fonts are told apart by QFont::key(); a new key gets the next
        // number and an empty shaping cache at that index, so m_shapedFonts stays indexed by
        // number.
        const QString key = font.key();
        auto found = m_fontIds.constFind(key);
        if (found == m_fontIds.constEnd()) {
            found = m_fontIds.insert(key, static_cast<int>(m_fontIds.size()));
            m_shapedFonts.append(QHash<QString, Shaped>());
        }
        // At most 8 fonts are kept recent; the one at the end, met longest ago, goes first.
        if (m_recentFonts.size() == 8)
            m_recentFonts.removeLast();
        m_recentFonts.prepend({font, *found});
        return *found;
    }

private:
    // The shaping of `text` in `font`, as the painter shapes it for this device.
    const Shaped& shape(const QFont& font, const QString& text)
    {
        // Shapings are cached per font number and text and returned by reference into that hash.
        QHash<QString, Shaped>* shapes = &m_shapedFonts[fontId(font)];
        auto found = shapes->constFind(text);
        if (found != shapes->constEnd())
            return *found;

        Shaped shaped;
        // Laid out on this device so shaping uses its resolution, as the painter's own text would.
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        // Wrapping is off, trailing spaces are kept, and the line is 2^24 pixels wide, so any text
        // forms one line.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(qreal(0x01000000));
        layout.endLayout();
        const double ascent = line.isValid() ? line.ascent() : 0;
        const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
        for (const QGlyphRun& glyphRun : glyphRuns) {
            ShapedRun run;
            run.font = sizedFont(glyphRun.rawFont());
            // A run whose face has no TrueType outlines cannot be embedded: it is left out and the
            // output marked unsupported.
            if (!run.font) {
                m_supported = false;
                continue;
            }
            const QList<quint32> glyphs = glyphRun.glyphIndexes();
            const QList<QPointF> positions = glyphRun.positions();
            const QList<QPointF> advances = glyphRun.rawFont().advancesForGlyphIndexes(glyphs);
            Face* face = run.font->face;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const quint32 glyph = glyphs[i];
                face->glyphs.insert(glyph);
                // A glyph's width is stored the first time it is met at this size, in thousandths
                // of the size: an advance of 8 pixels at size 16 gives 500.
                if (!run.font->widths.contains(glyph))
                    run.font->widths.insert(glyph, advances.value(i).x() * 1000 / run.font->size);
                run.glyphs << glyph;
                // The ascent is taken off each y, since the layout puts the line's top at 0; the
                // result is measured from the baseline.
                run.positions << QPointF(positions[i].x(), positions[i].y() - ascent);
            }
            // Only a text shaped into a single run can be matched glyph by glyph against the whole
            // string.
            mapCharacters(*face, glyphRun.rawFont(), glyphs, text, glyphRuns.size() == 1);
            shaped << run;
        }
        return *shapes->insert(text, shaped);
    }

    // Gives the glyphs of a run the characters they show, for copying and
    // searching the text: each glyph the character the font maps to it and a
    // glyph that stands for several (a ligature such as "fi") all of them. With
    // `whole`, the run shows all of `text`.
    static void mapCharacters(Face& face, const QRawFont& raw, const QList<quint32>& glyphs,
                              const QString& text, bool whole)
    {
        // Nothing to do when every glyph already has its characters.
        if (std::all_of(glyphs.begin(), glyphs.end(),
                        [&face](quint32 glyph) { return face.characters.contains(glyph); }))
            return;
        QStringList characters;
        // The text is split into characters, a surrogate pair counting as one, to be lined up with
        // the font's plain glyph for each character.
        for (qsizetype at = 0; at < text.size(); ++at) {
            const bool pair = text[at].isHighSurrogate() && at + 1 < text.size();
            characters << text.mid(at, pair ? 2 : 1);
            if (pair)
                ++at;
        }
        const QList<quint32> mapped = raw.glyphIndexesForString(text);
        // When the counts differ the two cannot be lined up, so nothing is named.
        if (mapped.size() != characters.size())
            return;
        auto give = [&face](quint32 glyph, const QString& shown) {
            if (!face.characters.contains(glyph))
                face.characters.insert(glyph, shown);
        };
        // Without the whole text, only glyphs found both in the run and in the plain mapping are
        // named, each by its own character; glyphs for several characters stay unnamed.
        if (!whole) {
            for (qsizetype i = 0; i < mapped.size(); ++i)
                if (glyphs.contains(mapped[i]))
                    give(mapped[i], characters[i]);
            return;
        }
        qsizetype next = 0;
        // A match takes one character; a mismatch takes every character up to the one whose plain
        // glyph is the next shaped glyph. For office shaped as o, an ffi glyph, c, e: o matches,
        // and the ffi glyph takes f, f and i, stopping at c.
        for (qsizetype g = 0; g < glyphs.size() && next < characters.size(); ++g) {
            if (glyphs[g] == mapped[next]) {
                give(glyphs[g], characters[next++]);
                continue;
            }
            // A glyph of several characters: those up to the next glyph's own.
            qsizetype end = next + 1;
            if (g + 1 < glyphs.size()) {
                while (end < characters.size() && mapped[end] != glyphs[g + 1])
                    ++end;
                // When the next shaped glyph never turns up the walk stops, leaving later glyphs
                // unnamed; a last glyph that does not match takes all the characters left.
                if (end == characters.size())
                    return;
            } else {
                end = characters.size();
            }
            give(glyphs[g], characters.mid(next, end - next).join(QString()));
            next = end;
        }
    }

    SizedFont* sizedFont(const QRawFont& raw)
    {
        // A raw font is its font engine: one face at one size.
        if (SizedFont* engine = m_engineFonts.value(raw))
            return engine;
        // A face is told apart by family, style name, weight and style; the sized key adds the
        // pixel size with 17 significant digits, so any two different sizes get different fonts.
        const QString faceKey = raw.familyName() + QLatin1Char('\n') + raw.styleName() +
                                QLatin1Char('\n') + QString::number(raw.weight()) +
                                QLatin1Char('\n') + QString::number(int(raw.style()));
        const QString key = faceKey + QLatin1Char('\n') + QString::number(raw.pixelSize(), 'g', 17);
        if (SizedFont* known = m_sizedFonts.value(key)) {
            m_engineFonts.insert(raw, known);
            return known;
        }
        // The reference makes an empty entry for a new face; a face without glyf leaves that entry
        // empty, so later lookups test it again and again return nullptr.
        Face*& face = m_faces[faceKey];
        if (!face) {
            if (raw.fontTable("glyf").isEmpty())
                return nullptr;
            face = new Face;
            face->raw = raw;
            face->fileObject = reserveObject();
            face->descriptorObject = reserveObject();
            // Six letters from the face key's hash, five bits each taken modulo 26, so faces with
            // the same key get the same subset tag.
            const size_t hash = qHash(faceKey);
            QByteArray tag;
            for (int i = 0; i < 6; ++i)
                tag.append(static_cast<char>('A' + (hash >> (i * 5)) % 26));
            QByteArray family;
            // Only printable ASCII without blanks, delimiters and # is kept: family Noto Sans,
            // style Bold gives NotoSans-Bold.
            for (const QChar c : raw.familyName() + QLatin1Char('-') + raw.styleName())
                if (c.unicode() > 32 && c.unicode() < 127 &&
                    !QByteArray("()<>[]{}/%#").contains(char(c.unicode())))
                    family.append(static_cast<char>(c.unicode()));
            face->name = tag + '+' + family;
            m_faceList.append(face);
        }
        auto* sized = new SizedFont;
        sized->face = face;
        sized->size = raw.pixelSize();
        sized->object = reserveObject();
        sized->cidObject = reserveObject();
        // Resources are named /F1, /F2 … in order of first use, one per sized font.
        sized->resource = "/F" + QByteArray::number(m_fontList.size() + 1);
        m_sizedFonts.insert(key, sized);
        m_engineFonts.insert(raw, sized);
        m_fontList.append(sized);
        return sized;
    }

    void writeFonts()
    {
        for (Face* face : std::as_const(m_faceList)) {
            // Each face is subset once, with every glyph any size of it used; an empty subset
            // still writes its stream but marks the output unsupported.
            const QByteArray file = TrueTypeSubset(face->raw, face->glyphs);
            if (file.isEmpty())
                m_supported = false;
            // Length1 is the size of the font file before compression.
            QByteArray extra(" /Length1 ");
            AppendInt(extra, file.size());
            writeStream(face->fileObject, file, extra);

            const QByteArray head = face->raw.fontTable("head");
            // Font units become thousandths of an em: with 2048 units per em, a value of −410
            // gives −200.
            const double unitsPerEm = qMax(1, int(Read16(head, 18)));
            auto units = [&](qsizetype at) {
                return std::lround(static_cast<qint16>(Read16(head, at)) * 1000 / unitsPerEm);
            };
            const double size = face->raw.pixelSize();
            QByteArray descriptor("<< /Type /FontDescriptor /FontName /");
            descriptor.append(face->name);
            descriptor.append(" /Flags 4 /FontBBox [");
            for (qsizetype at : {36, 38, 40, 42}) {
                AppendInt(descriptor, units(at));
                descriptor.append(' ');
            }
            descriptor.append("] /ItalicAngle 0 /Ascent ");
            // Ascent, descent and cap height come from the raw font at its pixel size and are
            // divided by that size; the descent is negated, since it is given as a positive
            // distance.
            AppendInt(descriptor, std::lround(face->raw.ascent() * 1000 / size));
            descriptor.append(" /Descent ");
            AppendInt(descriptor, -std::lround(face->raw.descent() * 1000 / size));
            descriptor.append(" /CapHeight ");
            AppendInt(descriptor, std::lround(face->raw.capHeight() * 1000 / size));
            descriptor.append(" /StemV 80 /FontFile2 ");
            AppendInt(descriptor, face->fileObject);
            descriptor.append(" 0 R >>");
            writeObject(face->descriptorObject, descriptor);
        }

        for (SizedFont* font : std::as_const(m_fontList)) {
            const int toUnicode = reserveObject();
            // Identity encoding with an identity CID-to-glyph map makes the two-byte codes in each
            // TJ the glyph numbers themselves.
            QByteArray body("<< /Type /Font /Subtype /Type0 /BaseFont /");
            body.append(font->face->name);
            body.append(" /Encoding /Identity-H /DescendantFonts [");
            AppendInt(body, font->cidObject);
            body.append(" 0 R] /ToUnicode ");
            AppendInt(body, toUnicode);
            body.append(" 0 R >>");
            writeObject(font->object, body);

            QByteArray cid("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /");
            cid.append(font->face->name);
            cid.append(" /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 "
                       ">> /FontDescriptor ");
            AppendInt(cid, font->face->descriptorObject);
            cid.append(" 0 R /CIDToGIDMap /Identity /W [");
            // Widths sorted by glyph for the W array, one entry per glyph, as 300 [612.5].
            const std::map<quint32, double> widths(font->widths.keyValueBegin(),
                                                   font->widths.keyValueEnd());
            for (const auto& [glyph, width] : widths) {
                AppendInt(cid, glyph);
                cid.append(" [");
                AppendReal(cid, width);
                cid.append("] ");
            }
            cid.append("] >>");
            writeObject(font->cidObject, cid);

            QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> "
                           "def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
            // ToUnicode entries only for glyphs at this size that were given characters; the
            // others are left out.
            std::vector<std::pair<quint32, QString>> entries;
            for (const auto& [glyph, width] : widths) {
                const QString text = font->face->characters.value(glyph);
                if (!text.isEmpty())
                    entries.emplace_back(glyph, text);
            }
            // Entries are written in blocks of at most 100: 250 entries give blocks of 100, 100
            // and 50.
            for (size_t from = 0; from < entries.size(); from += 100) {
                const size_t to = qMin(entries.size(), from + 100);
                AppendInt(map, static_cast<long long>(to - from));
                map.append(" beginbfchar\n");
                for (size_t i = from; i < to; ++i) {
                    map.append('<');
                    AppendHex4(map, entries[i].first);
                    map.append("> <");
                    // Each character is written as its UTF-16 units, so a surrogate pair gives
                    // eight hex digits.
                    for (const QChar c : entries[i].second)
                        AppendHex4(map, c.unicode());
                    map.append(">\n");
                }
                map.append("endbfchar\n");
            }
            map.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
            writeStream(toUnicode, map);
        }
    }

    void writeTrailer()
    {
        // One resource dictionary, shared by every page, names every sized font.
        QByteArray resources("<< /Font <<");
        for (SizedFont* font : std::as_const(m_fontList)) {
            resources.append(' ');
            resources.append(font->resource);
            resources.append(' ');
            AppendInt(resources, font->object);
            resources.append(" 0 R");
        }
        resources.append(" >> >>");
        writeObject(kResources, resources);

        QByteArray pages("<< /Type /Pages /Kids [");
        for (int page : std::as_const(m_pages)) {
            AppendInt(pages, page);
            pages.append(" 0 R ");
        }
        pages.append("] /Count ");
        AppendInt(pages, m_pages.size());
        pages.append(" >>");
        writeObject(kPages, pages);
        writeObject(kCatalog, "<< /Type /Catalog /Pages 2 0 R >>");

        // Document information strings are written as UTF-16BE in hex behind a byte order mark.
        auto text = [](const QString& s) {
            QByteArray out("<FEFF");
            for (const QChar c : s)
                AppendHex4(out, c.unicode());
            out.append('>');
            return out;
        };
        QByteArray information("<< /Title ");
        information.append(text(m_title));
        information.append(" /Creator ");
        information.append(text(m_creator));
        information.append(" /Producer ");
        information.append(text(QStringLiteral("Liftwise")));
        information.append(" /CreationDate (D:");
        information.append(
            Clock::now().toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
        information.append("Z) >>");
        writeObject(kInformation, information);

        // startxref points at where the table begins, the number of bytes written so far.
        const qint64 table = m_written;
        QByteArray xref("xref\n0 ");
        AppendInt(xref, m_offsets.size());
        // Object 0 is the head of the free list; the entries of objects 1 upwards follow in number
        // order.
        xref.append("\n0000000000 65535 f \n");
        for (qsizetype i = 1; i < m_offsets.size(); ++i)
            xref.append(QByteArray::number(m_offsets[i]).rightJustified(10, '0') + " 00000 n \n");
        xref.append("trailer\n<< /Size ");
        AppendInt(xref, m_offsets.size());
        xref.append(" /Root 1 0 R /Info 4 0 R >>\nstartxref\n");
        AppendInt(xref, table);
        xref.append("\n%%EOF\n");
        write(xref);
    }

    PdfDevice* m_device;
    QFile m_file;
    int m_resolution;
    QString m_title;
    QString m_creator;
    QRect m_paintRect;
    QRect m_paper;
    bool m_opened = false;
    bool m_failed = false;
    bool m_supported = true;
    qint64 m_written = 0;
    // The byte offset of each object by number; slot 0 is not used.
    QList<qint64> m_offsets;
    QList<int> m_pages;

    QByteArray m_content;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    std::optional<QRectF> m_clip;
    bool m_clipEnabled = false;
    // The clip last written to the content, which may differ from m_clip until the next draw call.
    std::optional<QRectF> m_writtenClip;
    bool m_inText = false;
    // Whether this text object has its Tm yet; later stretches then use Td.
    bool m_textMatrixSet = false;
    // Start of the last stretch, the base the next Td is measured from.
    double m_lineX = 0;
    double m_lineY = 0;
    SizedFont* m_textFont = nullptr;
    // Values in force in the content, an invalid colour or −1 meaning unknown, so the next use
    // writes them.
    QColor m_fillColor;
    QColor m_strokeColor;
    double m_lineWidth = -1;
    int m_cap = -1;
    int m_join = -1;

    // Text placed in rectangles: each item of it, at its offset from the
    // rectangle's top left.
    struct Placed
    {
        QPointF offset;
        QString text;
        QFont font;
    };
    // Recorded box layouts, replayed by drawKnownBox when the same key comes again.
    QHash<BoxKey, QList<Placed>> m_boxes;
    bool m_recording = false;
    bool m_recordingClipped = false;
    QPointF m_recordingFrom;
    QList<Placed> m_recorded;

    // Font numbers by QFont::key(); each number is also an index into m_shapedFonts.
    QHash<QString, int> m_fontIds;
    QList<std::pair<QFont, int>> m_recentFonts;
    QList<QHash<QString, Shaped>> m_shapedFonts; // by font number
    QHash<QString, Face*> m_faces;
    QList<Face*> m_faceList;
    QHash<QString, SizedFont*> m_sizedFonts;
    // Sized fonts by raw font, tried before the string keys are built.
    QHash<QRawFont, SizedFont*> m_engineFonts;
    QList<SizedFont*> m_fontList;

    friend class PdfDevice;
};

PdfDevice::PdfDevice(const QString& fileName, const QPageLayout& layout, int resolution,
                     const QString& title, const QString& creator)
    : m_engine(std::make_unique<Engine>(this, fileName, layout, resolution, title, creator))
{
}

PdfDevice::~PdfDevice() = default;

QPaintEngine* PdfDevice::paintEngine() const
{
    return m_engine.get();
}

bool PdfDevice::newPage()
{
    return m_engine->newPage();
}

bool PdfDevice::supported() const
{
    return m_engine->supported();
}

bool PdfDevice::finish()
{
    return m_engine->finish();
}

QString PdfDevice::errorString() const
{
    return m_engine->errorString();
}

int PdfDevice::metric(PaintDeviceMetric metric) const
{
    // Every size is the paint rectangle at the device resolution.
    const QRect area = m_engine->m_paintRect;
    const int dpi = m_engine->m_resolution;
    switch (metric) {
    case PdmWidth:
        return area.width();
    case PdmHeight:
        return area.height();
    case PdmWidthMM:
        // Millimetres from pixels: 2480 pixels at 300 dpi give 209.97, rounded to 210.
        return qRound(area.width() * 25.4 / dpi);
    case PdmHeightMM:
        return qRound(area.height() * 25.4 / dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

void DrawTextRun(QPainter& painter, const QPointF& origin, const QString& text)
{
    // The engine is used only on a PdfDevice with no clip and at most a translation; otherwise the
    // painter draws the text as usual.
    auto* pdf = dynamic_cast<PdfDevice*>(painter.device());
    if (!pdf || painter.hasClipping() || painter.transform().type() > QTransform::TxTranslate) {
        painter.drawText(origin, text);
        return;
    }
    // The painter's clip is off here, so any clip still written in the content is popped first.
    pdf->m_engine->applyClip(std::nullopt);
    pdf->m_engine->drawRun(painter.font(), painter.pen().color(), painter.transform().map(origin),
                           text);
}

void DrawTextBox(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    auto* pdf = dynamic_cast<PdfDevice*>(painter.device());
    if (!pdf || painter.hasClipping() || painter.transform().type() > QTransform::TxTranslate) {
        painter.drawText(rect, flags, text);
        return;
    }
    // The painter places the text in 64ths of a pixel: a rectangle of the
    // same size at the same place within the 64th places it alike.
    const QRectF box = painter.transform().mapRect(rect);
    // Takes the part of a 64th of a pixel: v = 10.01 gives 640.64 − 640 = 0.64.
    auto within = [](qreal v) { return v * 64 - std::floor(v * 64); };
    const BoxKey key{pdf->m_engine->fontId(painter.font()),
                     flags,
                     box.width(),
                     box.height(),
                     within(box.x()),
                     within(box.y()),
                     text};
    // A box met before is replayed from its recording without being laid out again.
    if (pdf->m_engine->drawKnownBox(key, box.topLeft(), painter.pen().color()))
        return;
    // The painter lays the box out once; its text items reach drawTextItem, which records their
    // offsets from the box corner for this key.
    pdf->m_engine->startRecording(box.topLeft());
    painter.drawText(rect, flags, text);
    pdf->m_engine->stopRecording(key);
}
