/*
 * Tests WizardFrame through TestWizard, a four-page subclass whose overrides count their calls
 * (draws, checks, entered, finishes) and obey switches (longLine, mayLeavePage3, finishResult)
 * that a test sets before acting. Helpers show the wizard active, click its buttons, type into
 * boxes and step forward with Next, filling the required box on the way. Each test builds its own
 * TestEnv without a database and its own wizard, and cleanup deletes the help window singleton
 * between tests. Judging by the tests, cmdWizard(0) is the "?" help button, 1 is Exit, 2 is Back,
 * 3 is Next and 4 is Finish.
 */
#include "app/HelpWindow.h"
#include "app/WhatsThis.h"
#include "support/TestEnv.h"
#include "ui/wizard/WizardFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Four pages: an optional name; a required box (after a disabled one, and
// first in tab order though made last); a page whose check can refuse to let
// the wizard go on; a summary without controls.
class TestWizard : public WizardFrame
{
    Q_OBJECT

public:
    // Object name, title and page count. The title and count give window titles such as "Test -
    // Step 1 of 4". Pages are numbered from 1 in pageContent.
    TestWizard() : WizardFrame(QStringLiteral("frmTestWiz"), QStringLiteral("Test"), 4)
    {
        txtName = new QLineEdit(pageContent(1));
        txtName->setObjectName(QStringLiteral("txtName"));
        auto* page1 = new QVBoxLayout(pageContent(1));
        page1->addWidget(txtName);
        page1->addStretch();

        // Created first but disabled, so it cannot take the focus when page 2 opens.
        txtLocked = new QLineEdit(pageContent(2));
        txtLocked->setObjectName(QStringLiteral("txtLocked"));
        txtLocked->setEnabled(false);
        txtOther = new QLineEdit(pageContent(2));
        txtOther->setObjectName(QStringLiteral("txtOther"));
        txtRequired = new QLineEdit(pageContent(2));
        txtRequired->setObjectName(QStringLiteral("txtRequired"));
        // Moves txtRequired ahead of txtOther in the tab chain. With txtLocked disabled,
        // txtRequired is the first focusable control of page 2, which requiredBoxFollowsTyping
        // expects.
        QWidget::setTabOrder(txtRequired, txtOther);
        auto* page2 = new QVBoxLayout(pageContent(2));
        page2->addWidget(txtLocked);
        page2->addWidget(txtOther);
        page2->addWidget(txtRequired);
        page2->addStretch();
        // txtName, txtOther, txtRequired and txtNote are passed to watchTextBox; the disabled
        // txtLocked is not.
        watchTextBox(txtName);
        watchTextBox(txtOther);
        watchTextBox(txtRequired);

        chkAgree = new QCheckBox(QStringLiteral("&Agree"), pageContent(3));
        chkAgree->setObjectName(QStringLiteral("chkAgree"));
        auto* page3 = new QVBoxLayout(pageContent(3));
        page3->addWidget(chkAgree);
        page3->addStretch();

        txtNote = new QLineEdit(pageContent(4));
        txtNote->setObjectName(QStringLiteral("txtNote"));
        // Starts disabled. lastPage enables it to type on the last page.
        txtNote->setEnabled(false);
        watchTextBox(txtNote);
        auto* page4 = new QVBoxLayout(pageContent(4));
        page4->addWidget(new QLabel(QStringLiteral("Summary"), pageContent(4)));
        page4->addWidget(txtNote);
        page4->addStretch();
    }

    QLineEdit* txtName;
    QLineEdit* txtLocked;
    QLineEdit* txtOther;
    QLineEdit* txtRequired;
    QCheckBox* chkAgree;
    QLineEdit* txtNote;

    // When set, pages 1 to 3 show this line between their first and last lines. The last page
    // ignores it.
    QString longLine; // a line wider than the design's page, on every page but the last
    // Cleared to make CheckPageBeforeNext refuse to leave page 3.
    bool mayLeavePage3 = true;
    // Value FinishWizard returns; false keeps the wizard open.
    bool finishResult = true;
    int checks = 0;
    int finishes = 0;
    // Mutable because DrawPageText is const; reactivation compares it before and after to see
    // whether the page was redrawn.
    mutable int draws = 0;
    // Page number mapped to how many times EnterWizardPage was called for it.
    QMap<int, int> entered;

protected:
    // The last page gets one line. Other pages get three lines, the middle one empty unless
    // longLine is set. For page 1, pageText joins them as "Page 1 text.\n\nSecond line".
    QStringList DrawPageText(int n) const override
    {
        ++draws;
        if (n == pageCount())
            return {QStringLiteral("All done.")};
        if (!longLine.isEmpty())
            return {QStringLiteral("Page %1 text.").arg(n), longLine, QStringLiteral("Last line")};
        return {QStringLiteral("Page %1 text.").arg(n), QString(), QStringLiteral("Second line")};
    }
    // Only page 2 can be incomplete, and only while txtRequired is empty. The tests expect Next to
    // be disabled then.
    bool IsPageIncomplete(int n) const override { return n == 2 && txtRequired->text().isEmpty(); }
    // Counts every check. It refuses only page 3, and only when mayLeavePage3 is false.
    bool CheckPageBeforeNext(int n) override
    {
        ++checks;
        return n != 3 || mayLeavePage3;
    }
    void EnterWizardPage(int n) override { ++entered[n]; }
    bool FinishWizard() override
    {
        ++finishes;
        return finishResult;
    }
};

// Activation is asynchronous, so this waits for it. On a timeout, QTRY_COMPARE records a failure
// and returns from this helper only.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// A click on a button of the shown wizard.
void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types `text` into `box` over what it held.
void Type(QLineEdit* box, const QString& text)
{
    // Ctrl+A selects what the box held, so the typed text replaces it rather than being appended.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// Steps the shown wizard forward to page n with Next, the required entry made
// on the way.
void GoToPage(TestWizard& wizard, int n)
{
    // Page 2 stays incomplete until txtRequired has text, so an empty box gets "x" first. The
    // QVERIFY ends the loop if Next did not advance; without it a stuck wizard would loop forever.
    while (wizard.currentPage() < n) {
        if (wizard.currentPage() == 2 && wizard.txtRequired->text().isEmpty())
            Type(wizard.txtRequired, QStringLiteral("x"));
        const int page = wizard.currentPage();
        Click(wizard.cmdWizard(3));
        QVERIFY(wizard.currentPage() > page);
    }
}

void WriteFile(const QString& path, const QByteArray& content)
{
    // Creates the parent directories first, so paths such as icons/… or help/… under the
    // environment directory can be written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

bool HelpShown()
{
    // Requires both an instance and visibility, so a help window that exists but stays hidden does
    // not count.
    return HelpWindow::instance() && HelpWindow::instance()->isVisible();
}

} // namespace

class tst_WizardFrame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { delete HelpWindow::instance(); }

    // The first page's buttons, title, focus and fixed size.
    void firstPage()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        // Finish stays disabled even with finish-early set, because no item has been loaded.
        // finish's "early, no item yet" row checks the same rule.
        wizard.setFinishEarly(true); // still disabled: no item loaded yet
        ShowActive(wizard);

        QCOMPARE(wizard.objectName(), QStringLiteral("frmTestWiz"));
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 1 of 4"));
        QVERIFY(wizard.isModal());
        QVERIFY(!wizard.cmdWizard(2)->isEnabled());
        QVERIFY(wizard.cmdWizard(3)->isEnabled());
        QVERIFY(wizard.cmdWizard(3)->isDefault());
        QVERIFY(!wizard.cmdWizard(4)->isEnabled());
        // Hidden because this wizard has no window help topic; the help test sets one and expects
        // the button to show.
        QVERIFY(!wizard.cmdWizard(0)->isVisible()); // no help topic
        QVERIFY(wizard.page(1)->isVisible());
        for (int n = 2; n <= 4; ++n)
            QVERIFY(!wizard.page(n)->isVisible());
        QCOMPARE(wizard.pageText(1), QStringLiteral("Page 1 text.\n\nSecond line"));
        // Page-text labels are numbered from 0 while pages are numbered from 1, so lblPageText0
        // belongs to page 1.
        auto* text = wizard.findChild<QLabel*>(QStringLiteral("lblPageText0"));
        QVERIFY(text && text->isVisible());
        QCOMPARE(text->accessibleName(), wizard.pageText(1));
        QCOMPARE(wizard.focusWidget(), wizard.txtName);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(wizard.minimumSize(), wizard.maximumSize());
    }

    // Next follows the required box as it is typed into; the page's first
    // control in tab order takes the focus and a focused box selects its text.
    void requiredBoxFollowsTyping()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        Click(wizard.cmdWizard(3));
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 2 of 4"));
        // Focus lands on txtRequired, not txtLocked or txtOther, because of the tab order set in
        // the constructor.
        QCOMPARE(wizard.focusWidget(), wizard.txtRequired);
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());

        // A single key enables Next at once, and erasing it disables Next again.
        QTest::keyClick(wizard.txtRequired, Qt::Key_A);
        QVERIFY(wizard.cmdWizard(3)->isEnabled());
        QTest::keyClick(wizard.txtRequired, Qt::Key_Backspace);
        QVERIFY(wizard.txtRequired->text().isEmpty());
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());

        QTest::keyClicks(wizard.txtRequired, QStringLiteral("Bench"));
        // Moving the focus away first makes the click below a new focus entry, which should select
        // the whole text.
        wizard.txtOther->setFocus();
        QTest::mouseClick(wizard.txtRequired, Qt::LeftButton);
        // QTRY_COMPARE because the selection may be made after the click event has been handled.
        QTRY_COMPARE(wizard.txtRequired->selectedText(), QStringLiteral("Bench"));
    }

    // Next checks the page it leaves and prepares the page it enters; Back
    // does neither and leaves the pages as they were; the window keeps its size.
    void backAndNext()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        const QSize size = wizard.size();
        GoToPage(wizard, 3);
        // Page 1 was never entered through Next, so it is absent. The two checks are for leaving
        // pages 1 and 2.
        QCOMPARE(wizard.entered, (QMap<int, int>{{2, 1}, {3, 1}}));
        QCOMPARE(wizard.checks, 2);

        // Back calls neither the check nor the enter hook, and txtRequired keeps the "x" typed on
        // the way.
        Click(wizard.cmdWizard(2));
        QCOMPARE(wizard.currentPage(), 2);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 2 of 4"));
        QCOMPARE(wizard.txtRequired->text(), QStringLiteral("x"));
        QCOMPARE(wizard.entered, (QMap<int, int>{{2, 1}, {3, 1}}));
        QCOMPARE(wizard.checks, 2);

        // Next again enters page 3 a second time, so its count goes from 1 to 2.
        Click(wizard.cmdWizard(3));
        QCOMPARE(wizard.currentPage(), 3);
        QCOMPARE(wizard.entered, (QMap<int, int>{{2, 1}, {3, 2}}));
        QCOMPARE(wizard.pageText(3), QStringLiteral("Page 3 text.\n\nSecond line"));
        QCOMPARE(wizard.size(), size);

        // A page whose check refuses keeps the wizard where it is.
        wizard.mayLeavePage3 = false;
        // The refused check keeps page 3 shown and the title unchanged, and page 4 is never
        // entered.
        Click(wizard.cmdWizard(3));
        QCOMPARE(wizard.currentPage(), 3);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 3 of 4"));
        QVERIFY(!wizard.entered.contains(4));
        QVERIFY(wizard.page(3)->isVisible());
    }

    void lastPage()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        GoToPage(wizard, 3);
        // Next has the focus when it is pressed. Once page 4 disables it, the focus must move to
        // Finish rather than stay on a disabled button.
        wizard.cmdWizard(3)->setFocus();
        Click(wizard.cmdWizard(3));

        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 4 of 4"));
        QCOMPARE(wizard.pageText(4), QStringLiteral("All done."));
        QVERIFY(wizard.cmdWizard(2)->isEnabled());
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());
        QVERIFY(!wizard.cmdWizard(3)->isDefault());
        QVERIFY(wizard.cmdWizard(4)->isEnabled());
        QVERIFY(wizard.cmdWizard(4)->isDefault());
        QCOMPARE(wizard.focusWidget(), wizard.cmdWizard(4));

        // Typing into a box of the last page leaves the focus in the box.
        wizard.txtNote->setEnabled(true);
        wizard.txtNote->setFocus();
        QTest::keyClicks(wizard.txtNote, QStringLiteral("ok"));
        QCOMPARE(wizard.txtNote->text(), QStringLiteral("ok"));
        QCOMPARE(wizard.focusWidget(), wizard.txtNote);

        // Back from the last page makes Next the default again.
        Click(wizard.cmdWizard(2));
        QVERIFY(wizard.cmdWizard(3)->isDefault());
        QVERIFY(!wizard.cmdWizard(4)->isDefault());
        QVERIFY(!wizard.cmdWizard(4)->isEnabled());
    }

    // Reaching the last page with the keyboard, from a control of the page
    // before, puts the focus on Finish; Space and Enter both finish.
    void lastPageByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void lastPageByKeyboard()
    {
        QFETCH(int, key);
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        GoToPage(wizard, 3);
        wizard.chkAgree->setFocus();
        // Return on the checkbox presses the default button, Next. Page 3's check passes because
        // mayLeavePage3 is still true.
        QTest::keyClick(wizard.chkAgree, Qt::Key_Return);
        QCOMPARE(wizard.currentPage(), 4);
        QCOMPARE(wizard.focusWidget(), wizard.cmdWizard(4));

        // The key goes to whatever holds the focus, which the line above showed is Finish.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(wizard.finishes, 1);
        QVERIFY(!wizard.isVisible());
    }

    // The page text breaks where the wizard breaks it and nowhere else: the
    // window grows to the longest line of all pages.
    void pageTextKeepsItsLines()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        // The text of pages 1 to 3 now carries this line.
        wizard.longLine = QStringLiteral(
            "This line of page text is longer than the page of the design is wide, ");
        ShowActive(wizard);
        for (int n = 1; n <= 4; ++n) {
            GoToPage(wizard, n);
            const auto* text =
                wizard.findChild<QLabel*>(QStringLiteral("lblPageText%1").arg(n - 1));
            // Each line fits the label's content width, so the label never wraps a line itself.
            // The height check below makes sure no wrapped or added line is cut off.
            for (const QString& line : text->text().split(QLatin1Char('\n')))
                QVERIFY2(text->fontMetrics().horizontalAdvance(line) <=
                             text->contentsRect().width(),
                         qPrintable(line));
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
        }
    }

    // The largest slide at or before the page that has a picture shows (0: none).
    void slides_data()
    {
        // The first column lists the pages given a picture. The second lists, for pages 1 to 4,
        // the slide that should be visible. For example, {1, 3} gives {1, 1, 3, 3}: page 2 shows
        // page 1's slide, page 4 shows page 3's.
        QTest::addColumn<QList<int>>("pictured");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("wizard and closing pictures") << QList<int>{1, 4} << QList<int>{1, 1, 1, 4};
        QTest::newRow("a picture in between") << QList<int>{1, 3} << QList<int>{1, 1, 3, 3};
        // Page 1 has no picture at or before it, so its expected slide is 0. No k from 1 to 4
        // equals 0, so every slide label must be hidden there.
        QTest::newRow("none before the first") << QList<int>{2} << QList<int>{0, 2, 2, 2};
    }
    void slides()
    {
        QFETCH(QList<int>, pictured);
        QFETCH(QList<int>, shown);
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        QPixmap picture(20, 40);
        picture.fill(Qt::darkBlue);
        for (int n : pictured)
            wizard.setSlidePicture(n, picture);
        ShowActive(wizard);
        for (int n = 1; n <= 4; ++n) {
            GoToPage(wizard, n);
            for (int k = 1; k <= 4; ++k) {
                // Slide labels are numbered from 0, so page k's slide is imgSlide(k - 1).
                auto* slide = wizard.findChild<QLabel*>(QStringLiteral("imgSlide%1").arg(k - 1));
                QVERIFY(slide);
                QCOMPARE(slide->isVisible(), k == shown.at(n - 1));
            }
        }
    }

    void closingPicture()
    {
        TestEnv env(TestEnv::Db::None);
        // Null while the environment has no icons/wizard-finish.svg. The second call, after the
        // file is written, must then find it.
        QVERIFY(WizardFrame::closingPicture().isNull());

        WriteFile(QDir(env.dir()).filePath(QStringLiteral("icons/wizard-finish.svg")),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='126' height='221' "
                  "viewBox='0 0 126 221'><rect width='126' height='221' fill='#2a6'/></svg>");
        const QPixmap closing = WizardFrame::closingPicture();
        QVERIFY(!closing.isNull());

        // Every wizard shows it on its last page.
        TestWizard wizard;
        ShowActive(wizard);
        // imgSlide3 is the slide of page 4. It already holds the closing picture while the wizard
        // is still on page 1.
        auto* last = wizard.findChild<QLabel*>(QStringLiteral("imgSlide3"));
        QVERIFY(last && !last->pixmap().isNull());
        GoToPage(wizard, 4);
        QVERIFY(last->isVisible());
        // The picture is sized to the label's contents, not drawn at the SVG's own size.
        QCOMPARE(last->pixmap().deviceIndependentSize().toSize(), last->contentsRect().size());
    }

    void exitAsks_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Exit button") << false;
    }
    void exitAsks()
    {
        QFETCH(bool, escape);
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        GoToPage(wizard, 2);
        Type(wizard.txtRequired, QStringLiteral("Squat"));
        // Esc is sent to the focused box; the other row clicks Exit, which is cmdWizard(1).
        const auto exit = [&] {
            if (escape)
                QTest::keyClick(wizard.txtRequired, Qt::Key_Escape);
            else
                Click(wizard.cmdWizard(1));
        };

        // The answer is set before the prompt is raised; the prompt records each question in
        // asked.
        env.prompt().answer(Prompt::Answer::No);
        exit();
        QCOMPARE(env.prompt().asked.size(), 1);
        QCOMPARE(env.prompt().last().text, QStringLiteral("Are you sure you wish to exit?"));
        QCOMPARE(env.prompt().last().title, QStringLiteral("Test"));
        QCOMPARE(env.prompt().last().buttons, Prompt::Buttons::YesNo);
        QCOMPARE(env.prompt().last().icon, Prompt::Icon::Information);
        // After No, the page, title and typed text are all kept.
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentPage(), 2);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Test - Step 2 of 4"));
        QCOMPARE(wizard.txtRequired->text(), QStringLiteral("Squat"));

        // Yes closes the wizard as Rejected without calling FinishWizard.
        env.prompt().answer(Prompt::Answer::Yes);
        exit();
        QCOMPARE(env.prompt().asked.size(), 2);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(wizard.finishes, 0);
    }

    void titleBarCloseAsksNothing()
    {
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        GoToPage(wizard, 3);
        // close() acts like the title bar's close button: it closes at once without a prompt, also
        // as Rejected.
        QVERIFY(wizard.close());
        QVERIFY(!wizard.isVisible());
        QVERIFY(env.prompt().asked.isEmpty());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(wizard.finishes, 0);
    }

    // F1 alone or "?" opens the help at the page's topic, else the window's;
    // F1 with Shift, Ctrl or Alt does nothing. The key goes to the focused box.
    void help_data()
    {
        // The page reached before pressing, then whether the "?" button is clicked instead of F1.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("shown"); // the help page, empty for none
        QTest::newRow("F1, page topic") << 2 << false << Qt::KeyboardModifiers() << "502.html";
        // Page 1 has no topic of its own, so it falls back to the window's topic 500.
        QTest::newRow("F1, window topic") << 1 << false << Qt::KeyboardModifiers() << "500.html";
        QTest::newRow("? button") << 2 << true << Qt::KeyboardModifiers() << "502.html";
        // With a modifier, F1 must open no help window at all.
        QTest::newRow("Shift+F1") << 2 << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
        QTest::newRow("Ctrl+F1") << 2 << false << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
        QTest::newRow("Alt+F1") << 2 << false << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    }
    void help()
    {
        QFETCH(int, page);
        QFETCH(bool, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, shown);
        TestEnv env(TestEnv::Db::None);
        const QDir help(QDir(env.dir()).filePath(QStringLiteral("help")));
        // The help directory gets the index page and both topics' pages, so any of them can be
        // shown.
        for (const char* name : {"index.html", "500.html", "502.html"})
            WriteFile(help.filePath(QString::fromLatin1(name)), "<p>Help</p>");
        TestWizard wizard;
        // Setting a window topic is what makes cmdWizard(0) visible.
        wizard.setWindowHelpTopic(500);
        SetHelpTopic(wizard.page(2), 502);
        ShowActive(wizard);
        QVERIFY(wizard.cmdWizard(0)->isVisible());
        GoToPage(wizard, page);

        if (button)
            Click(wizard.cmdWizard(0));
        else
            QTest::keyClick(wizard.focusWidget(), Qt::Key_F1, modifiers);
        QCOMPARE(HelpShown(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(), shown);
        QVERIFY(env.prompt().asked.isEmpty());
    }

    void finish_data()
    {
        // Finish is enabled on the last page. Before it, Finish is enabled only when finish-early
        // is set and an item is loaded. For example, "early, no item yet" on page 2 keeps it
        // disabled, so FinishWizard is never called.
        QTest::addColumn<bool>("early");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("last page, saved") << false << false << 4 << true << true;
        QTest::newRow("last page, not saved") << false << false << 4 << false << true;
        QTest::newRow("early, item loaded") << true << true << 2 << true << true;
        QTest::newRow("early, no item yet") << true << false << 2 << true << false;
        QTest::newRow("not early, item loaded") << false << true << 2 << true << false;
    }
    void finish()
    {
        QFETCH(bool, early);
        QFETCH(bool, loaded);
        QFETCH(int, page);
        QFETCH(bool, succeeds);
        QFETCH(bool, enabled);
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        wizard.setFinishEarly(early);
        ShowActive(wizard);
        GoToPage(wizard, page);
        // Set just before Finish, so a finish that fails or never runs can be shown to keep the
        // entry.
        wizard.txtRequired->setText(QStringLiteral("Deadlift")); // the entry the wizard saves
        wizard.setItemLoaded(loaded);
        wizard.finishResult = succeeds;

        QCOMPARE(wizard.cmdWizard(4)->isEnabled(), enabled);
        Click(wizard.cmdWizard(4));
        QCOMPARE(wizard.finishes, enabled ? 1 : 0);
        // The wizard closes, as Accepted, only when Finish was enabled and FinishWizard returned
        // true. Otherwise it stays on the same page with the entry unchanged.
        const bool closes = enabled && succeeds;
        QCOMPARE(wizard.isVisible(), !closes);
        if (closes) {
            QCOMPARE(wizard.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(wizard.currentPage(), page);
            QCOMPARE(wizard.txtRequired->text(), QStringLiteral("Deadlift"));
        }
        QVERIFY(env.prompt().asked.isEmpty());
    }

    // Coming back from another window of the program refreshes the page and
    // puts the focus on its first control; coming back from a dialog that
    // only asked or reported something leaves the focus where it was.
    void reactivation_data()
    {
        // Whether the window that takes the activation is a separate top-level window rather than
        // a dialog owned by the wizard.
        QTest::addColumn<bool>("programWindow");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("another window of the program") << true << true;
        QTest::newRow("a progress dialog") << false << false;
    }
    void reactivation()
    {
        QFETCH(bool, programWindow);
        QFETCH(bool, refreshed);
        TestEnv env(TestEnv::Db::None);
        TestWizard wizard;
        ShowActive(wizard);
        GoToPage(wizard, 2);
        wizard.txtOther->setFocus();
        // Draw count before the wizard loses and regains activation.
        const int draws = wizard.draws;

        std::unique_ptr<QWidget> other;
        if (programWindow) {
            // A parentless top-level widget with an frm-style object name.
            other = std::make_unique<QWidget>();
            other->setObjectName(QStringLiteral("frmOther"));
        } else {
            // A progress dialog parented to the wizard.
            other = std::make_unique<QProgressDialog>(&wizard);
        }
        ShowActive(*other);
        other->hide();
        ShowActive(wizard);

        // A higher draw count means DrawPageText ran again, that is, the page was refreshed.
        QCOMPARE(wizard.draws > draws, refreshed);
        // After a refresh the focus goes to txtRequired, page 2's first control in tab order.
        // Otherwise it stays on txtOther.
        QCOMPARE(wizard.focusWidget(), refreshed ? wizard.txtRequired : wizard.txtOther);
        QCOMPARE(wizard.currentPage(), 2);
    }
};

// Creates the QApplication the wizard needs and runs each private slot, once per data row.
QTEST_MAIN(tst_WizardFrame)
#include "tst_wizardframe.moc"
