/*
 * Reads RTF into a QTextDocument in one forward pass without recursion. readRtf scans the bytes
 * and hands braces, control words, control symbols and text bytes to the Reader. The Reader's
 * stack of State copies the enclosing group's destination and formatting at each open brace and
 * restores it at each close. Text bytes gather in m_bytes and are decoded in the code page in
 * effect before any token that could change it. Decoded text gathers into runs of one formatting,
 * which flush inserts. The font, colour, list and override tables fill hashes that formatting and
 * lists later consult.
 */
#include "app/rtf/CodePage.h"
#include "app/rtf/Rtf.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// A control word's parameter is bounded so that no arithmetic on it overflows.
constexpr qint64 kMaxParameter = 1'000'000'000;
// Only this many letters of a control word are looked up; any further letters are read past.
constexpr int kMaxWordLength = 32;
// Ten digits stay below 9,999,999,999, well inside qint64, before kMaxParameter clamps the value.
constexpr int kMaxParameterDigits = 10;
// Twips of lengths (indents, spacing) are bounded to 22 inches.
constexpr int kMaxTwips = 31680;
// Font sizes in half-points.
constexpr int kDefaultHalfPoints = 24;
// The largest \fsN kept, 1638 points; larger sizes are clamped to it.
constexpr int kMaxHalfPoints = 3276;
// Twips per pixel at 96 pixels per inch, the document's unit.
constexpr double kTwipsPerPixel = 15.0;

// Says where text and control words now go. A nested group copies its parent's destination, so
// Skip and the table destinations cover everything up to the closing brace of the group that chose
// them.
enum class Destination
{
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    OldList, // \pn
};

struct CharState
{
    // -1 stands for the document's default font (\deffN), which is resolved when the format is
    // made.
    int font = -1;
    // 24 half-points is 12 points.
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Text read while hidden (\v) is never added to the document.
    bool hidden = false;
    int colour = 0;     // index in the colour table; 0 is "automatic"
    int background = 0; // likewise
    int vertical = 0;   // 1 superscript, -1 subscript

    bool operator==(const CharState&) const = default;
};

struct ParaState
{
    // The lengths below stay in twips as read; blockFormat converts them to pixels.
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int listOverride = 0; // \lsN
    int listLevel = 0;    // \ilvlN
    int oldListStyle = 0; // a QTextListFormat::Style of \pn, 0 for none

    bool operator==(const ParaState&) const = default;
};

struct State
{
    Destination destination = Destination::Text;
    CharState ch;
    ParaState para;
    int unicodeSkip = 1; // \ucN
};

struct Font
{
    QString name;
    // 0 means the document's own code page.
    int codePage = 0;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is not a hex digit; a malformed \'hh is then skipped instead of
// read.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Clamps before narrowing, so a value outside the range never wraps when cast to int.
int clampInt(qint64 value, int low, int high)
{
    return static_cast<int>(std::clamp<qint64>(value, low, high));
}

// A bulleted level's shape, from its level text, kept beside the number
// formats: the white bullet and the small square (the plain bullet is 23).
constexpr int kCircleBullet = 1023;
// Both values lie above 255, the largest \levelnfc kept, so a shape read from a level's text can
// be told apart from a real number format.
constexpr int kSquareBullet = 1024;

// Maps an RTF number format, or one of the two bullet shapes, to a Qt list style. The plain bullet
// and every unknown format fall through to the disc.
QTextListFormat::Style styleOfNumberFormat(int nfc)
{
    switch (nfc) {
    case kCircleBullet:
        return QTextListFormat::ListCircle;
    case kSquareBullet:
        return QTextListFormat::ListSquare;
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

// The control words the reader acts on. Each word read is looked up once;
// the reader then compares small numbers, not texts.
enum class Word : quint8
{
    Other,              // a word the reader passes over
    SkippedDestination, // a destination whose content is never text of the document
    ansi,
    ansicpg,
    b,
    bin,
    blue,
    bullet,
    cb,
    cell,
    cf,
    chcbpat,
    colortbl,
    cpg,
    deff,
    deftab,
    dn,
    emdash,
    emspace,
    endash,
    enspace,
    f,
    fcharset,
    fi,
    fonttbl,
    fs,
    green,
    highlight,
    i,
    ilvl,
    ldblquote,
    levelnfc,
    levelnfcn,
    li,
    lin,
    line,
    list,
    listid,
    listlevel,
    listoverride,
    listoverridetable,
    listtable,
    lquote,
    ls,
    mac,
    nestcell,
    nosupersub,
    page,
    par,
    pard,
    pc,
    pca,
    plain,
    pn,
    pndec,
    pnlcltr,
    pnlcrm,
    pnlvlblt,
    pnlvlbody,
    pnucltr,
    pnucrm,
    qc,
    qd,
    qj,
    ql,
    qr,
    rdblquote,
    red,
    ri,
    rin,
    row,
    rquote,
    sa,
    sb,
    sect,
    strike,
    striked,
    sub,
    super,
    tab,
    u,
    uc,
    ul,
    uld,
    uldash,
    uldashd,
    uldashdd,
    uldb,
    ulhwave,
    ulnone,
    ulth,
    ulthd,
    ulthdash,
    ulw,
    ulwave,
    up,
    v
};

// The words the reader knows, in a small open-addressing table: a control
// word is looked up in a few steps without a copy, millions of times in a
// long document.
class WordTable
{
public:
    // Fills the table from string literals, whose storage lasts for the whole program, so slots
    // keep the pointers without copying. The known words go in before the skipped destinations.
    WordTable()
    {
        const std::pair<const char*, Word> known[] = {
            {"ansi", Word::ansi},
            {"ansicpg", Word::ansicpg},
            {"b", Word::b},
            {"bin", Word::bin},
            {"blue", Word::blue},
            {"bullet", Word::bullet},
            {"cb", Word::cb},
            {"cell", Word::cell},
            {"cf", Word::cf},
            {"chcbpat", Word::chcbpat},
            {"colortbl", Word::colortbl},
            {"cpg", Word::cpg},
            {"deff", Word::deff},
            {"deftab", Word::deftab},
            {"dn", Word::dn},
            {"emdash", Word::emdash},
            {"emspace", Word::emspace},
            {"endash", Word::endash},
            {"enspace", Word::enspace},
            {"f", Word::f},
            {"fcharset", Word::fcharset},
            {"fi", Word::fi},
            {"fonttbl", Word::fonttbl},
            {"fs", Word::fs},
            {"green", Word::green},
            {"highlight", Word::highlight},
            {"i", Word::i},
            {"ilvl", Word::ilvl},
            {"ldblquote", Word::ldblquote},
            {"levelnfc", Word::levelnfc},
            {"levelnfcn", Word::levelnfcn},
            {"li", Word::li},
            {"lin", Word::lin},
            {"line", Word::line},
            {"list", Word::list},
            {"listid", Word::listid},
            {"listlevel", Word::listlevel},
            {"listoverride", Word::listoverride},
            {"listoverridetable", Word::listoverridetable},
            {"listtable", Word::listtable},
            {"lquote", Word::lquote},
            {"ls", Word::ls},
            {"mac", Word::mac},
            {"nestcell", Word::nestcell},
            {"nosupersub", Word::nosupersub},
            {"page", Word::page},
            {"par", Word::par},
            {"pard", Word::pard},
            {"pc", Word::pc},
            {"pca", Word::pca},
            {"plain", Word::plain},
            {"pn", Word::pn},
            {"pndec", Word::pndec},
            {"pnlcltr", Word::pnlcltr},
            {"pnlcrm", Word::pnlcrm},
            {"pnlvlblt", Word::pnlvlblt},
            {"pnlvlbody", Word::pnlvlbody},
            {"pnucltr", Word::pnucltr},
            {"pnucrm", Word::pnucrm},
            {"qc", Word::qc},
            {"qd", Word::qd},
            {"qj", Word::qj},
            {"ql", Word::ql},
            {"qr", Word::qr},
            {"rdblquote", Word::rdblquote},
            {"red", Word::red},
            {"ri", Word::ri},
            {"rin", Word::rin},
            {"row", Word::row},
            {"rquote", Word::rquote},
            {"sa", Word::sa},
            {"sb", Word::sb},
            {"sect", Word::sect},
            {"strike", Word::strike},
            {"striked", Word::striked},
            {"sub", Word::sub},
            {"super", Word::super},
            {"tab", Word::tab},
            {"u", Word::u},
            {"uc", Word::uc},
            {"ul", Word::ul},
            {"uld", Word::uld},
            {"uldash", Word::uldash},
            {"uldashd", Word::uldashd},
            {"uldashdd", Word::uldashdd},
            {"uldb", Word::uldb},
            {"ulhwave", Word::ulhwave},
            {"ulnone", Word::ulnone},
            {"ulth", Word::ulth},
            {"ulthd", Word::ulthd},
            {"ulthdash", Word::ulthdash},
            {"ulw", Word::ulw},
            {"ulwave", Word::ulwave},
            {"up", Word::up},
            {"v", Word::v}};
        for (const auto& [text, word] : known)
            insert(text, word);
        // Each of these turns its group into Destination::Skip, whether or not \* comes before it.
        for (const char* skipped : {"author",       "buptim",       "colorschememapping",
                                    "comment",      "creatim",      "datastore",
                                    "do",           "doccomm",      "docvar",
                                    "factoidname",  "fchars",       "fldinst",
                                    "footer",       "footerf",      "footerl",
                                    "footerr",      "footnote",     "ftncn",
                                    "ftnsep",       "ftnsepc",      "generator",
                                    "header",       "headerf",      "headerl",
                                    "headerr",      "info",         "keywords",
                                    "latentstyles", "lchars",       "listtext",
                                    "mmathPr",      "nonshppict",   "object",
                                    "objdata",      "operator",     "pgdsctbl",
                                    "pict",         "pntext",       "printim",
                                    "private",      "revtbl",       "revtim",
                                    "rsidtbl",      "rxe",          "shpinst",
                                    "stylesheet",   "subject",      "tc",
                                    "template",     "themedata",    "title",
                                    "txe",          "userprops",    "wgrffmtfilter",
                                    "xe",           "xmlnstbl",     "bkmkstart",
                                    "bkmkend",      "passwordhash", "blipuid"})
            insert(skipped, Word::SkippedDestination);
    }

    // Probes from the hash until a match or an empty slot. Fewer than a third of the 512 slots are
    // filled, so an empty slot always ends the loop. A text longer than kLongest answers Other at
    // once.
    Word find(const char* text, qsizetype length) const
    {
        if (length <= 0 || length > kLongest)
            return Word::Other;
        for (std::size_t i = hash(text, length) & kMask; m_slots[i].text; i = (i + 1) & kMask)
            if (m_slots[i].length == length &&
                std::memcmp(m_slots[i].text, text, std::size_t(length)) == 0)
                return m_slots[i].word;
        return Word::Other;
    }

private:
    static constexpr std::size_t kSize = 512; // over twice the words: short probes
    // kSize is a power of two, so masking with kMask wraps an index like a modulo.
    static constexpr std::size_t kMask = kSize - 1;
    static constexpr qsizetype kLongest = 32;

    struct Slot
    {
        const char* text = nullptr;
        qsizetype length = 0;
        Word word = Word::Other;
    };

    // 32-bit FNV-1a; only the low bits kept by kMask choose the first slot.
    static std::size_t hash(const char* text, qsizetype length)
    {
        std::uint32_t h = 2166136261u;
        for (qsizetype i = 0; i < length; ++i)
            h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
        return h;
    }

    // Linear probing: the word goes into the first free slot from its hash, which is the same path
    // find follows.
    void insert(const char* text, Word word)
    {
        const auto length = static_cast<qsizetype>(std::strlen(text));
        std::size_t i = hash(text, length) & kMask;
        while (m_slots[i].text)
            i = (i + 1) & kMask;
        m_slots[i] = {text, length, word};
    }

    std::array<Slot, kSize> m_slots{};
};

// The table is built once, on first use; initialising a function-local static is thread-safe in
// C++11 and later.
Word lookUpWord(const char* text, qsizetype length)
{
    static const WordTable table;
    return table.find(text, length);
}

class Reader
{
public:
    // The cursor starts at the beginning of the document, which read has already cleared.
    explicit Reader(QTextDocument* document) : m_document(document), m_cursor(document) {}

    bool readRtf(const QByteArray& data, QString* error, const Rtf::Progress& progress);

private:
    // Tokens.
    void controlWord(Word word, bool hasParameter, qint64 parameter);
    void controlSymbol(char symbol);
    void openGroup();
    void closeGroup();
    void byte(char b);
    void unicode(char16_t c);

    // Text of the document.
    void flushBytes();
    // Adds text to the document, in the formatting now in effect.
    void addText(const QString& text);
    // Inserts the text added so far.
    void flush();
    void endParagraph();
    // Ends the last paragraph once the input is exhausted.
    void finish();
    QTextCharFormat charFormat(const CharState& ch) const;
    QTextBlockFormat blockFormat() const;
    void applyParagraph(QTextBlock block);
    // The code page in which the pending bytes will be decoded.
    int codePage() const;
    // readRtf checks this before every token and endParagraph checks it too; once it is true,
    // reading stops and the document is cleared.
    bool tooLarge() const
    {
        return m_paragraphs > Rtf::MaxParagraphs || m_characters > Rtf::MaxCharacters;
    }

    // Tables.
    void fontTableText(const QString& text);
    void colourTableText(const QString& text);

    State& top() { return m_stack.back(); }
    const State& top() const { return m_stack.back(); }

    QTextDocument* m_document;
    QTextCursor m_cursor;
    // Never empty: the bottom state belongs to the document itself, and closeGroup never pops it.
    std::vector<State> m_stack{State()};
    int m_overflow = 0; // groups opened beyond the depth limit
    // True from an opening brace until the first text byte or control, so an unknown word right
    // after {\* can be recognised as an ignorable destination.
    bool m_groupStart = false;
    bool m_ignorable = false; // \* was just read
    int m_skipCount = 0;      // characters to skip after \uN
    // Stays at 1252, the \ansi page, until \ansicpg, \mac, \pc or \pca changes it.
    int m_documentCodePage = 1252;
    // The font number of \deffN; a CharState font of -1 resolves to it.
    int m_defaultFont = 0;
    // The last formats made, for the state they were made for.
    mutable std::optional<std::pair<CharState, QTextCharFormat>> m_charCache;
    mutable std::optional<std::pair<ParaState, QTextBlockFormat>> m_blockCache;

    QByteArray m_bytes; // text bytes still to decode
    QString m_text;     // text still to insert, all in one formatting
    // The formatting in which all of m_text was added; the run is inserted with it.
    CharState m_textState;
    // Whether the current paragraph has inserted any text; an empty paragraph takes the formatting
    // of its paragraph mark.
    bool m_paragraphHasText = false;
    // True when the last insertion was a paragraph break, so finish can drop the empty block that
    // break opened.
    bool m_endedWithPar = false;
    // Starts at 1 because an empty document already holds one block.
    qsizetype m_paragraphs = 1;
    // Counts the UTF-16 units inserted, checked against MaxCharacters.
    qsizetype m_characters = 0;

    QHash<int, Font> m_fonts;
    // The number (\fN) of the font-table entry being read.
    int m_fontId = 0;
    // The entry being read; it is stored at its semicolon.
    Font m_font;
    // Index 0 is the first entry, normally the empty, automatic one.
    QList<QColor> m_colours;
    // -1 means the component was not given in the current entry.
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    // The list table: the number formats of each list's levels, by \listid,
    // and the list of each override, by \ls.
    QHash<qint64, QList<int>> m_listLevels;
    qint64 m_listId = 0;
    // One number format per level of the list being read, in \listlevel order.
    QList<int> m_levels;
    QHash<int, qint64> m_overrides;
    qint64 m_overrideListId = 0;
    int m_overrideNumber = 0;
    // The QTextListFormat style a \pn group gives; it is applied when the group closes.
    int m_pendingOldList = 0;

    // The lists of the document so far.
    QHash<qint64, QTextList*> m_lists;
    // The list of the last \pn paragraph; the next paragraph of the same style continues it.
    QTextList* m_oldList = nullptr;
};

// Decodes the whole pending run in one call, so a double-byte character written as two \'hh
// escapes decodes as one character. Runs in any other destination are dropped.
void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString text = Rtf::decode(m_bytes, codePage());
    m_bytes.clear();
    switch (top().destination) {
    case Destination::Text:
        addText(text);
        break;
    case Destination::FontTable:
        fontTableText(text);
        break;
    case Destination::ColorTable:
        colourTableText(text);
        break;
    default:
        break;
    }
}

// Runs merge while the formatting stays the same. A change flushes the old run first, so every
// inserted run carries a single CharState.
void Reader::addText(const QString& text)
{
    if (top().ch.hidden || text.isEmpty())
        return;
    if (!m_text.isEmpty() && !(m_textState == top().ch))
        flush();
    if (m_text.isEmpty())
        m_textState = top().ch;
    m_text += text;
}

void Reader::flush()
{
    if (m_text.isEmpty())
        return;
    // Lone surrogates would stand for no character.
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c.isHighSurrogate() && i + 1 < m_text.size() && m_text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            m_text[i] = QChar(QChar::ReplacementCharacter);
    }
    // Counted here; the next tooLarge check enforces the limit.
    m_characters += m_text.size();
    m_cursor.insertText(m_text, charFormat(m_textState));
    m_text.clear();
    m_paragraphHasText = true;
    m_endedWithPar = false;
}

// Inside the font table, the entry's own \fcharset or \cpg decides. Elsewhere the current font's
// page decides, or else the document's page.
int Reader::codePage() const
{
    const auto font = m_fonts.constFind(top().ch.font < 0 ? m_defaultFont : top().ch.font);
    if (top().destination == Destination::FontTable)
        return m_font.codePage ? m_font.codePage : m_documentCodePage;
    if (font != m_fonts.constEnd() && font->codePage)
        return font->codePage;
    return m_documentCodePage;
}

QTextCharFormat Reader::charFormat(const CharState& ch) const
{
    // Runs and paragraphs mostly repeat the formatting before them: the
    // format is made again only when it differs (or a table changed).
    if (m_charCache && m_charCache->first == ch)
        return m_charCache->second;
    QTextCharFormat format;
    const auto font = m_fonts.constFind(ch.font < 0 ? m_defaultFont : ch.font);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    // \fs24 gives 12 points.
    format.setFontPointSize(ch.halfPoints / 2.0);
    format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(ch.italic);
    format.setFontUnderline(ch.underline);
    format.setFontStrikeOut(ch.strike);
    // Index 0, an index past the table and an empty entry all leave the colour unset, so the
    // default colour shows.
    if (ch.colour > 0 && ch.colour < m_colours.size() && m_colours[ch.colour].isValid())
        format.setForeground(m_colours[ch.colour]);
    if (ch.background > 0 && ch.background < m_colours.size() && m_colours[ch.background].isValid())
        format.setBackground(m_colours[ch.background]);
    if (ch.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (ch.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    m_charCache.emplace(ch, format);
    return format;
}

QTextBlockFormat Reader::blockFormat() const
{
    const ParaState& para = top().para;
    if (m_blockCache && m_blockCache->first == para)
        return m_blockCache->second;
    // A paragraph is in a list through \ls or through a \pn style.
    const bool inList = para.listOverride > 0 || para.oldListStyle != 0;
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    // A list brings its own indent.
    if (!inList) {
        // Twips to pixels: \li720 gives 48 pixels.
        format.setLeftMargin(para.leftIndent / kTwipsPerPixel);
        format.setTextIndent(para.firstIndent / kTwipsPerPixel);
    }
    format.setRightMargin(para.rightIndent / kTwipsPerPixel);
    format.setTopMargin(para.spaceBefore / kTwipsPerPixel);
    format.setBottomMargin(para.spaceAfter / kTwipsPerPixel);
    m_blockCache.emplace(para, format);
    return format;
}

namespace {

// Adding a block to a list costs the list's length (Qt marks every item for
// renumbering), so one list of n paragraphs costs n squared. A bulleted list,
// which shows no numbers, is kept as lists of at most this many paragraphs
// with one format: it looks the same and reads in linear time.
constexpr int kBulletedListRun = 128;

// Only bullet styles are split: a numbered list cut into runs would restart its numbers at each
// run.
bool bulleted(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Adds `block` to `list`, or starts a list of the same format at it when a
// bulleted list has reached its run; answers the list that holds it.
QTextList* addToList(QTextList* list, QTextCursor& cursor, const QTextBlock& block)
{
    // createList turns the cursor's block into the first item of a new list with the same format.
    if (bulleted(list->format().style()) && list->count() >= kBulletedListRun)
        return cursor.createList(list->format());
    list->add(block);
    return list;
}

} // namespace

// Gives the paragraph its block format and puts it into the list named by its \ls and \ilvl, or by
// its \pn style. A paragraph outside any list ends only the \pn list, so a later item with the
// same \ls and level still joins its earlier QTextList and continues its numbering.
void Reader::applyParagraph(QTextBlock block)
{
    QTextCursor cursor(block);
    cursor.setBlockFormat(blockFormat());
    const ParaState& para = top().para;
    if (para.listOverride > 0) {
        m_oldList = nullptr;
        // \ls2\ilvl1 gives 2 * 16 + 1 = 33.
        const qint64 key = qint64(para.listOverride) * 16 + para.listLevel;
        // An item ends the deeper levels of its list: the next item of a deeper
        // level starts a list of its own (numbered from 1 again).
        for (int deeper = para.listLevel + 1; deeper <= 8; ++deeper)
            m_lists.remove(qint64(para.listOverride) * 16 + deeper);
        QTextList*& list = m_lists[key];
        if (!list) {
            // The plain bullet is used when the override or the level was never defined in the
            // list table.
            int nfc = 23;
            const auto listId = m_overrides.constFind(para.listOverride);
            if (listId != m_overrides.constEnd()) {
                const QList<int> levels = m_listLevels.value(*listId);
                if (para.listLevel < levels.size())
                    nfc = levels[para.listLevel];
            }
            QTextListFormat format;
            format.setStyle(styleOfNumberFormat(nfc));
            // Qt indents lists by level, so level 0 gets one step.
            format.setIndent(para.listLevel + 1);
            // createList also adds this block as the list's first item.
            list = cursor.createList(format);
        } else {
            list = addToList(list, cursor, block);
        }
    } else if (para.oldListStyle != 0) {
        // A \pn paragraph of a different style starts a new list instead of joining the previous
        // one.
        if (m_oldList && m_oldList->format().style() == para.oldListStyle) {
            m_oldList = addToList(m_oldList, cursor, block);
        } else {
            QTextListFormat format;
            format.setStyle(static_cast<QTextListFormat::Style>(para.oldListStyle));
            m_oldList = cursor.createList(format);
        }
    } else {
        m_oldList = nullptr;
    }
}

// Ends the current paragraph at \par, \sect, \page, \row or an escaped line break. Pending text is
// inserted, the paragraph gets its format and list, and a new block starts in the current
// character formatting.
void Reader::endParagraph()
{
    flushBytes();
    flush();
    // Past a limit no block is added; readRtf stops at its next check.
    if (tooLarge())
        return;
    applyParagraph(m_cursor.block());
    // An empty paragraph keeps the formatting of its paragraph mark.
    if (!m_paragraphHasText)
        m_cursor.setBlockCharFormat(charFormat(top().ch));
    // The new block gets an empty block format; its real format is applied when it ends.
    m_cursor.insertBlock(QTextBlockFormat(), charFormat(top().ch));
    // The new block must not inherit a list.
    if (m_cursor.currentList())
        m_cursor.currentList()->remove(m_cursor.block());
    ++m_paragraphs;
    m_paragraphHasText = false;
    m_endedWithPar = true;
}

// Runs once after the loop, including after a stop at a limit or on truncated input.
void Reader::finish()
{
    flushBytes();
    flush();
    QTextBlock last = m_document->lastBlock();
    // The paragraph mark that ends the last paragraph opens no paragraph of its own.
    if (m_endedWithPar && m_document->blockCount() > 1 && last.length() == 1) {
        // Selecting back over the separator before the empty block removes that block, which
        // leaves the previous paragraph last with its format already applied.
        QTextCursor cursor(last);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return;
    }
    // The last paragraph had no \par, so its format and list are set only here.
    applyParagraph(last);
}

// Each semicolon ends one entry. The first entry for a font number wins and later duplicates are
// dropped; names are capped at 256 characters.
void Reader::fontTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(';')) {
            m_font.name = m_font.name.trimmed();
            if (!m_fonts.contains(m_fontId))
                m_fonts.insert(m_fontId, m_font);
            // A new font can change the format of a CharState that is already cached.
            m_charCache.reset();
            m_font = Font();
        } else if (m_font.name.size() < 256) {
            m_font.name += c;
        }
    }
}

// Only semicolons matter here; the colour components come from \red, \green and \blue. An entry
// with no component becomes an invalid QColor, which charFormat treats as automatic. A missing
// component counts as 0, so \red255; gives (255, 0, 0).
void Reader::colourTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(';'))
            continue;
        m_charCache.reset();
        if (m_red < 0 && m_green < 0 && m_blue < 0)
            m_colours << QColor();
        else
            m_colours << QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0));
        m_red = m_green = m_blue = -1;
    }
}

void Reader::openGroup()
{
    flushBytes();
    m_skipCount = 0;
    // Past MaxGroupDepth only the count grows: deeper groups go on with the deepest state, and
    // their closing braces pop nothing.
    if (m_stack.size() >= static_cast<std::size_t>(Rtf::MaxGroupDepth)) {
        ++m_overflow;
    } else {
        State state = top();
        m_stack.push_back(state);
    }
    m_groupStart = true;
    m_ignorable = false;
}

void Reader::closeGroup()
{
    flushBytes();
    m_skipCount = 0;
    m_groupStart = false;
    m_ignorable = false;
    // Closing braces are first matched against the groups that were only counted.
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // The document's own state is never popped.
    if (m_stack.size() <= 1)
        return;
    const Destination closed = top().destination;
    if (closed == Destination::FontTable && !m_font.name.trimmed().isEmpty()) {
        // An entry whose name lacks the closing semicolon.
        fontTableText(QStringLiteral(";"));
    }
    m_stack.pop_back();
    // After the pop, top() is the enclosing group. It tells whether the closed group was the entry
    // itself or a group nested inside it.
    switch (closed) {
    case Destination::List:
        // Levels are stored under the list's \listid only when the \list group itself closes into
        // the list table.
        if (top().destination == Destination::ListTable) {
            m_listLevels.insert(m_listId, m_levels);
            m_levels.clear();
            m_listId = 0;
        }
        break;
    case Destination::ListOverride:
        // Only the override's own group ends it: a group nested in it (a
        // level's override, say) closes without forgetting what was read.
        if (top().destination == Destination::ListOverrideTable) {
            if (m_overrideNumber > 0)
                m_overrides.insert(m_overrideNumber, m_overrideListId);
            m_overrideNumber = 0;
            m_overrideListId = 0;
        }
        break;
    case Destination::OldList:
        // Groups nested inside \pn also have OldList as their destination. Only the close of the
        // \pn group itself sets the style, on the enclosing paragraph state.
        if (top().destination != Destination::OldList) {
            top().para.oldListStyle = m_pendingOldList;
        }
        break;
    default:
        break;
    }
}

void Reader::byte(char b)
{
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    m_groupStart = false;
    m_bytes += b;
}

// Flushes the pending bytes first, so the text keeps its order. The character then goes to the
// text or to the font name being read. Inside a list level whose format is still the plain bullet,
// it sets that level's shape instead. Anywhere else it is dropped.
void Reader::unicode(char16_t c)
{
    flushBytes();
    if (top().destination == Destination::ListLevel && !m_levels.isEmpty() &&
        m_levels.back() == 23) {
        // The bullet of a level's text gives its shape.
        if (c == 0x25E6)
            m_levels.back() = kCircleBullet;
        else if (c == 0x25AA || c == 0x25A0)
            m_levels.back() = kSquareBullet;
    } else if (top().destination == Destination::Text) {
        addText(QString(QChar(c)));
    } else if (top().destination == Destination::FontTable) {
        fontTableText(QString(QChar(c)));
    }
}

void Reader::controlSymbol(char symbol)
{
    // \* only marks the next control word as a possible ignorable destination, and it is not
    // counted as a fallback character.
    if (symbol == '*') {
        m_ignorable = true;
        return;
    }
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    m_groupStart = false;
    switch (symbol) {
    // Escaped braces and the escaped backslash are literal text bytes.
    case '\\':
    case '{':
    case '}':
        byte(symbol);
        break;
    // \~ is a non-breaking space, \- an optional hyphen and \_ a non-breaking hyphen.
    case '~':
        unicode(0x00A0);
        break;
    case '-':
        unicode(0x00AD);
        break;
    case '_':
        unicode(0x2011);
        break;
    case '\t':
        unicode(u'\t');
        break;
    // A backslash before a line break acts as \par.
    case '\n':
    case '\r':
        if (top().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

// Acts on one control word. It may open a destination, feed a table, change a document setting,
// insert a break or special character, or change the character or paragraph formatting of the
// current group's state.
void Reader::controlWord(Word word, bool hasParameter, qint64 parameter)
{
    // Pending bytes are decoded before this word can change their code page, font or destination.
    flushBytes();
    const bool ignorable = m_ignorable;
    const bool groupStart = m_groupStart;
    m_ignorable = false;
    m_groupStart = false;
    State& state = top();
    // A general clamp for words whose range is not set separately, such as \f and \deff.
    const int value = clampInt(parameter, -kMaxTwips * 100, kMaxTwips * 100);
    // A toggle with no parameter, or with a non-zero one, turns the property on: \b and \b1 set
    // bold, \b0 clears it.
    const bool on = !hasParameter || parameter != 0;

    // Characters after \uN still to skip: a control word counts as one.
    if (m_skipCount > 0 && word != Word::u) {
        --m_skipCount;
        return;
    }
    // Inside a skipped group even destination words are ignored, so its nested groups stay
    // skipped.
    if (state.destination == Destination::Skip)
        return;

    // Destinations.
    if (word == Word::fonttbl) {
        state.destination = Destination::FontTable;
        return;
    }
    if (word == Word::colortbl) {
        state.destination = Destination::ColorTable;
        return;
    }
    if (word == Word::listtable) {
        state.destination = Destination::ListTable;
        return;
    }
    // \list and \listlevel open their destinations only inside their parent tables; stray ones
    // fall through to the checks below.
    if (word == Word::list && state.destination == Destination::ListTable) {
        state.destination = Destination::List;
        m_levels.clear();
        m_listId = 0;
        return;
    }
    if (word == Word::listlevel && state.destination == Destination::List) {
        state.destination = Destination::ListLevel;
        // Each level starts as the plain bullet (23) until \levelnfc or the level's text says
        // otherwise.
        m_levels << 23;
        return;
    }
    if (word == Word::listoverridetable) {
        state.destination = Destination::ListOverrideTable;
        return;
    }
    if (word == Word::listoverride && state.destination == Destination::ListOverrideTable) {
        state.destination = Destination::ListOverride;
        return;
    }
    if (word == Word::pn && state.destination == Destination::Text) {
        state.destination = Destination::OldList;
        m_pendingOldList = QTextListFormat::ListDisc;
        return;
    }
    // The known destinations above are read even when written with \*. Only a word right after {\*
    // that none of them claims skips its group; a \* anywhere else has no effect.
    if (word == Word::SkippedDestination || (ignorable && groupStart)) {
        state.destination = Destination::Skip;
        return;
    }

    // Unicode, in the text and in the font table alike.
    if (word == Word::uc) {
        state.unicodeSkip = clampInt(parameter, 0, 8);
        return;
    }
    if (word == Word::u) {
        qint64 code = parameter;
        if (code < 0)
            code += 65536;
        // Values above 0xFFFF insert nothing, but their fallback characters are still skipped.
        if (code >= 0 && code <= 0xFFFF)
            unicode(static_cast<char16_t>(code));
        m_skipCount = state.unicodeSkip;
        return;
    }

    switch (state.destination) {
    case Destination::FontTable:
        if (word == Word::f)
            m_fontId = value;
        else if (word == Word::fcharset)
            m_font.codePage = Rtf::codePageOfCharset(value);
        else if (word == Word::cpg && value > 0)
            m_font.codePage = value;
        return;
    case Destination::ColorTable:
        if (word == Word::red)
            m_red = clampInt(parameter, 0, 255);
        else if (word == Word::green)
            m_green = clampInt(parameter, 0, 255);
        else if (word == Word::blue)
            m_blue = clampInt(parameter, 0, 255);
        return;
    case Destination::List:
        if (word == Word::listid)
            m_listId = parameter;
        return;
    case Destination::ListLevel:
        if ((word == Word::levelnfc || word == Word::levelnfcn) && !m_levels.isEmpty()) {
            const int nfc = clampInt(parameter, 0, 255);
            // A bullet's shape read from its text before its format stays.
            if (nfc != 23 || m_levels.back() < 256)
                m_levels.back() = nfc;
        }
        return;
    case Destination::ListOverride:
        if (word == Word::listid)
            m_overrideListId = parameter;
        else if (word == Word::ls)
            m_overrideNumber = clampInt(parameter, 0, kMaxTwips);
        return;
    case Destination::OldList:
        // \pnlvlbody is read as decimal numbering.
        if (word == Word::pnlvlblt)
            m_pendingOldList = QTextListFormat::ListDisc;
        else if (word == Word::pndec || word == Word::pnlvlbody)
            m_pendingOldList = QTextListFormat::ListDecimal;
        else if (word == Word::pnlcltr)
            m_pendingOldList = QTextListFormat::ListLowerAlpha;
        else if (word == Word::pnucltr)
            m_pendingOldList = QTextListFormat::ListUpperAlpha;
        else if (word == Word::pnlcrm)
            m_pendingOldList = QTextListFormat::ListLowerRoman;
        else if (word == Word::pnucrm)
            m_pendingOldList = QTextListFormat::ListUpperRoman;
        return;
    // Inside these tables all other words are passed over.
    case Destination::ListTable:
    case Destination::ListOverrideTable:
    case Destination::Skip:
        return;
    case Destination::Text:
        break;
    }

    // Document settings.
    if (word == Word::ansi) {
        m_documentCodePage = 1252;
    } else if (word == Word::mac) {
        m_documentCodePage = 10000;
    } else if (word == Word::pc) {
        m_documentCodePage = 437;
    } else if (word == Word::pca) {
        m_documentCodePage = 850;
    } else if (word == Word::ansicpg) {
        // Page numbers outside 1 to 65535 leave the current page in place.
        if (parameter > 0 && parameter < 65536)
            m_documentCodePage = static_cast<int>(parameter);
    } else if (word == Word::deff) {
        m_defaultFont = value;
        // The default font changes what a CharState font of -1 formats to.
        m_charCache.reset();
    } else if (word == Word::deftab) {
        // The default tab stop, in twips (15 to a pixel of the screen).
        if (parameter >= 15 && parameter <= 14400) {
            QTextOption option = m_document->defaultTextOption();
            option.setTabStopDistance(static_cast<qreal>(parameter) / 15.0);
            m_document->setDefaultTextOption(option);
        }
    }
    // Breaks and special characters.
    else if (word == Word::par || word == Word::sect || word == Word::page || word == Word::row) {
        // Sections, pages and table rows all become plain paragraph breaks.
        endParagraph();
    } else if (word == Word::line) {
        unicode(QChar::LineSeparator);
    } else if (word == Word::tab || word == Word::cell || word == Word::nestcell) {
        unicode(u'\t');
    } else if (word == Word::emdash) {
        unicode(0x2014);
    } else if (word == Word::endash) {
        unicode(0x2013);
    } else if (word == Word::emspace) {
        unicode(0x2003);
    } else if (word == Word::enspace) {
        unicode(0x2002);
    } else if (word == Word::bullet) {
        unicode(0x2022);
    } else if (word == Word::lquote) {
        unicode(0x2018);
    } else if (word == Word::rquote) {
        unicode(0x2019);
    } else if (word == Word::ldblquote) {
        unicode(0x201C);
    } else if (word == Word::rdblquote) {
        unicode(0x201D);
    }
    // Character formatting.
    else if (word == Word::plain) {
        // \plain also resets the font to -1, the default font.
        state.ch = CharState();
    } else if (word == Word::b) {
        state.ch.bold = on;
    } else if (word == Word::i) {
        state.ch.italic = on;
    } else if (word == Word::ul || word == Word::uld || word == Word::uldash ||
               word == Word::uldashd || word == Word::uldashdd || word == Word::uldb ||
               word == Word::ulhwave || word == Word::ulth || word == Word::ulw ||
               word == Word::ulwave || word == Word::ulthd || word == Word::ulthdash) {
        state.ch.underline = on;
    } else if (word == Word::ulnone) {
        state.ch.underline = false;
    } else if (word == Word::strike || word == Word::striked) {
        state.ch.strike = on;
    } else if (word == Word::v) {
        state.ch.hidden = on;
    } else if (word == Word::f) {
        state.ch.font = value;
    } else if (word == Word::fs) {
        // \fs with no parameter, or with one of 0 or less, restores 12 points.
        state.ch.halfPoints = hasParameter && parameter > 0 ? clampInt(parameter, 1, kMaxHalfPoints)
                                                            : kDefaultHalfPoints;
    } else if (word == Word::cf) {
        // Indexes beyond the colour table are kept here and ignored when the format is made.
        state.ch.colour = clampInt(parameter, 0, 65535);
    } else if (word == Word::cb || word == Word::chcbpat || word == Word::highlight) {
        state.ch.background = clampInt(parameter, 0, 65535);
    } else if (word == Word::super || word == Word::up) {
        state.ch.vertical = on ? 1 : 0;
    } else if (word == Word::sub || word == Word::dn) {
        state.ch.vertical = on ? -1 : 0;
    } else if (word == Word::nosupersub) {
        state.ch.vertical = 0;
    }
    // Paragraph formatting.
    else if (word == Word::pard) {
        state.para = ParaState();
    } else if (word == Word::ql) {
        state.para.alignment = Qt::AlignLeft;
    } else if (word == Word::qc) {
        state.para.alignment = Qt::AlignHCenter;
    } else if (word == Word::qr) {
        state.para.alignment = Qt::AlignRight;
    } else if (word == Word::qj || word == Word::qd) {
        state.para.alignment = Qt::AlignJustify;
    } else if (word == Word::li || word == Word::lin) {
        state.para.leftIndent = clampInt(parameter, -kMaxTwips, kMaxTwips);
    } else if (word == Word::ri || word == Word::rin) {
        state.para.rightIndent = clampInt(parameter, 0, kMaxTwips);
    } else if (word == Word::fi) {
        state.para.firstIndent = clampInt(parameter, -kMaxTwips, kMaxTwips);
    } else if (word == Word::sb) {
        state.para.spaceBefore = clampInt(parameter, 0, kMaxTwips);
    } else if (word == Word::sa) {
        state.para.spaceAfter = clampInt(parameter, 0, kMaxTwips);
    } else if (word == Word::ls) {
        // \ls clears any \pn style, so the list-table list takes the paragraph.
        state.para.listOverride = clampInt(parameter, 0, kMaxTwips);
        state.para.oldListStyle = 0;
    } else if (word == Word::ilvl) {
        // Levels above 8 are clamped to 8, the deepest level applyParagraph's loop over deeper
        // levels covers.
        state.para.listLevel = clampInt(parameter, 0, 8);
    }
}

// Scans the input once, byte by byte. Control words are parsed here and handed on as Word values
// with a bounded parameter. Reading stops at the document's closing brace, at the end of the data
// or at a limit.
bool Reader::readRtf(const QByteArray& data, QString* error, const Rtf::Progress& progress)
{
    const char* p = data.constData();
    const qsizetype n = data.size();
    qsizetype i = 0;
    bool started = false;
    constexpr qsizetype kProgressStep = 256 * 1024;
    // Without a callback the threshold lies past the end and is never reached.
    qsizetype nextProgress = progress ? kProgressStep : n + 1;
    // One edit block for the whole document: the layout follows once at the
    // end, not at every insertion.
    m_cursor.beginEditBlock();
    while (i < n) {
        if (tooLarge())
            break;
        if (i >= nextProgress) {
            progress(i, n);
            nextProgress = i + kProgressStep;
        }
        const char c = p[i];
        if (c == '{') {
            ++i;
            // The first brace opens the document's own group, which the bottom state holds, so it
            // pushes nothing.
            if (started) {
                openGroup();
            } else {
                started = true;
            }
            continue;
        }
        if (c == '}') {
            ++i;
            // Anything after the document's closing brace is ignored.
            if (m_stack.size() <= 1 && m_overflow == 0)
                break; // the end of the document
            closeGroup();
            continue;
        }
        // Raw line breaks are not text in RTF.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            ++i;
            if (c == '\t') {
                controlSymbol('\t');
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                if (top().destination == Destination::Text || m_skipCount > 0 ||
                    top().destination == Destination::FontTable ||
                    top().destination == Destination::ColorTable)
                    byte(c);
            }
            continue;
        }
        // A control word or symbol.
        ++i;
        // A backslash as the last byte ends the input.
        if (i >= n)
            break;
        const char next = p[i];
        if (!isLetter(next)) {
            ++i;
            if (next == '\'') {
                // \'hh: a byte of the code page.
                if (i + 1 < n && hexValue(p[i]) >= 0 && hexValue(p[i + 1]) >= 0) {
                    const int b = hexValue(p[i]) * 16 + hexValue(p[i + 1]);
                    i += 2;
                    // A \'hh byte is text, so it ends the group start even when it is skipped as a
                    // fallback character.
                    m_groupStart = false;
                    byte(static_cast<char>(b));
                } else {
                    // A malformed \'hh skips at most the two characters after the quote.
                    i = std::min(i + 2, n);
                }
            } else {
                controlSymbol(next);
            }
            continue;
        }
        const qsizetype wordStart = i;
        while (i < n && isLetter(p[i]) && i - wordStart < kMaxWordLength)
            ++i;
        // At most 32 letters are looked up, and every word in the table is shorter than that, so a
        // longer word resolves to Other.
        const Word word = lookUpWord(p + wordStart, i - wordStart);
        // Letters past the limit belong to no word anyone writes.
        while (i < n && isLetter(p[i]))
            ++i;
        bool negative = false;
        bool hasParameter = false;
        qint64 parameter = 0;
        // A minus counts only before a digit: \li- is a word without a parameter.
        if (i < n && p[i] == '-' && i + 1 < n && isDigit(p[i + 1])) {
            negative = true;
            ++i;
        }
        int digits = 0;
        while (i < n && isDigit(p[i])) {
            // Digits past the tenth are consumed but not added: \fs123456789012 keeps 1234567890,
            // which is then clamped to 1,000,000,000.
            if (digits < kMaxParameterDigits)
                parameter = parameter * 10 + (p[i] - '0');
            ++digits;
            ++i;
            hasParameter = true;
        }
        parameter = std::min(parameter, kMaxParameter);
        if (negative)
            parameter = -parameter;
        // One space ends the word and belongs to it rather than to the text.
        if (i < n && p[i] == ' ')
            ++i;
        if (word == Word::bin && hasParameter && parameter > 0) {
            // Binary data: skipped whole, and it counts as one character.
            i += std::min<qint64>(parameter, n - i);
            if (m_skipCount > 0)
                --m_skipCount;
            continue;
        }
        // Words before the document's first brace are ignored.
        if (started)
            controlWord(word, hasParameter, parameter);
    }
    // finish runs even after a limit is hit; the document is then cleared below.
    finish();
    m_cursor.endEditBlock();
    if (tooLarge()) {
        if (error)
            *error = QStringLiteral("The document is too large.");
        // A refused document is left empty rather than partly read.
        m_document->clear();
        return false;
    }
    return true;
}

// Plain text: one paragraph a line (CR LF, LF or CR), in UTF-8 when it is
// valid UTF-8 and in code page 1252 otherwise.
bool readPlainText(const QByteArray& data, QTextDocument* document, QString* error)
{
    // A NUL byte in the first 8 KiB marks binary data; the document stays as read cleared it.
    if (data.left(8192).contains('\0')) {
        if (error)
            *error = QStringLiteral("The file is neither rich text nor plain text.");
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    // Any invalid UTF-8 makes the whole input decode as 1252, which turns each byte into one
    // character.
    if (utf8.hasError())
        text = Rtf::decode(data, 1252);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced first, so it counts as one break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A final line break ends the last line and opens no empty paragraph.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The paragraph count is the number of line breaks plus one: "a\nb" is two paragraphs.
    if (text.count(QLatin1Char('\n')) + 1 > Rtf::MaxParagraphs ||
        text.size() > Rtf::MaxCharacters) {
        if (error)
            *error = QStringLiteral("The document is too large.");
        return false;
    }
    document->setPlainText(text);
    return true;
}

} // namespace

bool Rtf::isRtf(const QByteArray& data)
{
    // A UTF-8 byte-order mark is passed over, then any blanks.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    // mid returns fewer bytes for short data, so input shorter than five bytes is never RTF.
    return data.mid(i, 5) == "{\\rtf";
}

bool Rtf::read(const QByteArray& data, QTextDocument* document, QString* error,
               const Progress& progress)
{
    // Cleared first, so every refusal leaves an empty document.
    document->clear();
    if (data.size() > MaxInputBytes) {
        if (error)
            *error = QStringLiteral("The file is too large.");
        return false;
    }
    const bool undo = document->isUndoRedoEnabled();
    // Loading is not recorded as an undo step; the caller's setting is restored afterwards.
    document->setUndoRedoEnabled(false);
    bool ok = false;
    if (isRtf(data)) {
        // isRtf found this brace after at most a byte-order mark and blanks, and reading starts at
        // it.
        qsizetype start = data.indexOf('{');
        Reader reader(document);
        ok = reader.readRtf(data.mid(start), error, progress);
    } else {
        ok = readPlainText(data, document, error);
    }
    document->setUndoRedoEnabled(undo);
    // A freshly read document counts as unmodified, and so does a refused one.
    document->setModified(false);
    return ok;
}

bool Rtf::readFile(const QString& path, QTextDocument* document, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Refused without reading when the size is already known to be too large.
    if (file.size() > MaxInputBytes) {
        if (error)
            *error = QStringLiteral("The file is too large.");
        return false;
    }
    // One byte past the limit is read, so a file whose size was unknown, or which grew, is still
    // refused by read.
    return read(file.read(MaxInputBytes + 1), document, error);
}
