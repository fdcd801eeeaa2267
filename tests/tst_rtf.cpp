// The RTF reader and writer: round trips of our own documents, files as other
// writers write them, and input that is malformed, truncated or hostile.
#include "app/rtf/Rtf.h"
#include "app/rtf/RtfSummary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

using Rtf::Run;

// Lets QTest columns and QFETCH carry a whole list of runs, as otherWriters_data and otherWriters
// do with their "runs" column.
Q_DECLARE_METATYPE(QList<Run>)

namespace {

// Builds an expected run from a compact spec. Each letter in flags switches on one attribute: b
// bold, i italic, u underline, s strike. The letters can come in any order, so "bius" sets all
// four. An empty colour leaves the run's colour empty.
Run run(const QString& text, const QString& font, double size, const QString& flags = {},
        const QString& colour = {})
{
    Run r;
    r.text = text;
    r.font = font;
    r.sizePt = size;
    r.bold = flags.contains(QLatin1Char('b'));
    r.italic = flags.contains(QLatin1Char('i'));
    r.underline = flags.contains(QLatin1Char('u'));
    r.strike = flags.contains(QLatin1Char('s'));
    r.colour = colour;
    return r;
}

// Turns a run back into a character format for insertion. The font goes in as the only family. A
// foreground is set only when the run names a colour, so an uncoloured run keeps the document's
// default colour and reads back with an empty colour.
QTextCharFormat format(const Run& r)
{
    QTextCharFormat f;
    f.setFontFamilies({r.font});
    f.setFontPointSize(r.sizePt);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (!r.colour.isEmpty())
        f.setForeground(QColor(r.colour));
    return f;
}

// A document of paragraphs, each a list of runs with one alignment.
struct Para
{
    // The paragraph's runs in order; an empty list yields an empty paragraph, as in the "empty
    // paragraphs" row.
    QList<Run> runs;
    // Left unless a row sets another alignment; build applies it to the block before any run goes
    // in.
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Fills the document through a single cursor. The first paragraph reuses the document's initial
// empty block and each later one opens a new block. The alignment is set before the runs are
// inserted, so every run of a paragraph lands in a block that already has its alignment.
void build(QTextDocument& document, const QList<Para>& paragraphs)
{
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(paragraphs[i].alignment);
        cursor.setBlockFormat(block);
        for (const Run& r : paragraphs[i].runs)
            cursor.insertText(QString(r.text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                              format(r));
    }
}

// The text of each summarized paragraph, in document order, ready to compare with a row's expected
// list.
QStringList paragraphTexts(const Rtf::Summary& summary)
{
    QStringList texts;
    for (const Rtf::Paragraph& p : summary.paragraphs)
        texts << p.text;
    return texts;
}

// The align name of each paragraph, such as "center" or "justify", in the same order as
// paragraphTexts.
QStringList alignments(const Rtf::Summary& summary)
{
    QStringList names;
    for (const Rtf::Paragraph& p : summary.paragraphs)
        names << p.align;
    return names;
}

// The first run whose text contains `text`.
Run runWith(const Rtf::Summary& summary, const QString& text)
{
    for (const Run& r : summary.runs) {
        if (r.text.contains(text))
            return r;
    }
    // With no match a default run comes back, so the comparison in otherWriters fails and shows an
    // empty run rather than reading past the list.
    return Run();
}

} // namespace

// Each slot builds or loads a document, passes it through the reader or writer, and compares
// summaries, block lists or plain text. A slot ending in _data supplies the rows for the slot of
// the same name without it.
class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    // What we write reads back the same: text, runs and paragraphs.
    void roundTrip_data()
    {
        // Each row is a whole document given as paragraphs; build turns it into a QTextDocument.
        QTest::addColumn<QList<Para>>("paragraphs");
        const QString arial = QStringLiteral("Arial");
        // One paragraph covers each attribute alone, then all four together with a fractional size
        // and a colour. A format that leaks from one run into the next changes the runs summary.
        QTest::newRow("character formats") << QList<Para>{
            {{run("plain ", arial, 10), run("bold ", arial, 10, "b"),
              run("italic ", arial, 10, "i"), run("underlined ", arial, 10, "u"),
              run("struck", arial, 10, "s"), run(" all", "Courier New", 10.5, "bius", "#c0ffee")}}};
        // Sizes from 8 to 72 points and three fonts, each colour on its own run.
        QTest::newRow("fonts, sizes and colours") << QList<Para>{
            {{run("Times ", "Times New Roman", 24), run("red ", arial, 8, {}, "#ff0000"),
              run("blue", "DejaVu Sans", 72, "b", "#0000ff")}}};
        // One paragraph per alignment; summarize reports each paragraph's alignment by name.
        QTest::newRow("alignment and paragraphs")
            << QList<Para>{{{run("left", arial, 10)}, Qt::AlignLeft},
                           {{run("centre", arial, 10)}, Qt::AlignHCenter},
                           {{run("right", arial, 10)}, Qt::AlignRight},
                           {{run("justified", arial, 10)}, Qt::AlignJustify}};
        // Empty paragraphs around a filled one. Losing an empty block changes the paragraph list.
        QTest::newRow("empty paragraphs")
            << QList<Para>{{{}}, {{run("middle", arial, 10)}}, {{}}, {{}}};
        // A tab, a line break, braces, backslashes and a semicolon, all characters that RTF syntax
        // gives a meaning of their own.
        QTest::newRow("breaks, tabs and specials")
            << QList<Para>{{{run("a\tb\nc {braces} \\back\\slash; semi", arial, 10)}}};
        // Accents, curly quotes, the euro sign, Cyrillic, CJK, a character beyond the basic plane
        // (two UTF-16 units) and a no-break space.
        QTest::newRow("unicode") << QList<Para>{
            {{run(QStringLiteral("Caf\u00e9 \u201cq\u201d \u20ac \u0421\u0438\u043b\u0430 "
                                 "\u6f22\u5b57 \U0001F600 \u00a0nbsp"),
                  arial, 10)}}};
        // The font name has to survive in the font table even though its characters have no
        // single-byte form in that code page.
        QTest::newRow("font name outside code page 1252")
            << QList<Para>{{{run("x", QStringLiteral("\u30e1\u30a4\u30ea\u30aa"), 10)}}};
    }
    void roundTrip()
    {
        QFETCH(QList<Para>, paragraphs);
        QTextDocument original;
        build(original, paragraphs);
        const QByteArray rtf = Rtf::write(&original);
        // The writer's own output must pass the reader's format check.
        QVERIFY(Rtf::isRtf(rtf));
        // Plain 7-bit text, as the format asks.
        for (const char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);

        QTextDocument copy;
        QVERIFY(Rtf::read(rtf, &copy));
        const Rtf::Summary before = Rtf::summarize(&original);
        const Rtf::Summary after = Rtf::summarize(&copy);
        QCOMPARE(after.text, before.text);
        QCOMPARE(after.paragraphs, before.paragraphs);
        // Text first, then paragraphs, then runs, so a failure points at the coarsest difference.
        // The write after this checks that a second write of the copy is byte-identical.
        QCOMPARE(after.runs, before.runs);
        // And once more: writing what was read gives the same file.
        QCOMPARE(Rtf::write(&copy), rtf);
    }

    // A character outside the code page is written with its fallback as a byte
    // (readers without Unicode drop the text after a bare "?"), and the
    // default tab stop is written and read, so tab columns line up alike.
    void unicodeFallbackAndTabStop()
    {
        QTextDocument original;
        original.setPlainText(
            QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440"));
        QTextOption option = original.defaultTextOption();
        // A default tab stop of 48, which the writer must carry into the file.
        option.setTabStopDistance(48);
        original.setDefaultTextOption(option);
        const QByteArray rtf = Rtf::write(&original);
        // Worked through: т is U+0442, decimal 1090, and м is U+043C, decimal 1084. Each is
        // followed by \'3f, the question mark as a hex byte, so the check below finds no literal
        // '?' anywhere in the file.
        QVERIFY2(rtf.contains("\\u1090\\'3f, \\u1084\\'3f"), rtf.constData());
        QVERIFY(!rtf.contains('?'));
        // 48 is written as 720 twips, 15 twips per unit.
        QVERIFY2(rtf.contains("\\deftab720"), rtf.constData());

        QTextDocument copy;
        QVERIFY(Rtf::read(rtf, &copy));
        QCOMPARE(copy.toPlainText(), original.toPlainText());
        // The tab stop read back equals the one written.
        QCOMPARE(copy.defaultTextOption().tabStopDistance(), 48.0);
        // Reading into the same document replaces its tab stop. 1440 twips divided by the same 15
        // gives 96.
        QVERIFY(Rtf::read("{\\rtf1\\deftab1440 a\\tab b}", &copy));
        QCOMPARE(copy.defaultTextOption().tabStopDistance(), 96.0);
    }

    // An override with nested groups (a level's override) still names its
    // list: the numbered list stays numbered.
    void listOverrideWithNestedGroups()
    {
        // The override's \lfolevel group holds a nested \listlevel group. The \ls1 paragraphs must
        // still reach \listid7, whose level has \levelnfc0, and so be numbered decimally.
        const QByteArray rtf =
            "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0"
            "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid7}}"
            "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount1{\\lfolevel"
            "\\listoverridestartat{\\listlevel\\levelnfc0}}\\ls1}}"
            "\\pard\\ls1 first\\par\\pard\\ls1 second\\par}";
        QTextDocument document;
        QVERIFY(Rtf::read(rtf, &document));
        const QTextList* list = document.begin().textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        // Both paragraphs belong to the same list object, not to two lists of one item each.
        QCOMPARE(document.begin().next().textList(), list);
    }

    // A long list written elsewhere keeps every paragraph an item of its
    // style; a numbered one stays one list, numbered throughout.
    void longListsKeepEveryItem_data()
    {
        QTest::addColumn<int>("nfc");
        QTest::addColumn<int>("style");
        // The rows pair \levelnfc 23 with disc bullets and 0 with decimal numbers.
        QTest::newRow("bulleted") << 23 << int(QTextListFormat::ListDisc);
        QTest::newRow("numbered") << 0 << int(QTextListFormat::ListDecimal);
    }
    void longListsKeepEveryItem()
    {
        QFETCH(int, nfc);
        QFETCH(int, style);
        constexpr int items = 1000;
        // One list, id 1, with a single level of the row's number format, and override \ls1
        // pointing at it.
        QByteArray rtf = "{\\rtf1\\ansi{\\*\\listtable{\\list{\\listlevel\\levelnfc" +
                         QByteArray::number(nfc) +
                         "}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
        for (int i = 1; i <= items; ++i)
            rtf += "\\pard\\ls1 item " + QByteArray::number(i) + "\\par\n";
        // A closing paragraph with \pard and no \ls, which must fall outside every list (checked
        // at the end).
        rtf += "\\pard after\\par}";
        QTextDocument document;
        QVERIFY(Rtf::read(rtf, &document));
        int listed = 0;
        QSet<QTextList*> lists;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextList* list = block.textList();
            if (!list)
                continue;
            ++listed;
            lists.insert(list);
            QCOMPARE(int(list->format().style()), style);
        }
        // Exactly 1000 blocks are in a list, so no item was dropped and "after" was not pulled in.
        QCOMPARE(listed, items);
        if (style == QTextListFormat::ListDecimal) {
            // A numbered list must be one list, or its numbering would restart part-way.
            QCOMPARE(lists.size(), 1);
            // Block 999 is the last item. itemNumber counts from zero, so it must be 999, that is
            // items − 1, numbered straight through.
            QCOMPARE(document.findBlockByNumber(items - 1).textList()->itemNumber(
                         document.findBlockByNumber(items - 1)),
                     items - 1);
        }
        QVERIFY(!document.lastBlock().textList());
    }

    // Nested lists keep their nesting, each level its bullet shape or
    // numbering, through a save and a reopening; and the file says so to
    // other readers (levels of one list).
    void nestedListsRoundTrip()
    {
        QTextDocument original;
        QTextCursor cursor(&original);
        // Keyed by indent, so a later item can rejoin the list open at its depth.
        QHash<int, QTextList*> open; // the list being filled at each depth
        const auto item = [&cursor, &open](const QString& text, QTextListFormat::Style style,
                                           int indent, bool newList) {
            // A new block is opened unless the current one is empty and outside a list, so the
            // first item takes the document's initial block.
            if (!cursor.block().text().isEmpty() || cursor.block().textList())
                cursor.insertBlock();
            cursor.insertText(text);
            QTextListFormat format;
            format.setStyle(style);
            format.setIndent(indent);
            // A new list is made when asked for or when none is open at that depth; otherwise the
            // block joins the open list. So "front squat" continues the list of "squat", while "c
            // again" starts a fresh one and restarts its lettering.
            if (newList || !open.value(indent))
                open[indent] = cursor.createList(format);
            else
                open[indent]->add(cursor.block());
        };
        item("legs", QTextListFormat::ListDisc, 1, true);
        item("squat", QTextListFormat::ListCircle, 2, true);
        item("low bar", QTextListFormat::ListSquare, 3, true);
        item("front squat", QTextListFormat::ListCircle, 2, false);
        item("arms", QTextListFormat::ListDisc, 1, false);
        item("first", QTextListFormat::ListDecimal, 1, true);
        item("a", QTextListFormat::ListLowerAlpha, 2, true);
        item("b", QTextListFormat::ListLowerAlpha, 2, false);
        item("second", QTextListFormat::ListDecimal, 1, false);
        item("c again", QTextListFormat::ListLowerAlpha, 2, true);

        const QByteArray rtf = Rtf::write(&original);
        // The bullets are list 1, and "low bar" at indent 3 is level index 2. The numbers are list
        // 2, and their letters at indent 2 are level index 1. So depths are written as levels of
        // one list, not as separate lists.
        QVERIFY2(rtf.contains("\\ls1\\ilvl2"), rtf.constData());
        QVERIFY2(rtf.contains("\\ls2\\ilvl1"), rtf.constData());
        QTextDocument copy;
        QVERIFY(Rtf::read(rtf, &copy));
        // Per paragraph: text, style, depth, and its item number in its list.
        const auto shape = [](const QTextDocument& document) {
            QStringList lines;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QTextList* list = block.textList();
                lines << QStringLiteral("%1 %2 %3 %4")
                             .arg(block.text())
                             .arg(list ? int(list->format().style()) : 0)
                             .arg(list ? list->format().indent() : 0)
                             .arg(list ? list->itemNumber(block) : -1);
            }
            return lines;
        };
        QCOMPARE(shape(copy), shape(original));
        // Reading and writing again gives the same bytes, so nothing drifts between saves.
        QCOMPARE(Rtf::write(&copy), rtf);
    }

    void listsRoundTrip()
    {
        QTextDocument original;
        QTextCursor cursor(&original);
        cursor.insertText(QStringLiteral("Plan"));
        cursor.insertBlock();
        // Turns the current block into a disc list; "Press" inherits it through the plain
        // insertBlock that follows.
        cursor.createList(QTextListFormat::ListDisc);
        cursor.insertText(QStringLiteral("Squat"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Press"));
        // A block with an empty format leaves the list, so "Eat" starts outside it until
        // createList makes the numbered list.
        cursor.insertBlock(QTextBlockFormat());
        cursor.createList(QTextListFormat::ListDecimal);
        cursor.insertText(QStringLiteral("Eat"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Sleep"));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("End"));

        QTextDocument copy;
        QVERIFY(Rtf::read(Rtf::write(&original), &copy));
        QCOMPARE(paragraphTexts(Rtf::summarize(&copy)),
                 QStringList({"Plan", "Squat", "Press", "Eat", "Sleep", "End"}));
        // Expected style per block in the copy, 0 for a block outside any list.
        const QList<int> styles = {0,
                                   QTextListFormat::ListDisc,
                                   QTextListFormat::ListDisc,
                                   QTextListFormat::ListDecimal,
                                   QTextListFormat::ListDecimal,
                                   0};
        int i = 0;
        for (QTextBlock block = copy.begin(); block.isValid(); block = block.next(), ++i) {
            QTextList* list = block.textList();
            QCOMPARE(list ? int(list->format().style()) : 0, styles[i]);
        }
        // Block 4 is "Sleep", the second item of the decimal list, so its marker must read "2.".
        QCOMPARE(copy.findBlockByNumber(4).textList()->itemText(copy.findBlockByNumber(4)),
                 QStringLiteral("2."));
    }

    // Files as other word processors write them, made by us after their style.
    void otherWriters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("aligns");
        QTest::addColumn<QList<Run>>("runs");
        QTest::addColumn<QList<int>>("listStyles");

        const int disc = QTextListFormat::ListDisc;
        const int decimal = QTextListFormat::ListDecimal;
        // Each row names a file under data/rtf, the expected paragraph texts and alignments, runs
        // to find by text, and the list style of each block.
        QTest::newRow("rich-text editor, old lists")
            << "wordpad.rtf"
            << QStringList{"Monday",
                           "Squats felt heavy, legs and back.",
                           "Red and right",
                           "Blue\ttab\nnew line",
                           "Bench",
                           "Rows",
                           QStringLiteral("Caf\u00e9 \u201cquoted\u201d")}
            << QStringList{"center", "left", "right", "justify", "left", "left", "left"}
            << QList<Run>{run("Monday", "Arial", 14, "b"),
                          run("heavy", "Arial", 10, "i"),
                          run("legs", "Arial", 10, "u"),
                          run("back", "Arial", 10, "s"),
                          run("Red and right", "Times New Roman", 12, {}, "#ff0000"),
                          run("Blue\ttab\nnew line", "Times New Roman", 12, {}, "#0000ff")}
            << QList<int>{0, 0, 0, 0, disc, disc, 0};
        QTest::newRow("word processor, list table, fields, pictures, headers")
            << "word.rtf"
            << QStringList{"Week 3",
                           QStringLiteral("Deadlift personal best at 140\u00a0kg\u2014felt great."),
                           "Warm-up",
                           "Stretch 1",
                           "Eat",
                           QStringLiteral("\u0421\u0438\u043b\u0430 \U0001F600")}
            << QStringList{"center", "left", "left", "left", "left", "right"}
            << QList<Run>{run("Week 3", "Arial", 16, "b", "#0000ff"),
                          run("personal best", "Verdana", 10, "i", "#ff0000"),
                          run("great", "Verdana", 10, "u"),
                          run(QStringLiteral("\u0421\u0438\u043b\u0430 \U0001F600"),
                              "Times New Roman", 12, "s", "#008000")}
            << QList<int>{0, 0, disc, disc, decimal, 0};
        QTest::newRow("office suite")
            << "libreoffice.rtf"
            << QStringList{"Leg day",
                           QStringLiteral("Squats 5\u00d75, front squats and lunges (skipped). "
                                          "Knee fine\u529b\u529b"),
                           "Note: stretch\nafter"}
            << QStringList{"center", "left", "justify"}
            << QList<Run>{run("Leg day", "Liberation Sans", 18, "b", "#000080"),
                          run("front squats", "Liberation Serif", 12, "i", "#c9211e"),
                          run("lunges", "Liberation Serif", 12, "s"),
                          run("Knee", "Liberation Serif", 12, "u")}
            << QList<int>{0, 0, 0};
        // Only text and alignment are checked here; an empty runs list skips the run checks.
        QTest::newRow("code pages of the document and of fonts")
            << "codepages.rtf"
            << QStringList{QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"),
                           QStringLiteral("\u0160\u010d \u00e9")}
            << QStringList{"left", "left"} << QList<Run>{} << QList<int>{0, 0};
        // What the diary wizard writes: plain text despite the extension.
        QTest::newRow("plain text")
            << "plaintext.rtf"
            << QStringList{"Liftwise diary created 05/01/2026", "",
                           "You can use your diary for anything you want like to document how "
                           "you feel, what you eat, or whatever.",
                           " "}
            << QStringList{"left", "left", "left", "left"} << QList<Run>{}
            << QList<int>{0, 0, 0, 0};
    }
    void otherWriters()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, paragraphs);
        QFETCH(QStringList, aligns);
        QFETCH(QList<Run>, runs);
        QFETCH(QList<int>, listStyles);

        QTextDocument document;
        QString error;
        // QFINDTESTDATA finds the file relative to the test's source or build directory.
        const QString path = QFINDTESTDATA(QStringLiteral("data/rtf/") + file);
        // On failure the reader's error message is shown.
        QVERIFY2(Rtf::readFile(path, &document, &error), qPrintable(error));
        const Rtf::Summary summary = Rtf::summarize(&document);
        QCOMPARE(paragraphTexts(summary), paragraphs);
        QCOMPARE(alignments(summary), aligns);
        // Each expected run is compared with the first summarized run containing its text. A row
        // lists only the runs it cares about, and their count is not checked.
        for (const Run& expected : runs)
            QCOMPARE(runWith(summary, expected.text), expected);
        QList<int> styles;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            styles << (block.textList() ? int(block.textList()->format().style()) : 0);
        QCOMPARE(styles, listStyles);
    }

    // Malformed input ends cleanly with the text read so far.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        // Text inside a group that never closes is still kept, along with the text before it.
        QTest::newRow("truncated in a group") << QByteArray("{\\rtf1 abc{\\b def") << "abcdef";
        // The cut-off "\pa" never becomes a complete control word and adds nothing.
        QTest::newRow("truncated in a word") << QByteArray("{\\rtf1 abc\\pa") << "abc";
        QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 abc\\") << "abc";
        QTest::newRow("truncated hex byte") << QByteArray("{\\rtf1 abc\\'4") << "abc";
        // \'zz is not a hex byte; it adds nothing, and the "b" after it is kept.
        QTest::newRow("bad hex byte") << QByteArray("{\\rtf1 a\\'zzb}") << "ab";
        // After the closing brace of the document, no further text is read.
        QTest::newRow("text after the end") << QByteArray("{\\rtf1 abc}}}def{") << "abc";
        // {a} closes the inner group and the next brace closes the document, so "b" comes too
        // late.
        QTest::newRow("unbalanced closing in a group") << QByteArray("{\\rtf1 {a}}b}") << "a";
        // Font size, indent, colour, font, skip count, list and level numbers far beyond any real
        // value, plus a negative font index, still leave "x" readable.
        QTest::newRow("huge parameters")
            << QByteArray("{\\rtf1\\fs99999999999999999999\\li-99999999999999 \\cf123456789 "
                          "\\f-5 \\uc999999 \\ls77777777777 \\ilvl99999 x}")
            << "x";
        QTest::newRow("unicode out of range")
            << QByteArray("{\\rtf1 a\\u70000?b\\u-70000?c\\u65535 d}")
            << QStringLiteral("abc\uffff");
        QTest::newRow("lone surrogates") << QByteArray("{\\rtf1\\uc0 a\\u55357 b\\u-8704 c}")
                                         << QStringLiteral("a\ufffdb\ufffdc");
        // The \bin count runs past the end of the input, so nothing after "a" is read.
        QTest::newRow("binary longer than the file")
            << QByteArray("{\\rtf1 a\\bin999999999 xyz}") << "a";
        // The space ends \bin3, and the next three bytes "}{}" are data, not braces. The text
        // resumes with "b".
        QTest::newRow("binary holding braces") << QByteArray("{\\rtf1 a\\bin3 }{}b}") << "ab";
        // A 5000-letter control word with a parameter is dropped whole, and the text around it
        // stays.
        QTest::newRow("long control word")
            << QByteArray("{\\rtf1 a\\") + QByteArray(5000, 'x') + QByteArray("1 b}") << "ab";
        // Empty and nested groups in the font table and an out-of-range red in the colour table
        // still leave "y" readable.
        QTest::newRow("broken font and colour tables")
            << QByteArray(
                   "{\\rtf1{\\fonttbl{\\f0{{{;}}}}}{\\colortbl\\red999;;;\\f0 x}\\f0\\cf2 y}")
            << "y";
        // The NUL byte and the control bytes 0x01 and 0x1f add nothing to the text.
        QTest::newRow("control characters and NUL")
            << QByteArray("{\\rtf1 a") + '\0' + QByteArray("b\x01\x1f") + QByteArray("c}") << "abc";
        // \* at the top level, outside any group of its own, does not hide the document's text.
        QTest::newRow("destination at the top") << QByteArray("{\\rtf1\\*\\foo a}") << "a";
    }
    void malformed()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QTextDocument document;
        // The reader returns true for every row here; only the text it ends with is compared.
        QVERIFY(Rtf::read(data, &document));
        QCOMPARE(document.toPlainText(), text);
    }

    // Input meant to exhaust the reader finishes quickly and keeps the text.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        // One million levels, far deeper than any real file.
        const int deep = 1'000'000;
        // A million groups open and close around "b", with \b inside. All three letters must come
        // through.
        QTest::newRow("deep nesting, closed")
            << QByteArray("{\\rtf1 a") + QByteArray(deep, '{') + QByteArray("\\b b") +
                   QByteArray(deep, '}') + QByteArray("c}")
            << "abc";
        // A million groups that never close. The text so far is kept when the input ends.
        QTest::newRow("deep nesting, never closed")
            << QByteArray("{\\rtf1 a") + QByteArray(deep, '{') + "b"
            << "ab";
        // Each "{\*\x" opens an ignored destination, so "b" inside is dropped. After 200000
        // closing braces the reader is back at the top level and "c" is read.
        QTest::newRow("deep skipped destinations")
            << QByteArray("{\\rtf1 a") + QByteArray("{\\*\\x").repeated(200000) + "b" +
                   QByteArray(200000, '}') + "c}"
            << "ac";
        QTest::newRow("many unicode skips")
            << QByteArray("{\\rtf1\\uc8 ") + QByteArray("\\u65 ").repeated(200000) + "}"
            << QString(200000, QLatin1Char('A'));
    }
    void hostile()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(Rtf::read(data, &document));
        // Every row must finish within 20 seconds.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(document.toPlainText(), text);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Bytes that do not open an RTF group.
        QTest::newRow("binary data") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // The RTF wrapper adds 8 bytes, so the input is 8 bytes over MaxInputBytes.
        QTest::newRow("past the size limit")
            << QByteArray("{\\rtf1 ") + QByteArray(Rtf::MaxInputBytes, 'a') + "}";
    }
    void refused()
    {
        QFETCH(QByteArray, data);
        QTextDocument document;
        document.setPlainText(QStringLiteral("old"));
        QString error;
        // A refused read returns false and sets an error message.
        QVERIFY(!Rtf::read(data, &document, &error));
        QVERIFY(!error.isEmpty());
        // The old content is gone even though the read was refused.
        QVERIFY(document.isEmpty());
    }

    // A long document tells how far the reading has come, forward only, so a
    // window can show it.
    void readingReportsItsProgress()
    {
        // 40000 paragraphs, each with a bold group, make an input large enough to report several
        // times.
        QByteArray data("{\\rtf1 ");
        for (int i = 0; i < 40000; ++i)
            data += "A line of a long diary, {\\b bold} here.\\par\n";
        data += '}';
        QList<qsizetype> done;
        QTextDocument document;
        // The callback gets the position reached and the total input size.
        QVERIFY(Rtf::read(data, &document, nullptr, [&](qsizetype at, qsizetype total) {
            QCOMPARE(total, data.size());
            done << at;
        }));
        // At least three reports, never going backwards, and the last one comes before the end of
        // the input.
        QVERIFY2(done.size() >= 3, qPrintable(QString::number(done.size())));
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        QVERIFY(done.last() < data.size());
        // One block per \par.
        QCOMPARE(document.blockCount(), 40000);
    }

    // Lists written by LibreOffice (from a page with lists nested three deep
    // and a numbered list with a nested one) keep their levels and kinds (it
    // writes the same bullet at every level), and Cyrillic in a Western font
    // reads as written.
    void libreOfficeListsKeepTheirLevels()
    {
        const QString path = QFINDTESTDATA(QStringLiteral("data/rtf/libreoffice-lists.rtf"));
        QTextDocument document;
        QVERIFY(Rtf::readFile(path, &document));
        QStringList read;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextList* list = block.textList();
            // Trimmed text, list style and indent per block, 0 for both outside a list.
            read << QStringLiteral("%1|%2|%3")
                        .arg(block.text().trimmed())
                        .arg(list ? int(list->format().style()) : 0)
                        .arg(list ? list->format().indent() : 0);
        }
        const int disc = QTextListFormat::ListDisc;
        const int decimal = QTextListFormat::ListDecimal;
        // All three bulleted levels read back as discs, since that file uses one bullet at every
        // level. The numbered list's nested item keeps its decimal style at indent 2.
        QCOMPARE(read, (QStringList{
                           QStringLiteral("Тренировка: присед, жим — café|0|0"),
                           QStringLiteral("Legs|%1|1").arg(disc),
                           QStringLiteral("Squat|%1|2").arg(disc),
                           QStringLiteral("Warm-up sets|%1|3").arg(disc),
                           QStringLiteral("Back|%1|1").arg(disc),
                           QStringLiteral("Bench press|%1|1").arg(decimal),
                           QStringLiteral("Overhead press|%1|1").arg(decimal),
                           QStringLiteral("Strict|%1|2").arg(decimal),
                           QStringLiteral("Felt strong.|0|0"),
                       }));
    }

    // What the diary writes opens in other programs with its text and lists:
    // unrtf and LibreOffice, each where it is installed.
    void otherProgramsReadWhatTheDiaryWrites_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("unrtf") << "unrtf";
        QTest::newRow("LibreOffice") << "soffice";
    }
    void otherProgramsReadWhatTheDiaryWrites()
    {
        QFETCH(QString, program);
        // findExecutable searches the PATH; a missing program skips the row instead of failing it.
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            QSKIP(qPrintable(program + QStringLiteral(" is not installed: nothing to check.")));
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("Привет, мир"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Café au lait"));
        cursor.insertBlock();
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        // Turns the empty block into a bulleted list for "Squat".
        cursor.createList(bullets);
        cursor.insertText(QStringLiteral("Squat"));
        cursor.insertBlock();
        QTextListFormat nested;
        nested.setStyle(QTextListFormat::ListCircle);
        nested.setIndent(2);
        // A separate list at indent 2 for the nested item.
        cursor.createList(nested);
        cursor.insertText(QStringLiteral("Warm-up sets"));
        // A block with an empty format ends the lists before the numbered one starts.
        cursor.insertBlock(QTextBlockFormat());
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        cursor.createList(numbers);
        cursor.insertText(QStringLiteral("Bench press"));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("diary.rtf"));
        QVERIFY(Rtf::writeFile(file, &document));

        // Runs the program in the temporary folder, waits with no time limit, and returns what it
        // printed.
        auto run = [&](const QStringList& arguments) {
            QProcess process;
            process.setWorkingDirectory(folder.path());
            process.start(path, arguments);
            process.waitForFinished(-1);
            return process.readAllStandardOutput();
        };
        QString text;
        QString html;
        if (program == QLatin1String("unrtf")) {
            // unrtf prints its HTML to standard output.
            html = QString::fromUtf8(run({QStringLiteral("--html"), file}));
        } else {
            // LibreOffice writes each conversion as a file in the output folder: one UTF-8 text
            // file and one HTML file.
            for (const QString& filter :
                 {QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("html")})
                run({QStringLiteral("-env:UserInstallation=file://") + folder.filePath("profile"),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                     QStringLiteral("--outdir"), folder.path(), file});
            QFile converted(folder.filePath(QStringLiteral("diary.txt")));
            QVERIFY2(converted.open(QIODevice::ReadOnly), "no text came out");
            text = QString::fromUtf8(converted.readAll());
            QFile page(folder.filePath(QStringLiteral("diary.html")));
            QVERIFY2(page.open(QIODevice::ReadOnly), "no HTML came out");
            html = QString::fromUtf8(page.readAll());
            // At least two <ul> tags, one for the bullets and one for the nested list.
            QVERIFY2(html.count(QStringLiteral("<ul")) >= 2, "the nested list is lost");
            QVERIFY2(html.contains(QStringLiteral("<ol")), "the numbered list is lost");
        }
        QTextDocument shown;
        shown.setHtml(html);
        // LibreOffice's text file is used when there is one; unrtf's HTML is turned into plain
        // text through a QTextDocument.
        const QString read = text.isEmpty() ? shown.toPlainText() : text;
        qsizetype at = 0;
        // The strings are searched in order, each from where the last was found, so text that
        // comes out of order fails.
        for (const char* expected :
             {"Привет, мир", "Café au lait", "Squat", "Warm-up sets", "Bench press"}) {
            const qsizetype found = read.indexOf(QString::fromUtf8(expected), at);
            QVERIFY2(found >= 0, qPrintable(QString::fromUtf8(expected) + "\n---\n" + read));
            at = found;
        }
    }

    // The command-line reader's JSON: the shape other programs rely on.
    void json()
    {
        QTextDocument document;
        // Worked through: \fs21 is in half-points, so 10.5 pt. \qc centres the first paragraph.
        // The colour table's entry 0 is empty, so \cf1 is the red entry, "#ff0000", while the
        // first run has no colour and gives null.
        QVERIFY(Rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                          "\\pard\\qc\\f0\\fs21 \\b \"Hi\"\\b0\\par\\pard\\cf1 x\\tab y}",
                          &document));
        // Written with ' for " to keep it readable.
        const QByteArray expected =
            QByteArray("{'text': '\\'Hi\\'\\nx\\ty', 'runs': [{'text': '\\'Hi\\'', 'bold': true, "
                       "'italic': false, 'underline': false, 'strike': false, 'font': 'Arial', "
                       "'size_pt': 10.5, 'color': null}, {'text': 'x\\ty', 'bold': false, "
                       "'italic': false, 'underline': false, 'strike': false, 'font': 'Arial', "
                       "'size_pt': 10.5, 'color': '#ff0000'}], 'paragraphs': [{'text': "
                       "'\\'Hi\\'', 'align': 'center'}, {'text': 'x\\ty', 'align': 'left'}]}\n")
                .replace('\'', '"');
        // toJson's output, key order and closing newline included, is compared byte for byte.
        QCOMPARE(Rtf::toJson(Rtf::summarize(&document)), expected);
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
