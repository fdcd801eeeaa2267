// The diary's spelling check: corrections in place keep the formatting, the
// dialog's buttons, and the personal word list.
#include "support/Child.h"
#include "support/ScriptedPrompt.h"
#include "ui/diary/SpellChecker.h"
#include "ui/diary/frmSpellCheck.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {

// Returns a format that sets only the font weight. fill gives every run an explicit weight, so
// boldAt reads back exactly what was inserted rather than a default.
QTextCharFormat weight(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// "I lift heavvy weigths." with "heavvy" in bold, then a second paragraph.
void fill(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.insertText(QStringLiteral("I lift "), weight(false));
    cursor.insertText(QStringLiteral("heavvy"), weight(true));
    cursor.insertText(QStringLiteral(" weigths."), weight(false));
    // insertBlock starts a second paragraph, so the document has two blocks and toPlainText joins
    // them with "\n". That paragraph repeats "heavvy" so Change all and Ignore all have a second
    // occurrence to act on.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Then heavvy squats and Zork."), weight(false));
}

// QTextCursor::charFormat gives the format of the character just before the cursor, so placing it
// at position + 1 reports the character at position itself. For example, boldAt(document, 7) reads
// the "h" of the bold word and boldAt(document, 1) reads the space after "I". The const_cast is
// needed because QTextCursor takes a non-const document; the cursor only reads.
bool boldAt(const QTextDocument* document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // init runs before each test function, while m_dir is one folder for the whole object. The
        // word list left by an earlier Add is removed here, so each test starts with no personal
        // words.
        m_words = m_dir.filePath(QStringLiteral("diary-words.txt"));
        QFile::remove(m_words);
    }

    // A correction replaces only the word: its bold stays, the paragraphs
    // stay, and nothing asks about losing formatting.
    void correctionKeepsFormatting()
    {
        // Where no en_US dictionary is found, available() is false and the test is skipped rather
        // than failed.
        SpellChecker checker(QStringLiteral("en_US"), {}, m_words);
        if (!checker.available())
            QSKIP("No en_US Hunspell dictionary installed");
        // The prompt records every question the dialog asks, so the later emptiness check shows
        // the correction asked nothing.
        ScopedScriptedPrompt prompt;
        QTextEdit editor;
        fill(editor.document());
        frmSpellCheck dialog(&editor, checker);
        // start stops on the first word the checker rejects. "I" and "lift" pass, so it stops on
        // "heavvy" and selects it in the editor.
        QVERIFY(dialog.start());
        QCOMPARE(dialog.word(), QStringLiteral("heavvy"));
        // The word is selected in the diary while it is asked about.
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("heavvy"));
        auto* changeTo = dialog.findChild<QLineEdit*>(QStringLiteral("txtChangeTo"));
        auto* suggestions = dialog.findChild<QListWidget*>(QStringLiteral("lstSuggestions"));
        QVERIFY(suggestions->count() > 0);
        // The change-to box starts with the first suggestion. It is then overwritten with "heavy"
        // so the result does not depend on the dictionary's order of suggestions.
        QCOMPARE(changeTo->text(), suggestions->item(0)->text());
        changeTo->setText(QStringLiteral("heavy"));
        auto* cmdChange = Child<QPushButton>(dialog, QStringLiteral("cmdChange"));
        QVERIFY(cmdChange);
        // QAbstractButton::click does nothing on a disabled button, so this also shows Change is
        // enabled once a replacement is present.
        cmdChange->click();

        QCOMPARE(editor.document()->blockCount(), 2);
        QCOMPARE(editor.document()->firstBlock().text(), QStringLiteral("I lift heavy weigths."));
        // Position 7 is now the "h" of "heavy" and is still bold, while position 1 stays normal.
        // The new word took the format of the word it replaced.
        QVERIFY(boldAt(editor.document(), 7));
        QVERIFY(!boldAt(editor.document(), 1));
        QVERIFY(prompt->asked.isEmpty());
        QCOMPARE(dialog.word(), QStringLiteral("weigths"));
    }

    void buttons_data()
    {
        // Each row gives the button's object name, the text typed into the change-to box, the
        // whole plain text expected afterwards and the word the dialog should show next.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nextWord");
        QTest::newRow("change all") << "cmdChangeAll"
                                    << "heavy"
                                    << "I lift heavy weigths.\nThen heavy squats and Zork."
                                    << "weigths";
        QTest::newRow("ignore") << "cmdIgnore"
                                << ""
                                << "I lift heavvy weigths.\nThen heavvy squats and Zork."
                                << "weigths";
        // The expected word stays "heavvy": with nothing to change to, the dialog neither edits
        // nor moves on.
        QTest::newRow("an empty replacement changes nothing")
            << "cmdChange"
            << ""
            << "I lift heavvy weigths.\nThen heavvy squats and Zork."
            << "heavvy";
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, replacement);
        QFETCH(QString, text);
        QFETCH(QString, nextWord);
        SpellChecker checker(QStringLiteral("en_US"), {}, m_words);
        if (!checker.available())
            QSKIP("No en_US Hunspell dictionary installed");
        ScopedScriptedPrompt prompt;
        QTextEdit editor;
        fill(editor.document());
        frmSpellCheck dialog(&editor, checker);
        QVERIFY(dialog.start());
        auto* txtChangeTo = Child<QLineEdit>(dialog, QStringLiteral("txtChangeTo"));
        QVERIFY(txtChangeTo);
        txtChangeTo->setText(replacement);
        auto* pushed = dialog.findChild<QPushButton*>(button);
        QVERIFY(pushed);
        // Both cmdChange and cmdChangeAll start with "cmdChange", so a Change button with an empty
        // box must be disabled, and click() on it would do nothing. The slot is called directly to
        // show the dialog also refuses the empty change itself.
        if (replacement.isEmpty() && button.startsWith(QLatin1String("cmdChange"))) {
            QVERIFY(!pushed->isEnabled());
            dialog.cmdChange_Click(); // even when reached, nothing changes
        } else {
            pushed->click();
        }
        QCOMPARE(editor.toPlainText(), text);
        QCOMPARE(dialog.word(), nextWord);
        // Change all keeps each word's own formatting.
        QVERIFY(boldAt(editor.document(), 7));
    }

    // Ignore all skips the word everywhere; Add keeps it for later checks too.
    void ignoreAllAndPersonalWords()
    {
        SpellChecker checker(QStringLiteral("en_US"), {}, m_words);
        if (!checker.available())
            QSKIP("No en_US Hunspell dictionary installed");
        ScopedScriptedPrompt prompt;
        QTextEdit editor;
        fill(editor.document());
        frmSpellCheck dialog(&editor, checker);
        QVERIFY(dialog.start());
        // Ignore all on the first "heavvy" also covers the one in the second paragraph. So after
        // "weigths" the next stop is "Zork", not that second "heavvy".
        dialog.cmdIgnoreAll_Click();
        QCOMPARE(dialog.word(), QStringLiteral("weigths"));
        dialog.cmdIgnore_Click();
        QCOMPARE(dialog.word(), QStringLiteral("Zork"));
        dialog.cmdAdd_Click();
        // Adding "Zork" passes the last rejected word, so word() turns empty.
        QVERIFY(dialog.word().isEmpty()); // the end of the diary

        // The added word counts at once for this checker and, through the word list file, for a
        // checker built later. "heavvy" was only ignored, so the later checker still rejects it.
        QVERIFY(checker.isCorrect(QStringLiteral("Zork")));
        SpellChecker later(QStringLiteral("en_US"), {}, m_words);
        QVERIFY(later.isCorrect(QStringLiteral("Zork")));
        QVERIFY(!later.isCorrect(QStringLiteral("heavvy")));
    }

    // Without a dictionary every word passes and nothing is shown.
    void noDictionary()
    {
        // The folder given here holds no dictionary, and init has removed even the word list, so
        // the checker is unavailable.
        SpellChecker checker(QStringLiteral("en_US"), {m_dir.path()}, m_words);
        QVERIFY(!checker.available());
        QTextEdit editor;
        fill(editor.document());
        frmSpellCheck dialog(&editor, checker);
        // start returns false without a dictionary, so there is no first word to show.
        QVERIFY(!dialog.start());
    }

private:
    QTemporaryDir m_dir;
    QString m_words;
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
