// The measurements wizard: the completeness rule, the spin buttons, the
// pre-filled values, the same-day question and saving.
#include "app/Clock.h"
#include "app/SpinButton.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/measurements/GrowthWizard.h"
#include "ui/measurements/frmGrowthWizard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace GrowthWizard;

namespace {

// The date the Clock reports as today in every Fixture. Rows are added at offsets from it to
// decide whether the wizard sees a recording made the same day.
const QDate kToday(2026, 12, 13);

// Builds one growth row in column order: trainee, date, then ValueCount values counting up by 1
// from first, then the note. The twelve placeholders need ValueCount to be 9. For example, first =
// 70.25 gives 70.25, 71.25 … 78.25.
void addRow(const QString& trainee, const QDate& date, double first, const QString& note = {})
{
    QVariantList values{trainee, date};
    for (int i = 0; i < ValueCount; ++i)
        values << first + i;
    // An empty note is bound as a null QVariant, so the row stores SQL NULL rather than empty
    // text.
    values << (note.isEmpty() ? QVariant() : QVariant(note));
    Tables().database().exec("INSERT INTO growth VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             values);
}

// Counts the trainee's rows. -1 means the count query returned no row, and any comparison in a
// test would then fail.
int rowCount(const QString& trainee)
{
    QSqlQuery q = Tables().database().exec("SELECT count(*) FROM growth WHERE LikesToBeCalled = ?",
                                           {trainee});
    return q.next() ? q.value(0).toInt() : -1;
}

// The values of the trainee's last row, as text, and its date and note.
QStringList lastRow(const QString& trainee)
{
    // ORDER BY rowid picks the row inserted last, not the one with the latest date. The row the
    // wizard has just saved therefore comes back even when older rows carry later dates.
    QSqlQuery q = Tables().database().exec(
        "SELECT Date, Height, Weight, ChestSize, WaistSize, HipsSize, ThighSize, CalfSize, "
        "UpperArmSize, ForeArmSize, Note FROM growth WHERE LikesToBeCalled = ? "
        "ORDER BY rowid DESC LIMIT 1",
        {trainee});
    QStringList row;
    // Eleven columns: the date, the nine values and the note. The list stays empty when the
    // trainee has no row.
    if (q.next())
        for (int i = 0; i < 11; ++i)
            row << q.value(i).toString();
    return row;
}

// Selects the whole text first so the typing replaces it. keyClicks sends real key events, so the
// wizard reacts to each change as it would for a user.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Button clicks and key clicks need the window active. A false result means it never became
// active, and every caller wraps this in QVERIFY.
bool showWizard(frmGrowthWizard& wizard)
{
    wizard.show();
    wizard.activateWindow();
    return QTest::qWaitForWindowActive(&wizard);
}

// The shipped database, open, with today fixed; closed again on destruction.
struct Fixture
{
    // As a member, env is built before the constructor body runs and destroyed after the
    // destructor body. Its database path therefore exists for as long as Tables() has the database
    // open.
    TestEnv env;
    Fixture()
    {
        // Today is fixed before the database opens. The destructor clears it with a null QDate so
        // it does not carry into the next test.
        Clock::setToday(kToday);
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
    }
    ~Fixture()
    {
        Tables().close();
        Clock::setToday(QDate());
    }
};

} // namespace

class tst_growthwizard : public QObject
{
    Q_OBJECT

private slots:
    // Only the exact text "0" counts as zero. "0.0", "00" and a spun " 0" pass, as do negatives,
    // while empty, blank and non-numeric text block the page as well.
    void completeness_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("incomplete");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("not a number") << "12 cm" << true;
        QTest::newRow("0.0") << "0.0" << false;
        QTest::newRow("00") << "00" << false;
        QTest::newRow(" 0 spun") << " 0" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("spun 70.25") << " 70.25" << false;
    }

    void completeness()
    {
        QFETCH(QString, text);
        QFETCH(bool, incomplete);
        QCOMPARE(IsValueIncomplete(text), incomplete);
    }

    // SpinValue moves the number by 0.25 and writes non-negative results with a leading space and
    // negative ones with a minus sign. Text that is not a number counts as 0, so "abc" up gives "
    // 0.25". ValueText drops a zero fraction (180.0 gives "180") and turns a missing value into
    // "0".
    void spinAndPrefillTexts()
    {
        QCOMPARE(SpinValue("70", true), QStringLiteral(" 70.25"));
        QCOMPARE(SpinValue("70", false), QStringLiteral(" 69.75"));
        QCOMPARE(SpinValue("abc", true), QStringLiteral(" 0.25"));
        QCOMPARE(SpinValue("0", false), QStringLiteral("-0.25"));
        QCOMPARE(SpinValue("-0.25", true), QStringLiteral(" 0"));
        QCOMPARE(ValueText(70.25), QStringLiteral("70.25"));
        QCOMPARE(ValueText(180.0), QStringLiteral("180"));
        QCOMPARE(ValueText(std::nullopt), QStringLiteral("0"));
    }

    // No earlier recording: every box "0", Next needs a number other than 0 on
    // each value page, and Finish waits for the last page.
    void firstRecording()
    {
        // The no-measurements message goes to the prompt from the constructor, before the wizard
        // shows.
        Fixture f;
        {
            frmGrowthWizard wizard("Bob");
            QCOMPARE(f.env.prompt().texts(),
                     QStringList{"There are no measurements logged for Bob. \n\n"
                                 "The values for each measurement will be initially set to "
                                 "zero."});
            QVERIFY(showWizard(wizard));
            QVERIFY(!wizard.pageText(1).contains("The last measurement"));
            // Index 3 is used as Next and index 4 as Finish.
            QPushButton* next = wizard.cmdWizard(3);
            QPushButton* finish = wizard.cmdWizard(4);
            // The first Next leaves the opening page for page 2, the first value page. Here every
            // box shows "0".
            next->click();
            QCOMPARE(wizard.currentPage(), 2);
            QCOMPARE(wizard.valueBox(0)->text(), QStringLiteral("0"));
            QVERIFY(!next->isEnabled());
            QVERIFY(!finish->isEnabled());
            // Each value page keeps Next off until its box holds a number other than the bare "0".
            // The loop types 170 to 178 into boxes 0 to 8 and ends on the Notes page. Finish stays
            // off throughout.
            for (int i = 0; i < ValueCount; ++i) {
                QVERIFY(!next->isEnabled());
                type(wizard.valueBox(i), QString::number(170 + i));
                QVERIFY(next->isEnabled());
                QVERIFY(!finish->isEnabled());
                next->click();
            }
            // The spin button of the forearm page steps its box.
            QCOMPARE(wizard.currentPage(), Notes);
            // Goes back to the forearm page, box 8, which holds "178". One step up gives "
            // 178.25", with the space SpinValue writes.
            wizard.back();
            auto* SpinButton9 = Child<SpinButton>(wizard, "SpinButton9");
            QVERIFY(SpinButton9);
            SpinButton9->up();
            QCOMPARE(wizard.valueBox(8)->text(), QStringLiteral(" 178.25"));
            // The note goes in on the Notes page. In this test Finish becomes enabled only on the
            // Closing page after it.
            wizard.next();
            QTest::keyClicks(wizard.findChild<QPlainTextEdit*>("txtNotes"), "After the holidays");
            wizard.next();
            QCOMPARE(wizard.currentPage(), Closing);
            QVERIFY(finish->isEnabled());
            finish->click();
            QVERIFY(!wizard.isVisible());
        }
        // The saved row has the fixed today as its date. The spun value reads back as 178.25
        // without its leading space, which shows the text is stored as a number.
        QCOMPARE(lastRow("Bob"),
                 (QStringList{"2026-12-13", "170", "171", "172", "173", "174", "175", "176", "177",
                              "178.25", "After the holidays"}));
    }

    // Earlier recordings: the boxes show the trainee's last one in table order;
    // after one Next, Finish saves the values as they stand from any page.
    void prefilledFromTheLatestRecording()
    {
        // The trainee's later-inserted row has the earlier date, and another trainee's row is
        // inserted after both. Pre-filling has to choose among these rows.
        Fixture f;
        addRow("Bob", QDate(2026, 11, 1), 10);
        addRow("Bob", QDate(2026, 10, 1), 70.25, "Before the cut");
        addRow("Ann", QDate(2026, 12, 1), 500);
        {
            frmGrowthWizard wizard("Bob");
            QVERIFY(f.env.prompt().asked.isEmpty());
            // Box 0 shows 70.25 and box 8 shows 78.25, which are first and first + 8 of the row
            // inserted last. The row with the later date and the other trainee's row are ignored.
            QCOMPARE(wizard.valueBox(0)->text(), QStringLiteral("70.25"));
            QCOMPARE(wizard.valueBox(8)->text(), QStringLiteral("78.25"));
            auto* txtNotes = Child<QPlainTextEdit>(wizard, "txtNotes");
            QVERIFY(txtNotes);
            QCOMPARE(txtNotes->toPlainText(), QStringLiteral("Before the cut"));
            QVERIFY(showWizard(wizard));
            // The opening page names the date of the row used for pre-filling, in the locale's
            // short format.
            QVERIFY(wizard.pageText(1).contains(
                "The last measurement for Bob was \nlogged " +
                QLocale().toString(QDate(2026, 10, 1), QLocale::ShortFormat)));
            QPushButton* finish = wizard.cmdWizard(4);
            QVERIFY(!finish->isEnabled());
            // Once a single Next has been pressed, Finish stays enabled, even back on page 1.
            wizard.next();
            QVERIFY(finish->isEnabled());
            wizard.back();
            QVERIFY(finish->isEnabled()); // page 1 after Back too
            wizard.next();
            wizard.next();
            type(wizard.valueBox(1), "69.5");
            // Finish on page 3 saves box 1 as typed and every other box as pre-filled, together
            // with the pre-filled note, as a third row dated today.
            finish->click();
            QVERIFY(!wizard.isVisible());
        }
        QCOMPARE(rowCount("Bob"), 3);
        QCOMPARE(lastRow("Bob"),
                 (QStringList{"2026-12-13", "70.25", "69.5", "72.25", "73.25", "74.25", "75.25",
                              "76.25", "77.25", "78.25", "Before the cut"}));
    }

    // The question comes only when this trainee already has a recording today;
    // No keeps the wizard open with what was typed.
    void sameDayQuestion_data()
    {
        // Columns: whose row is dated today (empty for none), the scripted answer, whether the
        // question should come, and whether a row should be saved.
        QTest::addColumn<QString>("todayRowOf");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("own row, Yes") << "Bob" << int(Prompt::Answer::Yes) << true << true;
        QTest::newRow("own row, No") << "Bob" << int(Prompt::Answer::No) << true << false;
        QTest::newRow("other trainee's row") << "Ann" << int(Prompt::Answer::No) << false << true;
        QTest::newRow("own row on another day") << "" << int(Prompt::Answer::No) << false << true;
    }

    void sameDayQuestion()
    {
        QFETCH(QString, todayRowOf);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        Fixture f;
        // A row from the day before, which on its own must not raise the question.
        addRow("Bob", kToday.addDays(-1), 80);
        if (!todayRowOf.isEmpty())
            addRow(todayRowOf, kToday, 90);
        const int before = rowCount("Bob");
        frmGrowthWizard wizard("Bob");
        QVERIFY(showWizard(wizard));
        wizard.next();
        type(wizard.valueBox(0), "81.5");
        // The answer is scripted before the click because the question is asked and answered
        // inside the click.
        f.env.prompt().answer(Prompt::Answer(answer));
        wizard.cmdWizard(4)->click();
        const bool questioned = !f.env.prompt().asked.isEmpty();
        QCOMPARE(questioned, asked);
        if (questioned) {
            QCOMPARE(f.env.prompt().last().text, SameDayQuestion());
            QCOMPARE(f.env.prompt().last().title, QStringLiteral("Save measurements?"));
            QCOMPARE(f.env.prompt().last().buttons, Prompt::Buttons::YesNo);
            QCOMPARE(f.env.prompt().last().icon, Prompt::Icon::Question);
        }
        QCOMPARE(rowCount("Bob"), before + (saved ? 1 : 0));
        // A saved wizard closes and an unsaved one stays visible. In both cases box 0 keeps the
        // typed "81.5".
        QCOMPARE(wizard.isVisible(), !saved);
        QCOMPARE(wizard.valueBox(0)->text(), QStringLiteral("81.5"));
    }

    // A save the database refuses: the message, no row, and the wizard stays
    // open with the values typed.
    void failedSaveKeepsTheWizardOpen()
    {
        Fixture f;
        addRow("Bob", kToday.addDays(-7), 80);
        // The trigger makes every insert into growth fail with its message. The save is refused by
        // the database itself, and that text has to reach the message.
        Tables().database().exec("CREATE TRIGGER refuse BEFORE INSERT ON growth "
                                 "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        frmGrowthWizard wizard("Bob");
        QVERIFY(showWizard(wizard));
        wizard.next();
        type(wizard.valueBox(0), "81.5");
        wizard.cmdWizard(4)->click();
        QVERIFY(wizard.isVisible());
        QVERIFY(f.env.prompt().last().text.startsWith("There was an error saving the values.\n\n"));
        QVERIFY(f.env.prompt().last().text.contains("disk is full"));
        QCOMPARE(rowCount("Bob"), 1);
        QCOMPARE(wizard.valueBox(0)->text(), QStringLiteral("81.5"));
        // The wizard stays on page 2, where Finish was pressed.
        QCOMPARE(wizard.currentPage(), 2);
    }

    // A box left without a number when Finish is pressed early: the message
    // names it, its page shows, and nothing is saved.
    void finishNamesABoxWithoutANumber()
    {
        Fixture f;
        addRow("Bob", kToday.addDays(-7), 80);
        frmGrowthWizard wizard("Bob");
        QVERIFY(showWizard(wizard));
        // Four Next clicks from page 1 reach the waist page, whose box is index 3.
        for (int i = 0; i < 4; ++i)
            wizard.next();
        QCOMPARE(wizard.currentPage(), Waist);
        // An empty box counts as no number. Going back two pages leaves the wizard away from the
        // waist page, so the test can see Finish bring that page back.
        wizard.valueBox(3)->clear();
        wizard.back();
        wizard.back();
        // Finish checks the boxes of every page, not just the current one, before anything is
        // saved.
        wizard.cmdWizard(4)->click();
        QCOMPARE(f.env.prompt().last().text,
                 QStringLiteral(
                     "The waist value needs to be a number. Enter 0 for a value not measured."));
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentPage(), Waist);
        QCOMPARE(rowCount("Bob"), 1);
    }
};

QTEST_MAIN(tst_growthwizard)
#include "tst_growthwizard.moc"
