// Personal information and the trainee chooser: each tab's Apply with its
// checks, the workout codes, the lists, and choosing a trainee to open.
#include "app/Startup.h"
#include "data/Database.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/main/frmTrainees.h"
#include "ui/trainees/PersonalInfo.h"
#include "ui/trainees/frmOpenTraineeFile.h"
#include "ui/trainees/frmOpenTrainees.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

namespace {

// Level descriptions in Level order: the fixture stores entry i as Level i+1, so "Intermediate" is
// Level 2 and "Master" Level 5. CheckWorkout gets the same list, which is why "Expert" gives
// levelCode 4.
const QStringList kLevels = {"Beginner", "Intermediate", "Advanced", "Expert", "Master"};

// Bob as the new trainee wizard writes him (bodybuilding at a club, level 2,
// 34 years old, started on 1 March 2026); Ann with a full record.
struct Started
{
    TestEnv env;
    // Members are built in declaration order, so env, and with it the test database, exists before
    // HiddenStartup() and startup are built.
    Startup startup{HiddenStartup()};
    // Stays null when start() does not return Ready; every test checks it with QVERIFY before
    // building a window on it.
    frmTrainees* main = nullptr;

    Started()
    {
        // The rows are written and the file closed before startup.start() runs, so everything
        // start() reads already holds these levels and trainees.
        Database db = Database::open(env.dbPath());
        // Emptying levels first makes kLevels the whole table, so each combo entry and each Level
        // code line up with a position in kLevels.
        db.exec("DELETE FROM levels");
        for (int i = 0; i < kLevels.size(); ++i)
            db.exec("INSERT INTO levels (Level, Description) VALUES (?, ?)", {i + 1, kLevels[i]});
        // Bob gets only the wizard's columns. FirstName, State and Birthdate stay NULL, which
        // loadsTheWizardsTrainee expects to show as empty boxes and state index 0. Codes 3 and 2
        // are expected to show as "bodybuilding" and "club".
        db.exec("INSERT INTO user (LikesToBeCalled, Routine, TypeOfWorkout, WhereToWorkout, "
                "ExpertiseLevel, YearsOld, StartDate) "
                "VALUES ('Bob', '(none)', 3, 2, 2, '34', '2026-03-01')");
        // Ann's Birthdate is free text, not ISO, and her City is left NULL; the birthday and
        // refused-Apply tests compare against both.
        db.exec("INSERT INTO user (LikesToBeCalled, FirstName, LastName, State, Birthdate, "
                "Organization, TypeOfWorkout, WhereToWorkout, ExpertiseLevel, YearsOld) "
                "VALUES ('Ann', 'Ann', 'Lee', 'OR', 'May 2, 1990', 'Harriers', 1, 3, 5, '36')");
        db.close();
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
};

// Reads one column of the named trainee's row. The column name is pasted into the SQL in brackets
// and the trainee is bound. With no matching row it returns the text "<no row>", which is never
// null, so isNull() checks on a missing row fail too.
QVariant field(const QString& trainee, const QString& name)
{
    QSqlQuery q = Tables().database().exec(
        QStringLiteral("SELECT [%1] FROM user WHERE LikesToBeCalled = ?").arg(name), {trainee});
    return q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
}

// findChild returns nullptr when no child has both this type and this object name; callers here
// use the result without checking.
template <typename T> T* control(const QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// Tries a line edit first and falls back to the combo's edit text. That puts text such as "Pro"
// into the combo without choosing a list entry, which is how the tests type values that match no
// item.
void type(const QWidget& window, const QString& name, const QString& text)
{
    if (auto* box = control<QLineEdit>(window, name))
        box->setText(text);
    else
        control<QComboBox>(window, name)->setEditText(text);
}

} // namespace

class tst_PersonalInfo : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the four typed texts, the box expected to be refused (WorkoutBox as int, None
    // when accepted), its message, and the type, place and level codes when they are checked.
    void workoutChecks_data()
    {
        QTest::addColumn<QStringList>("typed"); // type, place, level, years
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("codes");
        using Box = PersonalInfo::WorkoutBox;
        // clang-format off
        QTest::newRow("all listed") << QStringList{"cardiovascular", "home", "Beginner", "30"}
            << int(Box::None) << "" << QList<int>{1, 1, 1};
        // Blanks around the years are accepted, and "Master", fifth in kLevels, gives level code
        // 5.
        QTest::newRow("overall conditioning at a club") << QStringList{"overall conditioning", "club", "Master", " 41 "}
            << int(Box::None) << "" << QList<int>{2, 2, 5};
        // Type and place texts not in their lists give code 3, and "52.5" counts as a number for
        // years.
        QTest::newRow("typed type and place are 3") << QStringList{"rowing", "park", "Expert", "52.5"}
            << int(Box::None) << "" << QList<int>{3, 3, 4};
        // Every box is "(none)" here, yet only the type box is reported: the checks run type,
        // place, level, years and stop at the first refusal.
        QTest::newRow("type (none) first, though all are (none)") << QStringList{"(none)", "(none)", "(none)", "x"}
            << int(Box::Type) << "You need to select a workout type" << QList<int>{};
        QTest::newRow("empty type") << QStringList{"", "home", "Beginner", "30"}
            << int(Box::Type) << "You need to select a workout type" << QList<int>{};
        QTest::newRow("place (none)") << QStringList{"bodybuilding", "(none)", "Beginner", "30"}
            << int(Box::Place) << "You need to identify where you will workout." << QList<int>{};
        QTest::newRow("level (none)") << QStringList{"bodybuilding", "home", "(none)", "30"}
            << int(Box::Level) << "You need to identify the level of expertise" << QList<int>{};
        // Level text must equal one of kLevels; anything else is refused like "(none)".
        QTest::newRow("level typed, matching no description") << QStringList{"bodybuilding", "home", "Pro", "30"}
            << int(Box::Level) << "You need to identify the level of expertise" << QList<int>{};
        // Matching is case-sensitive: "beginner" is not "Beginner".
        QTest::newRow("level differing in case") << QStringList{"bodybuilding", "home", "beginner", "30"}
            << int(Box::Level) << "You need to identify the level of expertise" << QList<int>{};
        // A refusal on years still comes with the three codes filled in, so codes are checked:
        // bodybuilding 3, home 1, Beginner 1.
        QTest::newRow("years not a number") << QStringList{"bodybuilding", "home", "Beginner", "thirty"}
            << int(Box::YearsOld) << "Years old must be a number" << QList<int>{3, 1, 1};
        QTest::newRow("years empty") << QStringList{"bodybuilding", "home", "Beginner", ""}
            << int(Box::YearsOld) << "Years old must be a number" << QList<int>{3, 1, 1};
        // clang-format on
    }
    // Calls the static check directly, with no window or database, so these rows test only the
    // rules.
    void workoutChecks()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, refused);
        QFETCH(QString, message);
        QFETCH(QList<int>, codes);
        const PersonalInfo::WorkoutCheck check =
            PersonalInfo::CheckWorkout({typed[0], typed[1], typed[2], typed[3]}, kLevels);
        QCOMPARE(int(check.refused), refused);
        QCOMPARE(check.message, message);
        // Rows refused on type, place or level give an empty code list; their codes are not
        // compared.
        if (!codes.isEmpty())
            QCOMPARE(QList<int>({check.typeCode, check.placeCode, check.levelCode}), codes);
    }

    // Text is accepted as a date in several formats, with surrounding blanks; empty, blank,
    // impossible and non-date text is rejected.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // clang-format off
        QTest::newRow("ISO") << "1990-05-02" << true;
        QTest::newRow("month/day/year") << "5/2/1990" << true;
        QTest::newRow("two-digit year") << "5/2/90" << true;
        QTest::newRow("day.month.year") << "2.5.1990" << true;
        QTest::newRow("month name") << "May 2, 1990" << true;
        QTest::newRow("blanks around") << "  1990-05-02 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        // There is no 30 February, so a well-formed text can still be refused.
        QTest::newRow("no such day") << "2/30/1990" << false;
        QTest::newRow("words") << "last spring" << false;
        // clang-format on
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(PersonalInfo::IsDateText(text), valid);
    }

    // The list is 54 entries: one empty entry, then 53 two-letter codes.
    void stateListHoldsEachCodeOnceAfterAnEmptyEntry()
    {
        const QStringList states = PersonalInfo::StateEntries();
        QCOMPARE(states.size(), 54);
        QCOMPARE(states.first(), QString());
        QStringList codes = states.mid(1);
        QStringList sorted = codes;
        sorted.sort();
        sorted.removeDuplicates();
        // Comparing against a sorted, de-duplicated copy checks order and uniqueness at once. A
        // repeated code would make the copy one shorter and the comparison fail.
        QCOMPARE(codes, sorted);
        QVERIFY(codes.contains("PR") && codes.contains("DC") && codes.contains("WY"));
    }

    // A trainee the new trainee wizard added: the Trainee tab is empty, the
    // start date is shown, the workout tab reads the wizard's codes.
    void loadsTheWizardsTrainee()
    {
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Bob", s.main);
        QCOMPARE(window.windowTitle(), QStringLiteral("Personal information - Bob"));
        QCOMPARE(control<QLabel>(window, "lblLikesToBeCalled")->text(), QStringLiteral("Bob"));
        QCOMPARE(control<QLineEdit>(window, "txtFirstName")->text(), QString());
        // Index 0 is the empty first entry of StateEntries(), chosen because Bob's State is NULL.
        QCOMPARE(control<QComboBox>(window, "cboState")->currentIndex(), 0);
        // Expected text is built with the default locale's short format, so the test passes in any
        // locale; the stored value is ISO '2026-03-01'.
        QCOMPARE(control<QLineEdit>(window, "txtStartDay")->text(),
                 QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat));
        QVERIFY(!control<QLineEdit>(window, "txtStartDay")->isEnabled());
        QCOMPARE(control<QComboBox>(window, "cboTypeOfWorkout")->currentText(),
                 QStringLiteral("bodybuilding"));
        QCOMPARE(control<QComboBox>(window, "cboWhereToWorkout")->currentText(),
                 QStringLiteral("club"));
        auto* level = control<QComboBox>(window, "cboExpertiseLevel");
        // Six entries, one ahead of the five levels, so index i holds Level i. Bob's Level 2 is at
        // index 2, and levelKeepsTheChosenEntry relies on this.
        QCOMPARE(level->count(), 6);
        QCOMPARE(level->currentText(), QStringLiteral("Intermediate"));
        QCOMPARE(control<QLineEdit>(window, "txtYearsOld")->text(), QStringLiteral("34"));
        // Five tabs; cmdUpdate_Click takes the tab index, 0 to 4.
        QCOMPARE(control<QTabWidget>(window, "tabTrainee")->count(), 5);
        QVERIFY(control<QPushButton>(window, "cmdOK")->isDefault());

        // A second window, for Ann, is opened while Bob's still exists; each loads its own row.
        frmOpenTrainees ann("Ann", s.main);
        QCOMPARE(control<QComboBox>(ann, "cboState")->currentText(), QStringLiteral("OR"));
        // The stored birthday text is shown as written, not reformatted.
        QCOMPARE(control<QLineEdit>(ann, "txtBirthDay")->text(), QStringLiteral("May 2, 1990"));
        QCOMPARE(control<QComboBox>(ann, "cboExpertiseLevel")->currentText(),
                 QStringLiteral("Master"));
    }

    // Each tab's Apply saves its own fields and nothing of the other tabs.
    void eachTabSavesItsOwnFields()
    {
        // Tabs as used below: 0 names, city and state; 1 birthday and start date; 2 phones and
        // emergency contact; 3 organization; 4 workout.
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Bob", s.main);
        type(window, "txtFirstName", "Robert");
        type(window, "txtCity", "Salem");
        control<QComboBox>(window, "cboState")->setCurrentText("OR");
        type(window, "txtOrganization", "Harriers");
        type(window, "txtHomePhone", "555-0100");
        type(window, "txtEmergencyContactName", "Sue");
        type(window, "txtBirthDay", "4/1/1992");

        // Applies tab 0 only. Organization and HomePhone were typed but must still be NULL
        // afterwards.
        QVERIFY(window.cmdUpdate_Click(0));
        QCOMPARE(field("Bob", "FirstName").toString(), QStringLiteral("Robert"));
        QCOMPARE(field("Bob", "City").toString(), QStringLiteral("Salem"));
        QCOMPARE(field("Bob", "State").toString(), QStringLiteral("OR"));
        // isNull() here also proves Bob's row exists, since a missing row yields the non-null "<no
        // row>".
        QVERIFY(field("Bob", "Organization").isNull());
        QVERIFY(field("Bob", "HomePhone").isNull());

        QVERIFY(window.cmdUpdate_Click(2));
        QCOMPARE(field("Bob", "HomePhone").toString(), QStringLiteral("555-0100"));
        QCOMPARE(field("Bob", "EmrgcyContactName").toString(), QStringLiteral("Sue"));
        QVERIFY(window.cmdUpdate_Click(3));
        QCOMPARE(field("Bob", "Organization").toString(), QStringLiteral("Harriers"));
        QVERIFY(window.cmdUpdate_Click(1));
        // The birthday is stored as the text typed, not converted to ISO.
        QCOMPARE(field("Bob", "Birthdate").toString(), QStringLiteral("4/1/1992"));
        // Tab 1's Apply leaves StartDate as stored, though the tab shows it in locale format.
        QCOMPARE(field("Bob", "StartDate").toString(), QStringLiteral("2026-03-01"));
        // Every Apply is keyed on Bob, so Ann's row keeps its values.
        QCOMPARE(field("Ann", "FirstName").toString(), QStringLiteral("Ann"));
        // None of the four accepted Applies showed a message.
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    void invalidBirthdayIsRefused_data()
    {
        QTest::addColumn<QString>("birthday");
        // An empty box is refused rather than clearing the stored birthday.
        QTest::newRow("empty: a birthday cannot be cleared") << "";
        QTest::newRow("not a date") << "soon";
    }
    void invalidBirthdayIsRefused()
    {
        QFETCH(QString, birthday);
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Ann", s.main);
        // The window is shown and exposed so that focus can move; otherwise the focus check could
        // not pass.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Tab 1 is made current so the birthday box is visible and can take focus.
        control<QTabWidget>(window, "tabTrainee")->setCurrentIndex(1);
        type(window, "txtBirthDay", birthday);
        QVERIFY(!window.cmdUpdate_Click(1));
        QCOMPARE(s.env.prompt().texts(), QStringList{"Invalid date."});
        // After the refusal, focus is in the birthday box.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window, "txtBirthDay"));
        // The refused Apply leaves Ann's stored birthday as it was.
        QCOMPARE(field("Ann", "Birthdate").toString(), QStringLiteral("May 2, 1990"));
    }

    // The workout tab: refusals save nothing of the tab and name their box;
    // a level typed that matches no description is refused like "(none)".
    void workoutTabRefusesAndSaves_data()
    {
        QTest::addColumn<QStringList>("typed"); // type, place, level, years
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Refused rows expect Bob's seeded codes 3, 2, 2 and years "34", showing the whole tab was
        // left unsaved, years included.
        QTest::addColumn<QList<int>>("stored"); // type, place, level codes
        QTest::addColumn<QString>("years");
        // clang-format off
        QTest::newRow("saved") << QStringList{"cardiovascular", "home", "Expert", "35"}
            << "" << "" << QList<int>{1, 1, 4} << "35";
        // "gym" is typed, matching no place, and is stored as 3 like the typed type "rowing".
        QTest::newRow("typed texts are stored as 3") << QStringList{"rowing", "gym", "Beginner", "35"}
            << "" << "" << QList<int>{3, 3, 1} << "35";
        // All refusal rows type years "35", but the stored value stays "34".
        QTest::newRow("type (none)") << QStringList{"(none)", "(none)", "(none)", "35"}
            << "You need to select a workout type" << "cboTypeOfWorkout" << QList<int>{3, 2, 2} << "34";
        QTest::newRow("place (none)") << QStringList{"cardiovascular", "(none)", "Expert", "35"}
            << "You need to identify where you will workout." << "cboWhereToWorkout" << QList<int>{3, 2, 2} << "34";
        QTest::newRow("level typed, matching no description") << QStringList{"cardiovascular", "home", "Pro", "35"}
            << "You need to identify the level of expertise" << "cboExpertiseLevel" << QList<int>{3, 2, 2} << "34";
        QTest::newRow("years not a number") << QStringList{"cardiovascular", "home", "Expert", "old"}
            << "Years old must be a number" << "txtYearsOld" << QList<int>{3, 2, 2} << "34";
        // clang-format on
    }
    void workoutTabRefusesAndSaves()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QList<int>, stored);
        QFETCH(QString, years);
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Bob", s.main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Index 4 is the workout tab, so the refused box can be focused.
        control<QTabWidget>(window, "tabTrainee")->setCurrentIndex(4);
        // The three combos are given edit text through type(), so texts such as "rowing" are
        // entered without picking a list entry.
        type(window, "cboTypeOfWorkout", typed[0]);
        type(window, "cboWhereToWorkout", typed[1]);
        type(window, "cboExpertiseLevel", typed[2]);
        type(window, "txtYearsOld", typed[3]);

        // Apply returns true exactly when no message is expected.
        QCOMPARE(window.cmdUpdate_Click(4), message.isEmpty());
        QCOMPARE(s.env.prompt().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Accepted rows have no focus to check.
        if (!focus.isEmpty())
            QCOMPARE(FocusName(), focus);
        QCOMPARE(QList<int>({field("Bob", "TypeOfWorkout").toInt(),
                             field("Bob", "WhereToWorkout").toInt(),
                             field("Bob", "ExpertiseLevel").toInt()}),
                 stored);
        // Years are stored as text, so the comparison is by string.
        QCOMPARE(field("Bob", "YearsOld").toString(), years);
    }

    // Two levels with one description: Apply keeps the level of the entry
    // chosen, not the first level of that description.
    void levelKeepsTheChosenEntry_data()
    {
        QTest::addColumn<int>("chosen");
        // -1 means the combo is left on the entry chosen at load.
        QTest::newRow("the stored level, untouched") << -1;
        QTest::newRow("the first of the two") << 2;
        QTest::newRow("the second of the two") << 3;
    }
    void levelKeepsTheChosenEntry()
    {
        QFETCH(int, chosen);
        Started s;
        QVERIFY(s.main);
        // Levels 2 and 3 now share the description "Intermediate".
        Tables().database().exec("UPDATE levels SET Description = 'Intermediate' WHERE Level = 3");
        Tables().database().exec(
            "UPDATE user SET ExpertiseLevel = 3 WHERE LikesToBeCalled = 'Bob'");
        frmOpenTrainees window("Bob", s.main);
        auto* level = Child<QComboBox>(window, "cboExpertiseLevel");
        QVERIFY(level);
        // Loading selects Bob's Level 3 by position, index 3. It does not select index 2, the
        // first entry with the same text.
        QCOMPARE(level->currentIndex(), 3);
        if (chosen >= 0)
            level->setCurrentIndex(chosen);
        QVERIFY(window.cmdUpdate_Click(4));
        // The entry's index is stored as the level: chosen 2 stores 2, chosen 3 stores 3,
        // untouched keeps 3.
        QCOMPARE(field("Bob", "ExpertiseLevel").toInt(), chosen >= 0 ? chosen : 3);
        // None of the three Applies showed a message.
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    // A stored state the list lacks is shown as written and kept by Apply.
    void stateTheListLacksIsKept()
    {
        Started s;
        QVERIFY(s.main);
        // "ON" is not among StateEntries().
        Tables().database().exec("UPDATE user SET State = 'ON' WHERE LikesToBeCalled = 'Ann'");
        frmOpenTrainees window("Ann", s.main);
        auto* state = Child<QComboBox>(window, "cboState");
        QVERIFY(state);
        QCOMPARE(state->currentText(), QStringLiteral("ON"));
        auto* city = Child<QLineEdit>(window, "txtCity");
        QVERIFY(city);
        city->setText("Ottawa");
        // Tab 0's Apply writes the state shown back together with the new city.
        QVERIFY(window.cmdUpdate_Click(0));
        QCOMPARE(field("Ann", "State").toString(), QStringLiteral("ON"));
        QCOMPARE(field("Ann", "City").toString(), QStringLiteral("Ottawa"));
    }

    // A long level description neither widens the window past the screen nor
    // is lost: the list shows it cut short, with the whole text as its tip.
    void longLevelStaysOnScreen()
    {
        Started s;
        QVERIFY(s.main);
        // One sentence repeated four times, with the last trailing blank trimmed off.
        const QString longText =
            QStringLiteral("For trainees who have trained for many years without a break, ")
                .repeated(4)
                .trimmed();
        // Level 2 is Bob's level, so the long text is the combo's current entry.
        Tables().database().exec("UPDATE levels SET Description = ? WHERE Level = 2", {longText});
        frmOpenTrainees window("Bob", s.main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* level = Child<QComboBox>(window, "cboExpertiseLevel");
        QVERIFY(level);
        // Bounds of the screen the window is on, without taskbars and docks.
        const QRect screen = window.screen()->availableGeometry();
        // On failure the message gives the actual frame width.
        QVERIFY2(window.frameGeometry().width() <= screen.width(),
                 qPrintable(QString::number(window.frameGeometry().width())));
        // The combo is narrower than the full text, so the text cannot be shown whole.
        QVERIFY(level->width() < level->fontMetrics().horizontalAdvance(longText));
        QCOMPARE(level->currentText(), longText);
        // Item 2 is Level 2, the long entry; its tooltip holds the full text.
        QCOMPARE(level->itemData(2, Qt::ToolTipRole).toString(), longText);
        // The combo's own tooltip follows the current entry.
        QCOMPARE(level->toolTip(), longText);
    }

    // A text longer than its field is refused by the database: the tab saves
    // nothing, and the user is told.
    void aRefusedApplySavesNothingOfTheTab()
    {
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Ann", s.main);
        type(window, "txtFirstName", "Annie");
        // A city of 51 characters is refused by the database; the first name typed with it is also
        // left unsaved.
        type(window, "txtCity", QString(51, u'x'));
        // The Apply fails as a whole, and its message starts with the text below.
        QVERIFY(!window.cmdUpdate_Click(0));
        QVERIFY(s.env.prompt().last().text.startsWith(
            "There was an error applying the trainee information."));
        QCOMPARE(field("Ann", "FirstName").toString(), QStringLiteral("Ann"));
        QVERIFY(field("Ann", "City").isNull());
    }

    // Enter in a tab's box applies that tab and keeps the window open.
    void enterAppliesTheTab()
    {
        Started s;
        QVERIFY(s.main);
        frmOpenTrainees window("Bob", s.main);
        window.show();
        // The window must be active for the key clicks below to reach the box.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control<QTabWidget>(window, "tabTrainee")->setCurrentIndex(3);
        auto* box = control<QLineEdit>(window, "txtOrganization");
        box->setFocus();
        QTest::keyClicks(box, "Harriers");
        // Return applies the current tab, 3, which holds the organization box.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(field("Bob", "Organization").toString(), QStringLiteral("Harriers"));
        // The window is still open after Enter.
        QVERIFY(window.isVisible());

        // Also in the workout tab's lists, where a level may be typed.
        control<QTabWidget>(window, "tabTrainee")->setCurrentIndex(4);
        auto* level = control<QComboBox>(window, "cboExpertiseLevel");
        level->setFocus();
        // Selecting the current text lets "Pro" replace "Intermediate" instead of being appended
        // to it.
        level->lineEdit()->selectAll();
        QTest::keyClicks(level, "Pro");
        QTest::keyClick(level, Qt::Key_Return);
        // Only the level refusal was shown; the earlier Apply on tab 3 showed nothing.
        QCOMPARE(s.env.prompt().texts(),
                 QStringList{"You need to identify the level of expertise"});
        QVERIFY(window.isVisible());
    }

    void traineeChooserOpensWithTheFirstTraineeChosen()
    {
        Started s;
        QVERIFY(s.main);
        frmOpenTraineeFile window(s.main);
        QCOMPARE(window.windowTitle(), QStringLiteral("Open a trainee file"));
        auto* list = control<QListWidget>(window, "lvTrainees");
        // Both trainees are listed; Bob, inserted first, is item 0.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Bob"));
        QCOMPARE(list->currentItem(), list->item(0));
        QVERIFY(list->item(0)->isSelected());
    }

    // OK switches the main window to the chosen trainee, then opens their
    // personal information.
    void choosingATraineeMakesItCurrentThenOpensIt()
    {
        Started s;
        QVERIFY(s.main);
        // Bob is made current first, so a switch to Ann can be seen.
        s.main->SelectTrainee("Bob");
        QString opened;
        QString currentMeanwhile;
        // trigger() below returns only after the dialogs close, so these zero-delay timers are how
        // the test acts inside them. This one runs once the chooser's event loop is running.
        QTimer::singleShot(0, [&] {
            auto* chooser = s.main->findChild<frmOpenTraineeFile*>();
            QVERIFY(chooser);
            auto* list = control<QListWidget>(*chooser, "lvTrainees");
            // Item 1 is Ann.
            list->item(1)->setSelected(true);
            // Queued before OK is clicked, so it runs inside the personal information window that
            // OK opens.
            QTimer::singleShot(0, [&] {
                auto* info = chooser->findChild<frmOpenTrainees*>();
                QVERIFY(info);
                if (info) {
                    opened = info->windowTitle();
                    // Recorded while that window is open, this shows the main window already
                    // switched to Ann before it opened.
                    currentMeanwhile = s.main->currentTrainee();
                    // Closing the personal information window lets the click, then trigger(),
                    // return.
                    info->accept();
                }
            });
            control<QPushButton>(*chooser, "cmdOK")->click();
        });
        auto* mnuEditTrainee = Child<QAction>(s.main, "mnuEditTrainee");
        QVERIFY(mnuEditTrainee);
        mnuEditTrainee->trigger();
        QCOMPARE(opened, QStringLiteral("Personal information - Ann"));
        QCOMPARE(currentMeanwhile, QStringLiteral("Ann"));
        // After trigger() returns, the main window has no chooser child left.
        QVERIFY(!s.main->findChild<frmOpenTraineeFile*>());
    }
};

QTEST_MAIN(tst_PersonalInfo)
#include "tst_personalinfo.moc"
