// The diary's reader on a long diary: about 10 MB of RTF (dated headings in
// bold, paragraphs, bulleted lists), read into a QTextDocument, against the
// same text read as plain text into a QTextDocument.
#include "Harness.h"
#include "app/rtf/Rtf.h"

#include <QDate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace Bench {

namespace {

struct Diary
{
    QByteArray rtf;
    QString plain;
};

// Made once, untimed: the same diary for every size.
const Diary& longDiary()
{
    // The lambda runs only on the first call, so the build happens once; prepare calls longDiary()
    // to build it outside the timed bodies.
    static const Diary diary = [] {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        const QStringList words = {QStringLiteral("squats"),  QStringLiteral("felt"),
                                   QStringLiteral("heavy"),   QStringLiteral("bench"),
                                   QStringLiteral("press"),   QStringLiteral("moved"),
                                   QStringLiteral("quickly"), QStringLiteral("today"),
                                   QStringLiteral("rest"),    QStringLiteral("longer")};
        QDate day(2000, 1, 1);
        // The length is checked only between entries, so the text stops at the first whole entry
        // reaching 1740 × 1024 = 1,781,760 characters.
        for (int entry = 0; document.characterCount() < 1740 * 1024; ++entry) {
            // The first heading goes into the document's existing empty block. Later blocks get
            // empty formats so the bold and the list do not carry over.
            if (entry > 0)
                cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            cursor.insertText(day.addDays(entry).toString(Qt::ISODate), bold);
            for (int paragraph = 0; paragraph < 3; ++paragraph) {
                cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                QString text;
                // The word index is (entry·7 + paragraph·3 + w) mod 10; for example, entry 1,
                // paragraph 2, w 0 gives 13 mod 10 = 3, "bench".
                for (int w = 0; w < 16; ++w)
                    text += words.at((entry * 7 + paragraph * 3 + w) % words.size()) + u' ';
                cursor.insertText(text);
            }
            QTextListFormat bullets;
            bullets.setStyle(QTextListFormat::ListDisc);
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            cursor.createList(bullets);
            cursor.insertText(QStringLiteral("3 x 8 x 80"));
            // The block format is kept here, so the second set line joins the same bulleted list.
            cursor.insertBlock();
            cursor.insertText(QStringLiteral("1 x 6 x 85"));
        }
        // Both texts come from one document, so the timed read and the floor load the same diary.
        return Diary{Rtf::write(&document), document.toPlainText()};
    }();
    return diary;
}

} // namespace

void addDiaryOperations(Registry& registry)
{
    Operation& op = registry.add(QStringLiteral("read a 10 MB diary (Rtf::read)"));
    op.prepare = [](BenchContext&) { longDiary(); };
    op.run.body = [](BenchContext&) {
        QTextDocument document;
        Rtf::read(longDiary().rtf, &document);
        // The block count is the answer, and run and floor must give equal answers.
        return QVariant(document.blockCount());
    };
    op.floor.body = [](BenchContext&) {
        QTextDocument document;
        document.setPlainText(longDiary().plain);
        return QVariant(document.blockCount());
    };
}

} // namespace Bench
