// The new trainee wizard: the age rules, the starting routine, and Finish.
#include "app/Clock.h"
#include "app/HelpWindow.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "app/SpinButton.h"
#include "app/Units.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/trainees/NewTrainee.h"
#include "ui/trainees/frmNewUserWiz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

using namespace NewTrainee;

namespace {

// Rules of our own in place of the shipped ones, so the answers are known.
void useRules(Database& db)
{
    // Emptying the table first leaves only the five rules below for ChooseStartingRoutine to
    // match, so every expected routine in startingRoutine_data follows from this list alone.
    db.exec("DELETE FROM workoutWizard");
    // Each row is Age group, Goal, Equipment and routine name. Two rows share 2, 3, 2, so the
    // "first matching rule" case shows the earlier row wins: age 30 is group 2, and with type 3
    // and place 2 it expects "Club bodybuilding", not the second rule.
    const QList<QVariantList> rules = {
        {2, 3, 2, "Club bodybuilding"},
        {2, 3, 2, "Second rule never used"},
        {1, 1, 1, "Home endurance"},
        {3, 2, 3, "Senior TENNIS and golf"},
        {1, 2, 1, "Baseball and Softball conditioning"},
    };
    // The four values bind in order to the four placeholders of the INSERT.
    for (const QVariantList& r : rules)
        db.exec(
            "INSERT INTO workoutWizard (Age, Goal, Equipment, WizardRoutine) VALUES (?, ?, ?, ?)",
            r);
}

// Builds the answers the wizard would hold for trainee Kim. The sport flag is set only when a
// sport name is given, so the empty default means no sport.
Answers answers(int age, int type, int place, const QString& sport = {})
{
    Answers a;
    a.name = "Kim";
    // The typed text and the number are kept in step here; reviewText overrides ageText to show
    // that the review prints the text as typed.
    a.ageText = QString::number(age);
    a.age = age;
    a.typeCode = type;
    a.placeCode = place;
    a.sport = !sport.isEmpty();
    a.sportName = sport;
    return a;
}

// Types `text` into `box` over what it held, as a user does.
void type(QLineEdit* box, const QString& text)
{
    // The box takes focus first, as it would for a user's typing; Ctrl+A then Delete empties it,
    // so the keys that follow replace the old text instead of adding to it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Clicks `button`; an option button on its indicator, at its left end (a wide
// option button takes clicks on its indicator and caption only).
void click(QAbstractButton* button)
{
    // qobject_cast gives null for any button that is not a radio button, so push and tool buttons
    // are clicked at their centre.
    const bool option = qobject_cast<QRadioButton*>(button);
    // x is 8 pixels in, or half the width on a button narrower than 16: a 200-pixel button is hit
    // at x 8, a 10-pixel one at x 5.
    const QPoint at = option ? QPoint(qMin(8, button->width() / 2), button->height() / 2)
                             : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Shows the wizard so that it takes mouse and keyboard input.
bool showWizard(frmNewUserWiz& wizard)
{
    wizard.show();
    wizard.activateWindow();
    // Returns false if the window does not become active in time; callers QVERIFY it, so no clicks
    // are sent to an inactive window.
    return QTest::qWaitForWindowActive(&wizard);
}

// Runs a query that yields one number through the shared Tables database. It returns -1 when there
// is no row, which stays apart from a real count of 0.
int count(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Tables().database().exec(sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that the slot of the
// same name fetches with QFETCH.
class tst_newtrainee : public QObject
{
    Q_OBJECT

private slots:
    void ageCheck_data()
    {
        // An empty message means the text is accepted; a refused text expects age 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("age");
        const QString range = "You need to enter a number between 8 and 99.";
        const QString number = "You need to enter a number for years old.";
        QTest::newRow("8") << "8" << QString() << 8;
        QTest::newRow("99") << "99" << QString() << 99;
        // The leading blank is the sign position the spin button writes, so it must still read as
        // 31.
        QTest::newRow("spun 31") << " 31" << QString() << 31;
        // Fractions are rounded before the range check: 7.5 becomes 8 and passes, while 99.5 below
        // becomes 100 and fails.
        QTest::newRow("7.5 counts as 8") << "7.5" << QString() << 8;
        QTest::newRow("7") << "7" << range << 0;
        QTest::newRow("100") << "100" << range << 0;
        QTest::newRow("0") << "0" << range << 0;
        QTest::newRow("99.5 counts as 100") << "99.5" << range << 0;
        QTest::newRow("abc") << "abc" << number << 0;
        QTest::newRow("empty") << "" << number << 0;
    }

    void ageCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, age);
        const AgeCheck check = CheckAge(text);
        // ok must be true exactly when no message is expected, so an accepted text carries no
        // message.
        QCOMPARE(check.ok, message.isEmpty());
        QCOMPARE(check.message, message);
        QCOMPARE(check.age, age);
    }

    void ageGroupsAndSpin()
    {
        // Only the group edges are checked: 24 is group 1, 25 through 49 are group 2, and 50 is
        // group 3.
        QCOMPARE(AgeGroup(24), 1);
        QCOMPARE(AgeGroup(25), 2);
        QCOMPARE(AgeGroup(49), 2);
        QCOMPARE(AgeGroup(50), 3);

        // A spun value keeps a leading blank: an empty box spun up gives " 1", and " 30" spun down
        // gives " 29".
        QCOMPARE(SpinAge("", true).text, QStringLiteral(" 1"));
        QCOMPARE(SpinAge(" 30", false).text, QStringLiteral(" 29"));
        // Spinning past either end is refused: up from 99 and down from 1 both give the same
        // message and hand back the text unchanged.
        for (const auto& [text, up] :
             {std::pair{QStringLiteral("99"), true}, std::pair{QStringLiteral(" 1"), false}}) {
            const AgeSpin spin = SpinAge(text, up);
            QVERIFY(spin.refused);
            QCOMPARE(spin.message, QStringLiteral(" Enter a valid age"));
            QCOMPARE(spin.text, text);
        }
    }

    void startingRoutine_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("sport");
        // The default routine is the one used when no rule matches; usedDefault tells whether that
        // happened.
        QTest::addColumn<QString>("defaultRoutine");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<bool>("usedDefault");
        QTest::newRow("first matching rule") << 30 << 3 << 2 << ""
                                             << "(none)"
                                             << "Club bodybuilding" << false;
        // Rule 3, 2, 3 does not fit age 30, type 3, place 2, yet it is chosen, so here the sport
        // is matched by routine name, whatever its letter case.
        QTest::newRow("sport in any letter case") << 30 << 3 << 2 << "tennis"
                                                  << "(none)"
                                                  << "Senior TENNIS and golf" << false;
        // Age 12 is group 1; the expected routine comes from rule 1, 2, 1 although the type is 1,
        // so the sport name decides here, with its blanks kept.
        QTest::newRow("sport with blanks") << 12 << 1 << 1 << "baseball and softball"
                                           << "(none)"
                                           << "Baseball and Softball conditioning" << false;
        // No routine name holds "wrestling", so the choice falls back to rule 1, 1, 1.
        QTest::newRow("unmatched sport keeps the rule") << 12 << 1 << 1 << "wrestling"
                                                        << "(none)"
                                                        << "Home endurance" << false;
        // Age 60 is group 3, and no rule is 3, 1, 2, so the default is returned as given, even
        // when it is "(none)".
        QTest::newRow("no rule, no default") << 60 << 1 << 2 << ""
                                             << "(none)"
                                             << "(none)" << true;
        QTest::newRow("no rule, a default") << 60 << 1 << 2 << ""
                                            << "Starter"
                                            << "Starter" << true;
    }

    void startingRoutine()
    {
        QFETCH(int, age);
        QFETCH(int, type);
        QFETCH(int, place);
        QFETCH(QString, sport);
        QFETCH(QString, defaultRoutine);
        QFETCH(QString, routine);
        QFETCH(bool, usedDefault);
        // Each row gets a fresh environment and database, so the rules written by useRules for one
        // row do not reach the next.
        TestEnv env;
        Database db = Database::open(env.dbPath());
        useRules(db);
        const RoutineChoice choice =
            ChooseStartingRoutine(db, answers(age, type, place, sport), defaultRoutine);
        QCOMPARE(choice.routine, routine);
        QCOMPARE(choice.usedDefault, usedDefault);
    }

    void reviewText()
    {
        // Type 2, place 2, level 4 and a sport; the lines checked below show how each code is put
        // into words.
        Answers a = answers(31, 2, 2, "golf");
        a.ageText = " 31";
        a.levelCode = 4;
        const QStringList review = ReviewText(a);
        QCOMPARE(review.at(3), QStringLiteral("The name you will use is Kim."));
        // The doubled blank comes from the " 31" age text, which is shown as typed, sign position
        // included.
        QCOMPARE(review.at(4), QStringLiteral("You are  31 years old. "));
        QCOMPARE(review.at(5),
                 QStringLiteral("The type of workout you'll start with is General conditioning. "));
        QCOMPARE(review.at(7), QStringLiteral("Most of your workouts will be at a club. "));
        QCOMPARE(review.at(9),
                 QStringLiteral("Your experience and conditioning level is advanced."));
        // The sport line comes last only when a sport is set.
        QCOMPARE(review.last(), QStringLiteral("Your sport is golf. "));
    }

    void wizardAddsTheTrainee()
    {
        TestEnv env;
        // Fixing today through Clock makes the StartDate stored for the trainee known in advance.
        Clock::setToday(QDate(2026, 12, 13));
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        // The rules go into the shared database the wizard reads, so the routine it picks is
        // known.
        useRules(Tables().database());
        {
            // The wizard lives in its own block, so it is destroyed before the database row and
            // the settings are read.
            frmNewUserWiz wizard;
            QSignalSpy added(&wizard, &frmNewUserWiz::traineeAdded);
            QVERIFY(showWizard(wizard));
            auto* name = wizard.findChild<QLineEdit*>("txtNewName");
            auto* age = wizard.findChild<QLineEdit*>("txtYearsOld");
            QVERIFY(age);
            // The first trainee's first page asks the units, offered as the
            // system's locale measures.
            auto* kilograms = Child<QRadioButton>(wizard, "optUnits0");
            auto* pounds = Child<QRadioButton>(wizard, "optUnits1");
            QVERIFY(kilograms && pounds);
            // The pounds option starts checked exactly when the locale measures in US weights.
            QCOMPARE(pounds->isChecked(), Units::fromLocale().usWeights);
            // Choosing kilograms makes the outcome independent of the machine's locale; the
            // settings are checked for "N" below.
            click(kilograms);
            // cmdWizard(3) acts as Next on every page in these tests.
            QPushButton* next = wizard.cmdWizard(3);
            click(next);
            type(name, "Kim");
            click(next);
            QCOMPARE(wizard.currentPage(), 3);
            // Next stays disabled while the age box is empty, so an empty age never reaches the
            // age check.
            QVERIFY(!next->isEnabled()); // the age box is empty
            type(age, "abc");
            click(next);
            QCOMPARE(wizard.currentPage(), 3);
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("You need to enter a number for years old."));
            // Age 30 falls in group 2, which together with the type and place chosen next fits the
            // rule 2, 3, 2.
            type(age, "30");
            click(next);
            // optType0 is stored as TypeOfWorkout 3 and optWhere1 below as WhereToWorkout 2, as
            // the row check further down confirms.
            click(wizard.findChild<QRadioButton*>("optType0"));
            click(next);
            click(wizard.findChild<QRadioButton*>("optWhere1"));
            click(next);
            // These two Nexts pass pages 6 and 7 with their defaults, which is why ExpertiseLevel
            // is stored as 1.
            click(next);
            click(next);
            QCOMPARE(wizard.currentPage(), 8);
            QVERIFY(wizard.pageText(8).contains("Most of your workouts will be at a club. "));
            // cmdWizard(4) is Finish; it adds the trainee and emits traineeAdded with the name.
            click(wizard.cmdWizard(4));
            QCOMPARE(added.size(), 1);
            QCOMPARE(added.first().first().toString(), QStringLiteral("Kim"));
        }
        // The last prompt names the routine from the first matching rule, Club bodybuilding, not
        // the second rule with the same codes.
        QCOMPARE(
            env.prompt().last().text,
            QStringLiteral(
                "The name of the routine assigned to \nKim is Club bodybuilding.\n\n"
                "Kim will now be set up as the current trainee.\nExercises can then be logged."));
        QSqlQuery row = Tables().database().exec("SELECT Routine, TypeOfWorkout, WhereToWorkout, "
                                                 "ExpertiseLevel, YearsOld, StartDate FROM user "
                                                 "WHERE LikesToBeCalled = 'Kim'");
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("Club bodybuilding"));
        QCOMPARE(row.value(1).toInt(), 3);
        QCOMPARE(row.value(2).toInt(), 2);
        QCOMPARE(row.value(3).toInt(), 1);
        // YearsOld is read back as text, the age exactly as it was typed.
        QCOMPARE(row.value(4).toString(), QStringLiteral("30"));
        QCOMPARE(row.value(5).toString(), QStringLiteral("2026-12-13"));
        // Kilograms sets both weights and measures to "N", in the settings object and in the
        // stored setting value alike.
        QCOMPARE(Settings().USWeights, QStringLiteral("N"));
        QCOMPARE(Settings().USMeasures, QStringLiteral("N"));
        QCOMPARE(ReadSettingValue(QStringLiteral("USWeights"), QString()), QStringLiteral("N"));
        {
            // Asked once: the next trainee's wizard leaves the units alone.
            frmNewUserWiz wizard;
            // The units buttons are absent once the first trainee exists.
            QVERIFY(!wizard.findChild<QRadioButton*>("optUnits0"));
        }
        Tables().close();
        // An empty date undoes setToday, so the tests after this one see the real clock.
        Clock::setToday(QDate());
    }

    void finishRefusesAndKeepsTheAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail"); // the message's last paragraph
        QTest::addColumn<bool>("emptied");
        // A taken name empties the name box so the user types another; the two length rows below
        // keep both boxes.
        QTest::newRow("name taken")
            << "Bob"
            << "40"
            << "Sorry. That name you entered is already taken.\n\nTry again."
            << "Try again." << true;
        // The engine's words stay; the box and its limit follow.
        QTest::newRow("name too long") << QString(51, 'x') << "40"
                                       << "An error occurred adding the trainee "
                                          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx.\n\n"
                                          "The field is too small to accept the amount of data"
                                       << "The Name box takes at most 50 characters." << false;
        // "40." followed by 60 zeros is still 40 as a number, but its 63 characters overrun the
        // 50-character Years old field.
        QTest::newRow("age too long") << "Ann"
                                      << "40." + QString(60, '0')
                                      << "An error occurred adding the trainee Ann.\n\n"
                                         "The field is too small to accept the amount of data"
                                      << "The Years old box takes at most 50 characters." << false;
    }

    void finishRefusesAndKeepsTheAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QString, age);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(bool, emptied);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        // Bob is added first so that the "name taken" row collides with him; before counts him
        // too.
        Tables().database().exec(
            "INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Bob', '(none)')");
        const int before = count("SELECT count(*) FROM user");
        {
            frmNewUserWiz wizard;
            QSignalSpy added(&wizard, &frmNewUserWiz::traineeAdded);
            QVERIFY(showWizard(wizard));
            QPushButton* next = wizard.cmdWizard(3);
            click(next);
            type(wizard.findChild<QLineEdit*>("txtNewName"), name);
            click(next);
            type(wizard.findChild<QLineEdit*>("txtYearsOld"), age);
            // Five Nexts lead from the age page, page 3, to the review page, page 8.
            for (int i = 0; i < 5; ++i)
                click(next);
            QCOMPARE(wizard.currentPage(), 8);
            click(wizard.cmdWizard(4));
            // A refused Finish leaves the wizard open on the review page, with no traineeAdded
            // signal.
            QVERIFY(wizard.isVisible());
            QCOMPARE(wizard.currentPage(), 8);
            QCOMPARE(added.size(), 0);
            const QString shown = env.prompt().last().text;
            // Only the start and the last paragraph are compared, so the database engine's own
            // words in between may vary.
            QVERIFY2(shown.startsWith(message), qPrintable(shown));
            QVERIFY2(shown.endsWith("\n\n" + detail), qPrintable(shown));
            auto* txtNewName = Child<QLineEdit>(wizard, "txtNewName");
            QVERIFY(txtNewName);
            QCOMPARE(txtNewName->text().isEmpty(), emptied);
            auto* txtYearsOld = Child<QLineEdit>(wizard, "txtYearsOld");
            QVERIFY(txtYearsOld);
            // The age box always keeps what was typed, whichever box caused the refusal.
            QCOMPARE(txtYearsOld->text(), age);
        }
        // The count is unchanged, so a refused Finish writes no row.
        QCOMPARE(count("SELECT count(*) FROM user"), before);
        Tables().close();
    }

    // "(none)" in the trainee list means no trainee, so it is no name.
    void noneIsRefusedAsAName()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            auto* name = wizard.findChild<QLineEdit*>("txtNewName");
            QVERIFY(name);
            QPushButton* next = wizard.cmdWizard(3);
            click(next);
            type(name, "(none)");
            click(next);
            // The wizard stays on the name page, page 2, shows exactly one message and keeps the
            // refused text.
            QCOMPARE(wizard.currentPage(), 2);
            QCOMPARE(
                env.prompt().texts(),
                QStringList({"\"(none)\" cannot be used as a name. Please type another name."}));
            QCOMPARE(name->text(), QStringLiteral("(none)"));

            type(name, "(none) 2"); // a name that only contains it is a name
            click(next);
            QCOMPARE(wizard.currentPage(), 3);
        }
        Tables().close();
    }

    // After a refusal the refused text is selected in its box, so what the
    // user types next replaces it.
    void refusedTextIsSelected_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("action"); // Enter, Next or Spin up
        QTest::addColumn<QString>("message");
        const QString range = "You need to enter a number between 8 and 99.";
        QTest::newRow("age 7, Enter") << "txtYearsOld"
                                      << "7"
                                      << "Enter" << range;
        QTest::newRow("age 7, Next") << "txtYearsOld"
                                     << "7"
                                     << "Next" << range;
        QTest::newRow("age not a number") << "txtYearsOld"
                                          << "x"
                                          << "Enter"
                                          << "You need to enter a number for years old.";
        QTest::newRow("age 99, spun up") << "txtYearsOld"
                                         << "99"
                                         << "Spin up"
                                         << " Enter a valid age";
        QTest::newRow("name (none)")
            << "txtNewName"
            << "(none)"
            << "Enter"
            << "\"(none)\" cannot be used as a name. Please type another name.";
    }
    void refusedTextIsSelected()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, action);
        QFETCH(QString, message);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            // The first Next leads to the name page; age rows need a name before Next reaches page
            // 3.
            click(wizard.cmdWizard(3));
            if (box == "txtYearsOld") {
                type(wizard.findChild<QLineEdit*>("txtNewName"), "Ann");
                click(wizard.cmdWizard(3));
            }
            auto* edit = wizard.findChild<QLineEdit*>(box);
            QVERIFY(edit);
            // The page is noted so the test can check that a refusal does not move the wizard.
            const int page = wizard.currentPage();
            type(edit, text);
            if (action == "Enter")
                QTest::keyClick(edit, Qt::Key_Return);
            else if (action == "Next")
                click(wizard.cmdWizard(3));
            else {
                auto* SpinButton1 = Child<SpinButton>(wizard, "SpinButton1");
                QVERIFY(SpinButton1);
                // Spinning up from 99 is refused with the spin message, not the range message.
                QTest::mouseClick(SpinButton1->upButton(), Qt::LeftButton);
            }
            // Exactly one prompt per refusal, with the expected words.
            QCOMPARE(env.prompt().texts(), QStringList{message});
            QCOMPARE(wizard.currentPage(), page);

            // The keys go to whatever widget has focus; the box reading exactly "34" shows that
            // focus came back to it with the refused text selected, so the typing replaced it.
            QTest::keyClicks(QApplication::focusWidget(), "34");
            QCOMPARE(edit->text(), QStringLiteral("34"));
        }
        Tables().close();
    }

    // The age box's spin button is worked from the box: Up and Down step the
    // age there, and Tab from the box passes the arrows by.
    void ageSpinButtonWorksFromTheBox()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            click(wizard.cmdWizard(3));
            type(wizard.findChild<QLineEdit*>("txtNewName"), "Ann");
            click(wizard.cmdWizard(3));
            auto* age = wizard.findChild<QLineEdit*>("txtYearsOld");
            auto* spin = wizard.findChild<SpinButton*>("SpinButton1");
            QVERIFY(spin);
            // 40 stepped up twice and down once gives 41, shown as " 41".
            type(age, "40");
            QTest::keyClick(age, Qt::Key_Up);
            QTest::keyClick(age, Qt::Key_Up);
            QTest::keyClick(age, Qt::Key_Down);
            QCOMPARE(age->text(), QStringLiteral(" 41")); // with its sign position

            QTest::keyClick(age, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            QVERIFY(next);
            // Tab must land outside both the box and the spin button and its arrows; on failure
            // the name of the widget reached is shown.
            QVERIFY2(next != age && next != spin && !spin->isAncestorOf(next),
                     qPrintable(next->objectName()));
        }
        Tables().close();
    }

    // No two controls of a page, the frame's buttons included, share an access
    // key; Alt+B goes back from every page after the first.
    void accessKeysPerPage_data()
    {
        QTest::addColumn<int>("page");
        // Rows cover all eight pages, each reached by clicking Next from the first.
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("page %d", n) << n;
    }
    void accessKeysPerPage()
    {
        QFETCH(int, page);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            // The first level's description gets an ampersand, so the option caption must escape
            // it as "&&" rather than make an access key; page 7 checks this.
            Tables().database().exec("UPDATE levels SET Description = 'Fit & able' WHERE rowid = "
                                     "(SELECT min(rowid) FROM levels)");
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            // Pages 2 and 3 need a name and an age before Next lets the wizard go further.
            while (wizard.currentPage() < page) {
                if (wizard.currentPage() == 2)
                    type(wizard.findChild<QLineEdit*>("txtNewName"), "Ann");
                if (wizard.currentPage() == 3)
                    type(wizard.findChild<QLineEdit*>("txtYearsOld"), "40");
                click(wizard.cmdWizard(3));
            }

            QMap<QString, QString> keys; // access key -> caption
            // Hidden widgets take no keys and are skipped. QKeySequence::mnemonic gives the key
            // after a single ampersand, or nothing when the caption has none.
            const auto note = [&keys](const QWidget* widget, const QString& caption) {
                if (!widget->isVisible())
                    return;
                const QString key = QKeySequence::mnemonic(caption).toString();
                if (key.isEmpty())
                    return;
                // A second caption with a key already noted fails the test and names the key and
                // both captions.
                QVERIFY2(!keys.contains(key),
                         qPrintable(
                             QString("%1: \"%2\" and \"%3\"").arg(key, keys.value(key), caption)));
                keys.insert(key, caption);
            };
            // Frame buttons 0 to 4 are noted first, so a page control that clashes with Next,
            // Finish or "?" is caught.
            for (int i = 0; i <= 4; ++i)
                note(wizard.cmdWizard(i), wizard.cmdWizard(i)->text());
            for (const QAbstractButton* button :
                 wizard.page(page)->findChildren<QAbstractButton*>())
                note(button, button->text());
            for (const QGroupBox* frame : wizard.page(page)->findChildren<QGroupBox*>())
                note(frame, frame->title());
            // Only labels with a buddy are noted, as only then does their access key move focus.
            for (const QLabel* label : wizard.page(page)->findChildren<QLabel*>())
                if (label->buddy())
                    note(label, label->text());
            if (page == 7) {
                auto* optExpertise0 = Child<QRadioButton>(wizard, "optExpertise0");
                QVERIFY(optExpertise0);
                QCOMPARE(optExpertise0->text(), QStringLiteral("Fit && able"));
            }

            if (page > 1) {
                // Alt+B goes to the window, not a widget, as the user would press it.
                QTest::keyClick(wizard.windowHandle(), Qt::Key_B, Qt::AltModifier);
                QTRY_COMPARE(wizard.currentPage(), page - 1); // an access key clicks shortly after
            }
        }
        Tables().close();
    }

    // F1 on any page, and "?", open the wizard's own help page.
    void helpOpensTheWizardsPage()
    {
        TestEnv env;
        const QDir help(QDir(env.dir()).filePath("help"));
        QVERIFY(help.mkpath("."));
        // index.html and 200.html are written into the environment's help folder so HelpWindow has
        // pages to open.
        for (const char* name : {"index.html", "200.html"}) {
            QFile page(help.filePath(name));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<p>Help</p>");
        }
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            click(wizard.cmdWizard(3));
            // F1 goes to the widget that has focus on page 2, showing it works from inside a page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QVERIFY(HelpWindow::instance());
            QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(), "200.html");
            // Deleting the window makes the "?" check below see a new instance, not the one F1
            // opened.
            delete HelpWindow::instance();
            QVERIFY(wizard.cmdWizard(0)->isVisible());
            click(wizard.cmdWizard(0));
            QVERIFY(HelpWindow::instance());
            QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(), "200.html");
            delete HelpWindow::instance();
        }
        Tables().close();
    }

    // Every page shows its text with the wizard's line breaks only, its
    // captions whole and apart from the text, and the sport list's rows whole.
    void pagesShowTheirContentWhole()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            for (int n = 1; n <= 8; ++n) {
                if (n > 1) {
                    if (n == 3)
                        type(wizard.findChild<QLineEdit*>("txtNewName"), "Ann");
                    if (n == 4)
                        type(wizard.findChild<QLineEdit*>("txtYearsOld"), "40");
                    click(wizard.cmdWizard(3));
                }
                QCOMPARE(wizard.currentPage(), n);
                // The labels are numbered from 0, so page n shows lblPageText(n - 1).
                const auto* text = wizard.findChild<QLabel*>(QString("lblPageText%1").arg(n - 1));
                QVERIFY(text);
                // Every line fits the page whole, its trailing blank included.
                for (const QString& line : text->text().split('\n'))
                    QVERIFY2(text->fontMetrics().horizontalAdvance(line) <=
                                 text->contentsRect().width(),
                             qPrintable(line));
                // The label is at least as tall as its wrapped text needs at its width, so no line
                // is cut off.
                QVERIFY(text->height() >= text->heightForWidth(text->width()));
                for (const QRadioButton* button : wizard.page(n)->findChildren<QRadioButton*>()) {
                    QVERIFY2(button->width() >= button->sizeHint().width(),
                             qPrintable(button->text()));
                    // Every option button lies wholly inside the wizard.
                    QVERIFY(wizard.rect().contains(
                        QRect(button->mapTo(&wizard, QPoint(0, 0)), button->size())));
                }
                // Every frame starts at least half a line height below the bottom of the page
                // text.
                for (const QGroupBox* frame : wizard.page(n)->findChildren<QGroupBox*>())
                    QVERIFY(frame->mapTo(&wizard, QPoint(0, 0)).y() >=
                            text->mapTo(&wizard, QPoint(0, text->height())).y() +
                                text->fontMetrics().height() / 2);
            }
            auto* sports = wizard.findChild<QListWidget*>("lstSport");
            QVERIFY(sports);
            // Rows is how many whole rows fit: a 100-pixel viewport with 20-pixel rows gives 5.
            const int rows = sports->viewport()->height() / sports->sizeHintForRow(0);
            QVERIFY(rows >= 4);
            // The height must be an exact multiple of the row height: 110 pixels with 20-pixel
            // rows gives 5 rows, 100 pixels, and fails, as a row would be partly shown.
            QCOMPARE(sports->viewport()->height(), rows * sports->sizeHintForRow(0));
        }
        Tables().close();
    }

    // The wizard is centred over the main window at the size it shows with.
    void centredOverTheMainWindow()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        QMainWindow main;
        // The main window is placed away from the screen's corner, so centring over it differs
        // from centring on the screen.
        main.setGeometry(40, 60, 1000, 700);
        main.show();
        // Registering lets the wizard find the main window to centre over; it is set back to null
        // below so later tests do not see this window.
        RegisterMainWindow(&main);
        {
            frmNewUserWiz wizard;
            QVERIFY(showWizard(wizard));
            const QPoint offset = wizard.frameGeometry().center() - main.frameGeometry().center();
            // Up to 4 pixels in all are allowed between the two centres, for rounding and window
            // frames.
            QVERIFY2(offset.manhattanLength() <= 4,
                     qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        }
        RegisterMainWindow(nullptr);
        Tables().close();
    }

    void levelsAndSportsLoad()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmNewUserWiz wizard;
            RecordSet levels(Tables().database(), "levels");
            auto* optExpertise0 = Child<QRadioButton>(wizard, "optExpertise0");
            QVERIFY(optExpertise0);
            // The first level's Description from the levels table becomes the caption of the first
            // expertise option.
            QCOMPARE(optExpertise0->text(), levels.text("Description"));
            auto* sports = wizard.findChild<QListWidget*>("lstSport");
            QVERIFY(sports);
            // The list holds 12 sports, with "baseball and softball" selected at the start and the
            // list disabled until a sport is chosen.
            QCOMPARE(sports->count(), 12);
            QCOMPARE(sports->currentItem()->text(), QStringLiteral("baseball and softball"));
            QVERIFY(!sports->isEnabled());
            // The wizard is shown only here, as the click below needs a visible window.
            QVERIFY(showWizard(wizard));
            click(wizard.findChild<QRadioButton*>("optSpecificSport1"));
            QVERIFY(sports->isEnabled());
            auto* optType0 = Child<QRadioButton>(wizard, "optType0");
            QVERIFY(optType0);
            // optType0 starts checked, which is why wizardAddsTheTrainee's click on it leaves the
            // type unchanged.
            QVERIFY(optType0->isChecked());
        }
        Tables().close();
    }
};

// QTEST_MAIN supplies main, creates the application object and runs every test slot; the moc
// include is needed because the Q_OBJECT class sits in this file.
QTEST_MAIN(tst_newtrainee)
#include "tst_newtrainee.moc"
