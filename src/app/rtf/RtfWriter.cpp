/*
 * Converts a QTextDocument into RTF text. A Writer walks the blocks once and builds the body
 * paragraph by paragraph. While doing so it collects the fonts, colours and list families that the
 * body refers to by index. Only after the body is complete does write() put the font, colour, list
 * and list override tables in front of it, so every index in the body has an entry. List placement
 * carries state from one paragraph to the next, so blocks must be visited in document order.
 * writeFile saves the result through QSaveFile.
 */
#include "app/rtf/CodePage.h"
#include "app/rtf/Rtf.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>

#include <cmath>

namespace {

// Pixel lengths become twips at 15 each, so a 10 px margin is written as \li150.
constexpr double kTwipsPerPixel = 15.0;
// Each list level indents by another 720 twips, so level index 2 sits at 2160; paragraph() and the
// list table both use this step.
constexpr int kListIndentTwips = 720;
// The list marker hangs 360 twips left of the text, written as \fi-360 both in paragraphs and in
// the list table.
constexpr int kListHangTwips = 360;

int twipsOf(double pixels)
{
    // std::lround rounds halves away from zero: 2.5 px is 37.5 twips and becomes 38.
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

// Appends `text` with RTF's special characters escaped, the characters of
// code page 1252 as \'hh and all others as \uN followed by '?' for readers
// without Unicode.
void appendText(QByteArray& out, const QString& text)
{
    // Works on UTF-16 units one at a time; each unit takes exactly one of the branches below.
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Backslash and braces are RTF syntax, so they are written with a backslash in front of
        // them.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator || c == u'\n' || c == u'\r') {
            // Line separators and stray CR or LF inside a block become line breaks, not new
            // paragraphs; paragraph ends are written only by paragraph().
            out += "\\line ";
        } else if (c == QChar::Nbsp) {
            out += "\\~";
        } else if (c == 0x00AD) {
            out += "\\-";
        } else if (c == 0x2011) {
            out += "\\_";
        } else if (c >= 0x20 && c < 0x80) {
            // Printable ASCII goes out as is; the RTF specials among it were taken by the first
            // branch.
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
            // Control characters and embedded objects carry no text.
        } else if (const int b = Rtf::windows1252Byte(c); b >= 0) {
            // Two hex digits, zero-padded and in lowercase: a byte of 0xE9 is written \'e9 and a
            // byte of 0x9 would be \'09.
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            // The fallback for readers without Unicode is written as a byte,
            // as word processors do: some readers drop the text after a bare "?".
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + "\\'3f";
        }
    }
}

// Maps a Qt list style to the RTF \levelnfc number. Every style not listed, the bullet styles
// among them, gives 23, which isBullet and write() treat as a bullet level.
int rtfNumberFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 23;
    }
}

bool isBullet(QTextListFormat::Style style)
{
    return rtfNumberFormat(style) == 23;
}

QByteArray bulletText(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return "\\u9702 o"; // white bullet
    case QTextListFormat::ListSquare:
        return "\\u9642 -"; // black small square
    default:
        return "\\'95";
    }
}

// Holds the tables that fill up while the body is written. Nothing is ever reset, so one Writer
// serves a single write() call.
class Writer
{
public:
    explicit Writer(const QTextDocument* document) : m_document(document) {}
    QByteArray write();

private:
    int fontIndex(const QString& family);
    int colourIndex(const QColor& colour);
    QString familyOf(const QTextCharFormat& format) const;
    double pointSizeOf(const QTextCharFormat& format) const;
    QByteArray charFormat(const QTextCharFormat& format);
    QByteArray paragraph(const QTextBlock& block);

    // Where a list of the document goes in the file: nested lists are levels
    // of the list they are nested in.
    struct ListPlace
    {
        int family = 0; // index in m_families; \lsN is family + 1
        int level = 0;  // \ilvlN
    };
    ListPlace placeOf(QTextList* list);

    const QTextDocument* m_document;
    // Font table in order of first use; write() registers the default family first, so it is entry
    // 0, the font that \deff0 names.
    QStringList m_fonts;
    // Colour table without the automatic entry: colour N of \cfN or \cbN is m_colours[N - 1],
    // because write() emits an empty entry 0 first.
    QList<QColor> m_colours;
    // Each list of the file: the style of each of its nine levels (ListStyleUndefined
    // for a level no list uses).
    QList<std::array<QTextListFormat::Style, 9>> m_families;
    // The place each QTextList got on its first paragraph, so its later items reuse it.
    QHash<QTextList*, ListPlace> m_places;
    int m_currentFamily = -1; // the list of the paragraph before, for nested ones
};

Writer::ListPlace Writer::placeOf(QTextList* list)
{
    // Returning to a known list also makes its family the current one, so a list nested after it
    // joins that family.
    if (const auto known = m_places.constFind(list); known != m_places.constEnd()) {
        m_currentFamily = known->family;
        return *known;
    }
    // The list indent gives the level, clamped to 1..9 and stored 0-based: indent 0 or 1 gives
    // level 0, and indent 12 gives level 8.
    const int level = std::clamp(list->format().indent(), 1, 9) - 1;
    const QTextListFormat::Style style = list->format().style();
    // A nested list joins the list it is nested in, unless that list's level
    // has another style already; a list of the first level starts a list.
    int family = m_currentFamily;
    // A new family starts for a first-level list, after a paragraph outside any list (family -1),
    // or when the level already holds another style. Example: a decimal list at indent 1, then a
    // disc list at indent 2, share family 0 at levels 0 and 1. A square list at indent 2 that
    // comes next opens family 1.
    if (level == 0 || family < 0 ||
        (m_families[family][level] != QTextListFormat::ListStyleUndefined &&
         m_families[family][level] != style)) {
        std::array<QTextListFormat::Style, 9> levels;
        levels.fill(QTextListFormat::ListStyleUndefined);
        m_families << levels;
        family = static_cast<int>(m_families.size() - 1);
    }
    // A level keeps the first style given to it; later lists of that style at that level share the
    // entry.
    m_families[family][level] = style;
    m_currentFamily = family;
    const ListPlace place{family, level};
    m_places.insert(list, place);
    return place;
}

int Writer::fontIndex(const QString& family)
{
    // The linear search keeps first-use order, and a family already present maps to its existing
    // index.
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        m_fonts << family;
        index = m_fonts.size() - 1;
    }
    return static_cast<int>(index);
}

int Writer::colourIndex(const QColor& colour)
{
    // Colours compare by QColor::rgb(), which ignores alpha, so colours differing only in
    // transparency share one entry; the answer is 1-based.
    const QColor rgb = colour.toRgb();
    for (qsizetype i = 0; i < m_colours.size(); ++i) {
        if (m_colours[i].rgb() == rgb.rgb())
            return static_cast<int>(i + 1);
    }
    m_colours << rgb;
    return static_cast<int>(m_colours.size());
}

QString Writer::familyOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    // The first family of the format counts only if it is non-empty; otherwise the document's
    // default family is used.
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_document->defaultFont().family();
}

double Writer::pointSizeOf(const QTextCharFormat& format) const
{
    // A size counts only when it is set and positive. Otherwise the default font's size is used,
    // and 12 pt when that is not positive, as pointSizeF gives -1 for a pixel-sized font.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return format.fontPointSize();
    const double size = m_document->defaultFont().pointSizeF();
    return size > 0 ? size : 12.0;
}

QByteArray Writer::charFormat(const QTextCharFormat& format)
{
    // \plain resets every attribute, so each fragment's group states its formatting in full
    // instead of inheriting any.
    QByteArray out = "\\plain\\f" + QByteArray::number(fontIndex(familyOf(format)));
    // \fs counts half points: 10.5 pt gives 21.
    out += "\\fs" + QByteArray::number(std::lround(pointSizeOf(format) * 2));
    // RTF bold is on or off, so any weight from DemiBold up is written as bold.
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    // Only an explicit brush writes a colour; NoBrush leaves the reader's automatic colour.
    if (format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + QByteArray::number(colourIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush) {
        const QByteArray index = QByteArray::number(colourIndex(format.background().color()));
        out += "\\chcbpat" + index + "\\cb" + index;
    }
    // The trailing space ends the last control word, so the text that follows is not read as part
    // of it.
    return out + ' ';
}

// Writes one block as a \pard paragraph. It sets alignment, indents and spacing in twips and any
// list membership. Then it adds a plain-text marker, one brace group per fragment, and \par.
QByteArray Writer::paragraph(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    QByteArray out = "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Center is tested first, then right or trailing, then justify. Anything else, AlignLeft and
    // AlignLeading included, writes \ql.
    if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out += "\\qr";
    else if (alignment & Qt::AlignJustify)
        out += "\\qj";
    else
        out += "\\ql";

    // Block indent steps use the document's indentWidth: indent 2 at 40 px plus no margin is 80
    // px, giving \li1200.
    int left = twipsOf(format.leftMargin() + format.indent() * m_document->indentWidth());
    int first = twipsOf(format.textIndent());
    QTextList* list = block.textList();
    if (list) {
        const ListPlace place = placeOf(list);
        // A list paragraph adds 720 twips per list indent to the block margin and replaces any
        // text indent with the hanging -360. For list indents 1 to 9 this matches its level in the
        // list table.
        left += kListIndentTwips * std::max(1, list->format().indent());
        first = -kListHangTwips;
        out += "\\ls" + QByteArray::number(place.family + 1) + "\\ilvl" +
               QByteArray::number(place.level);
    } else {
        // A paragraph outside any list ends the nesting, so the next list starts a new family.
        m_currentFamily = -1;
    }
    // Zero values are left out, since the paragraph was reset by \pard.
    if (first != 0)
        out += "\\fi" + QByteArray::number(first);
    if (left != 0)
        out += "\\li" + QByteArray::number(left);
    if (const int right = twipsOf(format.rightMargin()); right != 0)
        out += "\\ri" + QByteArray::number(right);
    if (const int before = twipsOf(format.topMargin()); before != 0)
        out += "\\sb" + QByteArray::number(before);
    if (const int after = twipsOf(format.bottomMargin()); after != 0)
        out += "\\sa" + QByteArray::number(after);
    out += ' ';

    if (list) {
        // The marker as text, for readers that know no lists.
        const QTextListFormat::Style style = list->format().style();
        // The marker group carries the item's numbering text from QTextList (through toLatin1) or
        // the bullet text, ended by a tab.
        out += "{\\listtext\\plain ";
        if (isBullet(style))
            out += bulletText(style);
        else
            out += list->itemText(block).toLatin1();
        out += "\\tab}";
    }

    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        // Each fragment is its own brace group, so its attributes end when the group closes.
        out += '{' + charFormat(fragment.charFormat());
        appendText(out, fragment.text());
        out += '}';
        empty = false;
    }
    // An empty paragraph keeps the size of its paragraph mark.
    if (empty)
        out += charFormat(block.charFormat());
    return out + "\\par\n";
}

QByteArray Writer::write()
{
    // The body first: it fills the font, colour and list tables.
    QByteArray body;
    // Registering the default family before any paragraph makes it \f0.
    fontIndex(m_document->defaultFont().family());
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        body += paragraph(block);

    // The default tab stop, so that tab columns line up alike elsewhere.
    const qreal tabStop = m_document->defaultTextOption().tabStopDistance();
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab" +
                     QByteArray::number(qRound(tabStop * 15.0)) + "\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        QString name = m_fonts[i];
        // A semicolon ends a font table entry, so any semicolon is removed from the name.
        name.remove(QLatin1Char(';'));
        appendText(out, name);
        out += ";}";
    }
    // The empty entry before the first ';' is colour 0, the automatic colour; this is why
    // colourIndex counts from 1.
    out += "}\n{\\colortbl;";
    for (const QColor& colour : m_colours) {
        out += "\\red" + QByteArray::number(colour.red()) + "\\green" +
               QByteArray::number(colour.green()) + "\\blue" + QByteArray::number(colour.blue()) +
               ';';
    }
    out += "}\n";
    // The list tables are written only when some paragraph was in a list.
    if (!m_families.isEmpty()) {
        out += "{\\*\\listtable";
        for (qsizetype i = 0; i < m_families.size(); ++i) {
            const QByteArray id = QByteArray::number(i + 1);
            out += "\n{\\list\\listtemplateid" + id;
            for (int level = 0; level < 9; ++level) {
                QTextListFormat::Style style = m_families[i][level];
                // Levels no list used get disc, so each family still defines all nine levels.
                if (style == QTextListFormat::ListStyleUndefined)
                    style = QTextListFormat::ListDisc;
                const int nfc = rtfNumberFormat(style);
                out += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" +
                       QByteArray::number(nfc) +
                       "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
                // A bullet level's text is one character with no number placeholders. A number
                // level's text is two long: the level's placeholder then '.', so level 2 writes
                // {\leveltext\'02\'02.;} with \levelnumbers pointing at position 1.
                if (nfc == 23)
                    out += "{\\leveltext\\'01" + bulletText(style) + ";}{\\levelnumbers;}";
                else
                    out += "{\\leveltext\\'02\\'0" + QByteArray::number(level) +
                           ".;}{\\levelnumbers\\'01;}";
                // Level 0 sits at 720 and level 8 at 6480, each hanging 360, matching what
                // paragraph() writes for list indents 1 to 9.
                out += "\\fi-" + QByteArray::number(kListHangTwips) + "\\li" +
                       QByteArray::number(kListIndentTwips * (level + 1)) + '}';
            }
            out += "\\listid" + id + '}';
        }
        // One override per list, with the same number, so \lsN in the body names list N.
        out += "}\n{\\*\\listoverridetable";
        for (qsizetype i = 0; i < m_families.size(); ++i) {
            const QByteArray id = QByteArray::number(i + 1);
            out += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + '}';
        }
        out += "}\n";
    }
    out += "{\\*\\generator Liftwise;}\\viewkind4\n";
    out += body;
    out += "}\n";
    return out;
}

} // namespace

QByteArray Rtf::write(const QTextDocument* document)
{
    return Writer(document).write();
}

bool Rtf::writeFile(const QString& path, const QTextDocument* document, QString* error)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // keeps the old file; the error text is the QSaveFile's.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(document)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
