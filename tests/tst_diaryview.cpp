// The Diary view: the save-changes check, typing and formatting, saving and
// reopening, the toolbar's pressed states, the diary wizard and printing.
#include "app/Clock.h"
#include "app/StatusBar.h"
#include "app/rtf/Rtf.h"
#include "app/rtf/RtfSummary.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/PdfPrintSink.h"
#include "support/TestEnv.h"
#include "ui/diary/DiaryFile.h"
#include "ui/diary/DiaryPrinter.h"
#include "ui/diary/DiaryView.h"
#include "ui/diary/frmNewDiaryWizard.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextList>
#include <QToolBar>
#include <QtTest>

namespace {

// The exact wording of the save-changes question. questionsAsked counts only prompt texts equal to
// it, so other messages are not counted, and any change in wording makes the counts drop to zero.
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes to the diary?");

// One started program for each test: a temporary environment, the startup built from
// HiddenStartup, a fixed day and four trainees. Members are constructed in declaration order, so
// env exists before startup and is destroyed after it.
struct Started
{
    // Holds the scripted prompt. Answers are queued with answer, answerFile or answerPrinter
    // before the call that asks for them, and asked or texts read back what was shown.
    TestEnv env;
    Startup startup;
    // Stays null unless start() returned Ready.
    frmTrainees* main = nullptr;

    Started() : startup(HiddenStartup())
    {
        // A fixed today makes the date heading in formatMenuKeysListsAndDate comparable to a known
        // value.
        Clock::setToday(QDate(2026, 12, 13));
        {
            // The inner block ends the Database object's lifetime before start() runs.
            Database db = Database::open(env.dbPath());
            // Two plain names and two holding path separators. The wizard rows use the last two to
            // check how a trainee's name becomes a file name.
            for (const char* name : {"Bob", "Ann", "../x", "a/b"})
                db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES (?, '(none)')",
                        {QString::fromUtf8(name)});
        }
        // main is taken only on Ready; otherwise it stays null.
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
    // Puts a null QDate back so the fixed day is not carried past this Started.
    ~Started() { Clock::setToday(QDate()); }

    DiaryView* diary() const { return main->diary(); }
    QTextEdit* editor() const { return diary()->editor(); }
    // Looks the action up by object name among the window's descendants, giving null when no
    // action has that name.
    QAction* action(const QString& name) const { return main->findChild<QAction*>(name); }
    // The status bar's Hint panel, where the view reports "Be sure to save changes." and "Saved.".
    QString hint() const { return main->statusPanels()->panelText(StatusBarPanels::Hint); }
    // The Diary view with `trainee` chosen, the window shown.
    bool openDiaryView(const QString& trainee = QStringLiteral("Bob"))
    {
        // Key and mouse events and the editor's layout need a shown and exposed window.
        main->show();
        if (!QTest::qWaitForWindowExposed(main))
            return false;
        // The view is switched before the trainee is chosen, so the choice lands in the Diary
        // view.
        main->mnuExerciseView_Click(frmTrainees::DiaryView);
        main->SelectTrainee(trainee);
        // True only if the trainee really became current, so a missing name fails the caller's
        // QVERIFY at once.
        return main->currentTrainee() == trainee;
    }
    // Types `text` into the diary with the keyboard.
    void type(const QString& text)
    {
        // Focus is given first so the keys reach the editor the way a user's typing would.
        editor()->setFocus();
        QTest::keyClicks(editor(), text);
    }
    // Counts only exact matches of the save question among every text shown so far.
    int questionsAsked() { return int(env.prompt().texts().count(kSaveQuestion)); }
};

// A format carrying only a weight. With false it sets Normal explicitly rather than leaving the
// weight unset, which gives pressedStates a real plain run.
QTextCharFormat boldFormat(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

// Each private slot is a test that Qt Test runs in turn. A slot's _data twin supplies its rows.
// Every test builds its own Started, so no state passes between them.
class TestDiaryView : public QObject
{
    Q_OBJECT

private slots:
    // Typed text counts as a change: choosing another trainee asks to save it.
    void typingIsGuardedOnTraineeChange()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        s.type(QStringLiteral("Felt strong today"));
        // Keyboard typing alone must set the changed flag, with no save or format step.
        QVERIFY(s.diary()->changed());
        QCOMPARE(s.hint(), QStringLiteral("Be sure to save changes."));

        // Queued before SelectTrainee, because the question is asked inside that call.
        s.env.prompt().answer(Prompt::Answer::Cancel);
        s.main->SelectTrainee(QStringLiteral("Ann"));
        QCOMPARE(s.questionsAsked(), 1);
        // constLast is the entry for the question just asked.
        const ScriptedPrompt::Asked& asked = s.env.prompt().asked.constLast();
        QCOMPARE(asked.message.title, QStringLiteral("Workout diary"));
        QCOMPARE(asked.message.buttons, Prompt::Buttons::YesNoCancel);
        QCOMPARE(asked.message.icon, Prompt::Icon::Question);
        // Cancel keeps the typing; the trainee change itself stands.
        QCOMPARE(s.editor()->toPlainText(), QStringLiteral("Felt strong today"));
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Ann"));

        // No drops it: a new, unnamed and unchanged diary.
        s.env.prompt().answer(Prompt::Answer::No);
        // The counter is cumulative, so the second trainee change takes it from one to two.
        s.main->SelectTrainee(QStringLiteral("Bob"));
        QCOMPARE(s.questionsAsked(), 2);
        QVERIFY(s.editor()->toPlainText().isEmpty());
        // After No, the fresh diary must count as unchanged, so a further change of trainee asks
        // nothing.
        QVERIFY(!s.diary()->changed());
    }

    // The answers of the save-changes check.
    void saveCheck_data()
    {
        // Columns: changed says whether text is typed; answer -1 means nothing is queued, because
        // no question is expected; chooseFile says whether the save dialog returns a path; proceed
        // is DiarySaveCheck's expected result; written and changedAfter are the file's existence
        // and the flag afterwards.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooseFile");
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("changedAfter");
        QTest::newRow("unchanged: no question") << false << -1 << false << true << false << false;
        QTest::newRow("yes, file chosen")
            << true << int(Prompt::Answer::Yes) << true << true << true << false;
        // Trace: Yes is answered but no file is queued, so the save dialog yields nothing. The
        // check returns false, nothing is written and the text stays changed.
        QTest::newRow("yes, dialog cancelled")
            << true << int(Prompt::Answer::Yes) << false << false << false << true;
        // No lets the caller go on without writing, and the diary keeps its changed flag.
        QTest::newRow("no") << true << int(Prompt::Answer::No) << false << true << false << true;
        QTest::newRow("cancel") << true << int(Prompt::Answer::Cancel) << false << false << false
                                << true;
    }
    void saveCheck()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, chooseFile);
        QFETCH(bool, proceed);
        QFETCH(bool, written);
        QFETCH(bool, changedAfter);
        Started s;
        QVERIFY(s.openDiaryView());
        if (changed)
            s.type(QStringLiteral("x"));
        // Only rows that expect the question queue an answer.
        if (answer >= 0)
            s.env.prompt().answer(Prompt::Answer(answer));
        // A name without the extension gets ".rtf".
        const QString path = QDir(s.env.dir()).filePath(QStringLiteral("mine"));
        if (chooseFile)
            s.env.prompt().answerFile(path);
        // The return value tells the caller whether it may go on with what it was about to do.
        QCOMPARE(s.diary()->DiarySaveCheck(true), proceed);
        // One question when there are changes, none otherwise; an unchanged diary never asks.
        QCOMPARE(s.questionsAsked(), changed ? 1 : 0);
        QCOMPARE(QFile::exists(path + QStringLiteral(".rtf")), written);
        QCOMPARE(s.diary()->changed(), changedAfter);
        if (written) {
            QTextDocument saved;
            // Reading the file back checks the content, and isRtf on the raw bytes checks that the
            // file really is RTF.
            QVERIFY(Rtf::readFile(path + QStringLiteral(".rtf"), &saved));
            QCOMPARE(saved.toPlainText(), QStringLiteral("x"));
            QVERIFY(Rtf::isRtf(FileBytes(path + QStringLiteral(".rtf"))));
        }
    }

    // Formatting survives saving and opening the file again.
    void saveAndReopenKeepsFormatting()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        s.type(QStringLiteral("Leg day"));
        // The whole text is selected so that bold, centring and the merged format reach every run.
        s.editor()->selectAll();
        s.diary()->ToggleBold();
        s.action(QStringLiteral("mnuAlignCenter"))->trigger();
        QTextCharFormat red;
        red.setForeground(QColor(Qt::red));
        red.setFontFamilies({QStringLiteral("Courier New")});
        red.setFontPointSize(18);
        // A merge adds colour, family and size to the selection and keeps the bold already set.
        s.editor()->mergeCurrentCharFormat(red);
        // Summarized before saving, so the reopened document can be compared run by run and
        // paragraph by paragraph.
        const Rtf::Summary before = Rtf::summarize(s.editor()->document());

        const QString path = QDir(s.env.dir()).filePath(QStringLiteral("Bob.txt"));
        // The diary has no name yet, so SaveDiary asks for one, and the answer must be queued
        // first.
        s.env.prompt().answerFile(path);
        s.diary()->SaveDiary();
        QCOMPARE(s.hint(), QStringLiteral("Saved."));
        QVERIFY(!s.diary()->changed());
        // Rich text, even under a .txt name.
        QVERIFY(Rtf::isRtf(FileBytes(path)));

        // Just saved, so NewDiary asks nothing and empties the editor.
        s.diary()->NewDiary(true);
        QVERIFY(s.editor()->document()->isEmpty());
        s.env.prompt().answerFile(path);
        // The open dialog takes the second queued answer.
        s.diary()->OpenDiary(true);
        QCOMPARE(s.diary()->fileName(), path);
        QVERIFY(!s.diary()->changed());
        const Rtf::Summary after = Rtf::summarize(s.editor()->document());
        // Whole lists are compared, and the lines after that pin a few values so an empty summary
        // cannot pass.
        QCOMPARE(after.runs, before.runs);
        QCOMPARE(after.paragraphs, before.paragraphs);
        QCOMPARE(after.paragraphs.first().align, QStringLiteral("center"));
        QVERIFY(after.runs.first().bold);
        QCOMPARE(after.runs.first().colour, QStringLiteral("#ff0000"));
    }

    void saveAsUnchangedWritesNothing()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        // The diary gets a file name through the first save, which asks for it.
        const QString path = QDir(s.env.dir()).filePath(QStringLiteral("Bob.rtf"));
        s.type(QStringLiteral("x"));
        s.env.prompt().answerFile(path);
        s.diary()->SaveDiary();
        QCOMPARE(s.diary()->fileName(), path);
        // The number of dialogs shown so far; an equal count after Save As proves that no dialog
        // was opened.
        const int dialogs = int(s.env.prompt().asked.size());
        s.action(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(s.env.prompt().asked.size(), dialogs);
        QCOMPARE(s.hint(), QStringLiteral("Saved."));
        // After Save As on an unchanged diary, the file name is expected to be cleared even though
        // the hint says "Saved.".
        QVERIFY(s.diary()->fileName().isEmpty());
    }

    // Uniform selections set the buttons; mixed ones leave them.
    void pressedStates()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        // Text goes in through a cursor, not by typing. "plain " takes positions 0 to 6, "bold" 6
        // to 10 and " under" 10 to 16.
        QTextCursor cursor(s.editor()->document());
        cursor.insertText(QStringLiteral("plain "), boldFormat(false));
        cursor.insertText(QStringLiteral("bold"), boldFormat(true));
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        cursor.insertText(QStringLiteral(" under"), underlined);
        QAction* bold = s.diary()->button(QStringLiteral("Bold"));
        QAction* underline = s.diary()->button(QStringLiteral("Underline"));

        // Anchor at from, position at to. Setting this as the editor's cursor changes the
        // selection, which is what updates the buttons.
        auto select = [&](int from, int to) {
            QTextCursor c(s.editor()->document());
            c.setPosition(from);
            c.setPosition(to, QTextCursor::KeepAnchor);
            s.editor()->setTextCursor(c);
        };
        // 12 to 16 lies inside " under", so the selection is uniformly underlined.
        select(12, 16); // underlined
        QVERIFY(underline->isChecked());
        select(6, 10); // "bold"
        QVERIFY(bold->isChecked());
        QVERIFY(!underline->isChecked());
        // 0 to 10 covers plain and bold text. A mixed selection leaves Bold as the previous
        // uniform selection set it, checked here.
        select(0, 10); // plain and bold: Bold stays as it was
        QVERIFY(bold->isChecked());
        select(0, 5); // plain
        QVERIFY(!bold->isChecked());
        // The same mixed range after a plain one leaves Bold unchecked. This shows the state is
        // kept from before, not worked out from the mixed range.
        select(0, 10);
        QVERIFY(!bold->isChecked());

        // The button on a mixed selection switches bold on, and then off.
        bold->trigger();
        QVERIFY(bold->isChecked());
        QVERIFY(s.editor()->textCursor().charFormat().fontWeight() >= QFont::Bold);
        bold->trigger();
        QVERIFY(!bold->isChecked());
        // Back to Normal from the first fragment of the first paragraph, which began as plain
        // text.
        QCOMPARE(s.editor()
                     ->document()
                     ->findBlockByNumber(0)
                     .begin()
                     .fragment()
                     .charFormat()
                     .fontWeight(),
                 int(QFont::Normal));
    }

    // The editor's keys of every word processor, lists made and ended from
    // the Format menu, and a dated heading; none of them outside the diary.
    void formatMenuKeysListsAndDate()
    {
        Started s;
        QVERIFY(s.main);
        QVERIFY(s.openDiaryView());
        // Standard platform sequences for bold, italic, underline and save, plus Ctrl+; for the
        // date heading.
        const QList<QPair<QString, QKeySequence>> keys = {
            {"mnuBold", QKeySequence::Bold},
            {"mnuItalic", QKeySequence::Italic},
            {"mnuUnderline", QKeySequence::Underline},
            {"mnuSave", QKeySequence::Save},
            {"mnuInsertDate", QKeySequence(Qt::CTRL | Qt::Key_Semicolon)}};
        for (const auto& [name, key] : keys) {
            QAction* item = s.action(name);
            QVERIFY2(item, qPrintable(name));
            QCOMPARE(item->shortcut(), key);
            // Enabled while the Diary view is showing; the end of the test checks the reverse in
            // another view.
            QVERIFY(item->isEnabled());
        }
        s.type(QStringLiteral("Squats"));
        s.editor()->selectAll();
        s.action("mnuBold")->trigger();
        QVERIFY(s.editor()->textCursor().charFormat().font().bold());

        // The cursor is moved to the end, which collapses the selection before the list and date
        // commands.
        QTextCursor end = s.editor()->textCursor();
        end.movePosition(QTextCursor::End);
        s.editor()->setTextCursor(end);
        s.action("mnuBulletedList")->trigger();
        QVERIFY(s.editor()->textCursor().currentList());
        QCOMPARE(s.editor()->textCursor().currentList()->format().style(),
                 QTextListFormat::ListDisc);
        // On a bulleted paragraph, Numbered List changes the list's style rather than nesting a
        // second list.
        s.action("mnuNumberedList")->trigger();
        QCOMPARE(s.editor()->textCursor().currentList()->format().style(),
                 QTextListFormat::ListDecimal);
        // Pressed again on a numbered paragraph, it ends the list.
        s.action("mnuNumberedList")->trigger();
        QVERIFY(!s.editor()->textCursor().currentList());

        s.action("mnuInsertDate")->trigger();
        // Block 0 holds "Squats", so the heading is expected in block 1.
        const QTextBlock heading = s.editor()->document()->findBlockByNumber(1);
        QCOMPARE(heading.text(), QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat));
        QVERIFY(heading.begin().fragment().charFormat().font().bold());
        // The cursor waits in a new paragraph after the heading, and what is typed there is not
        // bold; this makes three blocks in all.
        QCOMPARE(s.editor()->textCursor().block(), heading.next());
        QVERIFY(!s.editor()->textCursor().charFormat().font().bold());
        QCOMPARE(s.editor()->document()->blockCount(), 3);

        // After switching to another view, formatting and date items must be disabled.
        s.main->mnuExerciseView_Click(frmTrainees::LogView);
        for (const char* name : {"mnuBold", "mnuBulletedList", "mnuInsertDate"})
            QVERIFY2(!s.action(QLatin1String(name))->isEnabled(), name);
    }

    void formatAlignmentChecksOnlyTheChosenItem()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        // Left alignment is checked before anything is typed.
        QVERIFY(s.action(QStringLiteral("mnuAlignLeft"))->isChecked());
        s.type(QStringLiteral("right"));
        s.action(QStringLiteral("mnuAlignRight"))->trigger();
        // Masked to the horizontal bits, since the stored alignment may also carry vertical flags.
        QCOMPARE(s.editor()->document()->firstBlock().blockFormat().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // Only one alignment item may be checked at a time.
        QVERIFY(s.action(QStringLiteral("mnuAlignRight"))->isChecked());
        QVERIFY(!s.action(QStringLiteral("mnuAlignLeft"))->isChecked());
        QVERIFY(!s.action(QStringLiteral("mnuAlignCenter"))->isChecked());
    }

    // A click leaves the rest of the clicked word selected.
    void clickSelectsRestOfWord()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        s.type(QStringLiteral("squat, bench"));
        QTextCursor at(s.editor()->document());
        // "squat" takes positions 0 to 5. A click at 2 is expected to select from 2 to the word's
        // end, giving "uat".
        at.setPosition(2); // within "squat"
        // The centre of the cursor rectangle is the pixel point for position 2 in viewport
        // coordinates.
        const QPoint point = s.editor()->cursorRect(at).center();
        QTest::mouseClick(s.editor()->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(s.editor()->textCursor().selectedText(), QStringLiteral("uat"));
    }

    void fontBoxes()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        QComboBox* sizes = s.diary()->fontSizeBox();
        QStringList offered;
        for (int i = 0; i < sizes->count(); ++i)
            offered << sizes->itemText(i);
        // The exact sizes on offer, in this order; 10 is preselected.
        QCOMPARE(offered, QStringList({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                       "24", "26", "28", "36", "48", "72"}));
        QCOMPARE(sizes->currentText(), QStringLiteral("10"));
        // Choosing a size applies it to the selection.
        s.type(QStringLiteral("big"));
        s.editor()->selectAll();
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
        // setCurrentIndex does not emit activated, which fires only on a user's choice, so the
        // signal is emitted here by hand.
        emit sizes->activated(sizes->currentIndex());
        QCOMPARE(s.editor()->textCursor().charFormat().fontPointSize(), 24.0);

        // Typing a font's name completes it to a font of the list, and Enter
        // applies it.
        QComboBox* fonts = Child<QComboBox>(s.main, "cboFontName");
        QVERIFY(fonts);
        QString family;
        // Takes the first listed family longer than six characters that does not begin with 'D'.
        for (int i = 0; i < fonts->count() && family.isEmpty(); ++i)
            if (fonts->itemText(i).size() > 6 && !fonts->itemText(i).startsWith(u'D'))
                family = fonts->itemText(i);
        QVERIFY(!family.isEmpty());
        // Two characters are dropped, so the completion has to supply them.
        const QString typed = family.left(family.size() - 2);
        fonts->setFocus();
        fonts->lineEdit()->selectAll();
        QTest::keyClicks(fonts->lineEdit(), typed);
        QVERIFY2(fonts->currentText().startsWith(typed), qPrintable(fonts->currentText()));
        QTest::keyClick(fonts->lineEdit(), Qt::Key_Return);
        // After Enter, the box must hold a family from its list, and the selection's first family
        // must match it.
        QVERIFY2(fonts->findText(fonts->currentText()) >= 0, qPrintable(fonts->currentText()));
        QCOMPARE(s.editor()->textCursor().charFormat().fontFamilies().toStringList().value(0),
                 fonts->currentText());
    }

    // A link named after the trainee, even one leading nowhere, is a file the
    // wizard offers to delete: the diary is never written through it, and
    // the new diary is the user's alone to read.
    void wizardNeverFollowsALink_data()
    {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("deleted") << true;
        QTest::newRow("kept") << false;
    }
    void wizardNeverFollowsALink()
    {
        QFETCH(bool, deleteIt);
        Started s;
        // A separate temporary folder holds the link's target. The target, outside.rtf, is never
        // created, so the link leads nowhere.
        QTemporaryDir elsewhere;
        const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside.rtf"));
        const QString path = DiaryFilePath(QStringLiteral("Bob"));
        // A symbolic link with the diary's own name, so the wizard finds a file already there.
        QVERIFY(QFile::link(outside, path));
        // The answer given to the wizard's question about deleting the existing file.
        s.env.prompt().answer(deleteIt ? Prompt::Answer::Yes : Prompt::Answer::No);
        frmNewDiaryWizard wizard(QStringLiteral("Bob"), s.main);
        // next, then finish, as a user would go through both steps.
        wizard.next();
        wizard.finish();
        QVERIFY2(s.env.prompt().texts().first().startsWith(
                     QStringLiteral("A file already exists by the name of Bob.rtf.")),
                 qPrintable(s.env.prompt().texts().join(u'|')));
        // In both rows nothing may be created at the link's target.
        QVERIFY(!QFileInfo::exists(outside));
        const QFileInfo diary(path);
        // The link survives only when kept. When deleted, a regular file replaces it with mode
        // 0600, readable and writable by the owner alone.
        QCOMPARE(diary.isSymLink(), !deleteIt);
        if (deleteIt) {
            QVERIFY(diary.isFile());
            QCOMPARE(FileMode(path), 0600);
        }
    }

    // The diary wizard writes the trainee's diary file in the data folder,
    // whatever the name holds.
    void wizard_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("fileName");
        // Each row gives a trainee and the file name that DiaryFilePath must return for it inside
        // the data folder.
        QTest::newRow("plain name") << "Bob"
                                    << "Bob.rtf";
        QTest::newRow("leading out of the folder") << "../x"
                                                   << "%002E.%002Fx.rtf";
        QTest::newRow("a folder in the name") << "a/b"
                                              << "a%002Fb.rtf";
    }
    void wizard()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, fileName);
        Started s;
        // Listing of the data folder before the wizard runs, to show that exactly one entry is
        // added.
        const QStringList before =
            QDir(s.env.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The folder above is shared with other processes: only diaries count there.
        const QDir parent(s.env.dir() + QStringLiteral("/.."));
        const QStringList diaries{QStringLiteral("*.rtf")};
        // Only .rtf entries of the parent folder are compared, because other processes may change
        // the rest.
        const QStringList parentBefore = parent.entryList(diaries, QDir::AllEntries);
        frmNewDiaryWizard wizard(trainee, s.main);
        wizard.next();
        // After next the title names the trainee and the second step.
        QCOMPARE(wizard.windowTitle(),
                 QStringLiteral("Diary Wizard for ") + trainee + QStringLiteral(" - Step 2 of 2"));
        QVERIFY(wizard.cmdWizard(4)->isEnabled());
        wizard.finish();
        const QString path = QDir(s.env.dir()).filePath(fileName);
        // The wizard's file and DiaryFilePath must agree, so the Diary view can find what the
        // wizard wrote.
        QCOMPARE(DiaryFilePath(trainee), path);
        QVERIFY(QFile::exists(path));
        // One new file, in the data folder, and none beside it.
        QStringList expected = before;
        expected << fileName;
        expected.sort();
        QStringList after = QDir(s.env.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        after.sort();
        QCOMPARE(after, expected);
        // No diary may have escaped into the folder above, even for "../x".
        QCOMPARE(parent.entryList(diaries, QDir::AllEntries), parentBefore);
        QCOMPARE(s.env.prompt().texts().constLast(),
                 QStringLiteral("A diary has been created for ") + trainee +
                     QStringLiteral(".\nThe name of the diary is ") + fileName +
                     QStringLiteral("."));
        const QList<QByteArray> lines = FileBytes(path).split('\n');
        QCOMPARE(lines.size(), 5); // four lines, each ended by CR LF
        QVERIFY(lines[0].startsWith("Liftwise diary created "));
        QCOMPARE(lines[1], QByteArray("\r"));
        QCOMPARE(lines[3], QByteArray(" \r"));

        // Opening it shows its four lines as text.
        QVERIFY(s.openDiaryView(trainee));
        s.env.prompt().answerFile(path);
        s.diary()->OpenDiary(true);
        // The four written lines come back as four paragraphs.
        QCOMPARE(s.editor()->document()->blockCount(), 4);
        QVERIFY(s.editor()->document()->firstBlock().text().startsWith("Liftwise diary created"));
    }

    void wizardReplaceQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << int(Prompt::Answer::Yes) << true;
        QTest::newRow("no") << int(Prompt::Answer::No) << false;
    }
    void wizardReplaceQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        Started s;
        const QString path = DiaryFilePath(QStringLiteral("Bob"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("{\\rtf1 old}");
        }
        s.env.prompt().answer(Prompt::Answer(answer));
        frmNewDiaryWizard wizard(QStringLiteral("Bob"), s.main);
        wizard.next();
        wizard.finish();
        // The question is compared exactly, trailing space included.
        QCOMPARE(s.env.prompt().texts().first(),
                 QStringLiteral("A file already exists by the name of Bob.rtf. Do you want to "
                                "delete it? "));
        // The old bytes remain only when the answer is No.
        QCOMPARE(FileBytes(path) == QByteArray("{\\rtf1 old}"), !replaced);
        if (!replaced)
            QCOMPARE(s.env.prompt().texts().constLast(),
                     QStringLiteral("The file Bob.rtf was not deleted. You will need to create "
                                    "your own diary file."));
        // Whatever the answer, finish leaves the wizard hidden.
        QVERIFY(!wizard.isVisible());
    }

    void wizardNeedsATrainee()
    {
        Started s;
        // An empty trainee name gives only the reminder, and nothing else is shown.
        OpenNewDiaryWizard(s.main, QString());
        QCOMPARE(s.env.prompt().texts(),
                 QStringList({"First select a trainee, and then run the Diary Wizard for the "
                              "selected trainee."}));
    }

    // A diary longer than a page prints on as many pages as it needs, each
    // with one-inch margins.
    void printsEveryPage()
    {
        Started s;
        // The print action's jobs are read back from sink->jobs while the sink is in scope.
        ScopedPdfPrintSink sink;
        QVERIFY(s.openDiaryView());
        QTextCursor cursor(s.editor()->document());
        // 150 inserted lines; the check below expects at least three pages from them.
        for (int i = 0; i < 150; ++i)
            cursor.insertText(QStringLiteral("Line %1 of the diary\n").arg(i));
        QAction* print = s.action(QStringLiteral("mnuPrintRTFDiary"));
        QVERIFY(print);
        print->trigger();
        QCOMPARE(sink->jobs.size(), 1);
        const PdfPrintSink::Job& job = sink->jobs[0];
        QCOMPARE(job.outcome, PrintOutcome::Done);
        QCOMPARE(job.title, QStringLiteral("Diary"));
        QVERIFY2(job.pages >= 3, qPrintable(QString::number(job.pages)));
        // All four margins are expected to be one inch.
        QCOMPARE(job.page.margins(QPageLayout::Inch), QMarginsF(1, 1, 1, 1));
        // A successful print shows no message.
        QCOMPARE(s.env.prompt().texts(), QStringList());
    }

    // On paper the lines break where they break in the editor: the page is
    // laid out with the editor's width and font metrics, then drawn scaled.
    void printedLinesBreakAsOnScreen()
    {
        Started s;
        QVERIFY(s.openDiaryView());
        QTextEdit* editor = s.editor();
        QString text;
        for (int i = 0; i < 60; ++i)
            text +=
                QStringLiteral("Squats felt heavy, %1 sets of %2; whatever. ").arg(i % 7).arg(i);
        // A long paragraph, then the same text in capitals, whose wider glyphs move the breaks.
        // Only a layout with the editor's metrics gives the same line starts.
        editor->setPlainText(text + u'\n' + text.toUpper());
        // A positive text width shows the document is laid out to the editor's width.
        QVERIFY(editor->document()->textWidth() > 0);
        // Document position of the first character of each line of every block, so both layouts
        // compare as plain lists.
        auto lineStarts = [](const QTextDocument* document) {
            QList<int> starts;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                for (int i = 0; i < block.layout()->lineCount(); ++i)
                    starts << block.position() + block.layout()->lineAt(i).textStart();
            return starts;
        };
        const QList<int> onScreen = lineStarts(editor->document());
        // More than 20 lines, so matching line starts mean something.
        QVERIFY(onScreen.size() > 20);
        QTemporaryDir folder;
        // A high-resolution PDF printer has device metrics unlike the screen's, so breaks laid out
        // in its own metrics could differ from the editor's.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("diary.pdf")));
        DiaryPrintJob job(editor->document(), QStringLiteral("Diary"), false, 1440, 1440, 1440,
                          1440);
        // layout returns the number of pages, at least one.
        QVERIFY(job.layout(printer) >= 1);
        QCOMPARE(lineStarts(job.laidOut()), onScreen);
    }

    // The diary prints where the user says: the print dialog where there is
    // a printer (the selection preselected), a PDF file named in the save
    // dialog where there is none, never a file of the program's choosing. A
    // print that fails is told.
    void printsWhereTheUserSays_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("printer") << true << "printer";
        QTest::newRow("no printer") << false << "saveFile";
    }

    void printsWhereTheUserSays()
    {
        QFETCH(bool, printer);
        QFETCH(QString, dialog);
        Started s;
        // With asks set, printing goes through the prompt's dialogs. printerInstalled picks
        // between the print dialog and the save dialog.
        ScopedPdfPrintSink sink;
        sink->asks = true;
        sink->printerInstalled = printer;
        QVERIFY(s.openDiaryView());
        s.type(QStringLiteral("A short day"));
        s.editor()->selectAll();
        // Queues the path on whichever dialog this row expects.
        const auto answer = [&s, printer](const QString& path) {
            if (printer)
                s.env.prompt().answerPrinter(path);
            else
                s.env.prompt().answerFile(path);
        };
        // PDF files, and names that carry more after ".pdf", in the working folder, to show that
        // printing never writes there.
        const auto leftBehind = [] {
            return QDir::current().entryList({QStringLiteral("*.pdf*")}, QDir::Files);
        };
        const QStringList before = leftBehind();
        QAction* print = s.action(QStringLiteral("mnuPrintRTFDiary"));
        QVERIFY(print);

        // The dialog cancelled: nothing printed, nothing said.
        print->trigger();
        QCOMPARE(s.env.prompt().asked.last().kind, dialog);
        if (printer)
            QCOMPARE(s.env.prompt().asked.last().printRange, int(QPrinter::Selection));
        QCOMPARE(sink->jobs.size(), 0);

        // Answered: the whole diary in the file named.
        QTemporaryDir out;
        // A name with an apostrophe and a space must be used as given.
        const QString named = out.filePath(QStringLiteral("Bob's day.pdf"));
        answer(named);
        print->trigger();
        // The whole short diary fits on one page.
        QCOMPARE(PdfPageCount(named), 1);
        QCOMPARE(s.env.prompt().texts(), QStringList());

        // A file that cannot be written: told, and nothing is left.
        const QString missing = out.filePath(QStringLiteral("missing/day.pdf"));
        answer(missing);
        print->trigger();
        QCOMPARE(s.env.prompt().texts(),
                 QStringList{QStringLiteral("There was a problem printing to your printer.")});
        // A failed print must not create the missing folder, and only the earlier file remains.
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("missing"))));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Bob's day.pdf")});
        QCOMPARE(leftBehind(), before);
    }
};

// QTEST_MAIN creates the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDiaryView)
#include "tst_diaryview.moc"
