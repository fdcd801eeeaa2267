// The reference-list editors: equipment, locations, courses, tips, muscles and
// level descriptions, with their refusals.
#include "data/Database.h"
#include "data/ExerciseQueries.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/lists/ListRules.h"
#include "ui/lists/NameListEditor.h"
#include "ui/lists/frmBuildTips.h"
#include "ui/lists/frmLevelDescription.h"
#include "ui/lists/frmMuscles.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// A shipped database opened as the program opens it, with `sql` run first.
struct Opened
{
    // The environment comes first among the members, so it is built before the constructor body
    // asks for its database path and destroyed only after the destructor has closed the shared
    // tables.
    TestEnv env;
    // The setup statements run through a Database handle that lives only in the inner block, so
    // that handle is gone before the shared tables open the same file read-write with the feature
    // flag set to true; an empty list only opens the tables.
    explicit Opened(const QStringList& sql = {})
    {
        {
            Database db = Database::open(env.dbPath());
            for (const QString& statement : sql)
                db.exec(statement);
        }
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
    }
    // Each test builds its own environment, so the shared tables are closed here to leave the next
    // test to open them afresh.
    ~Opened() { Tables().close(); }
    // Tests queue an answer with answer() before the click that asks the question, then read
    // asked, last() or texts() to see what was shown.
    ScriptedPrompt& prompt() { return env.prompt(); }
};

// The texts are collected in display order, so a comparison checks the sort order as well as the
// names; an empty list gives an empty QStringList.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Returns the first column of the first row, or -1 when the query yields no row. It is a count
// only when the SQL selects one; the equipment test reads a Type value with it.
int count(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Tables().database().exec(sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// A failed QVERIFY here returns from this helper only; the test is still marked failed.
// setCurrentItem does not raise itemClicked, so the signal is emitted by hand to reach the
// editor's click handling the way a mouse click would.
void select(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
    emit list->itemClicked(found.first());
}

} // namespace

class tst_listeditors : public QObject
{
    Q_OBJECT

private slots:
    // Two ways to refuse an Apply: answering No to the question, or answering Yes with an empty
    // name. Each row gives the message the refusal should end with.
    void equipmentApplyRefusals_data()
    {
        QTest::addColumn<Prompt::Answer>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("No") << Prompt::Answer::No << "Kettlebell"
                            << "Information not updated";
        QTest::newRow("empty name") << Prompt::Answer::Yes << ""
                                    << "You must enter the name of the new equipment";
    }

    // Whatever the refusal, the first prompt is the "Update?" question and the last is the refusal
    // text. Afterwards the list is unchanged and the name box is empty and disabled.
    void equipmentApplyRefusals()
    {
        QFETCH(Prompt::Answer, answer);
        QFETCH(QString, name);
        QFETCH(QString, message);
        Opened db;
        frmEquipment window;
        const int before = window.list()->count();
        window.addButton()->click();
        window.nameBox()->setText(name);
        // The answer is queued before the click because the question is asked while the Apply
        // click is being handled.
        db.prompt().answer(answer);
        window.applyButton()->click();
        // asked.first() is the question itself; last() is what followed it, so the No row sees
        // both the question and "Information not updated".
        QCOMPARE(db.prompt().asked.first().message.title, QStringLiteral("Update?"));
        QCOMPARE(db.prompt().last().text, message);
        QCOMPARE(window.list()->count(), before);
        QVERIFY(window.nameBox()->text().isEmpty());
        QVERIFY(!window.nameBox()->isEnabled());
        // Add stays disabled after a refusal.
        QVERIFY(!window.addButton()->isEnabled());
    }

    // Stores two rows named Bench, so the list shows a duplicate name, and checks the type given
    // to a new row and that a delete takes every row of the chosen name.
    void equipmentAddsWithTypeAndDeletesEveryRowOfTheName()
    {
        Opened db({"DELETE FROM equipment", "INSERT INTO equipment VALUES ('Bench', 1)",
                   "INSERT INTO equipment VALUES ('Rack', 2)",
                   "INSERT INTO equipment VALUES ('Bench', 3)"});
        frmEquipment window;
        QCOMPARE(items(window.list()), QStringList({"Bench", "Bench", "Rack"}));
        window.addButton()->click();
        QTest::keyClicks(window.nameBox(), "Anvil");
        db.prompt().answer(Prompt::Answer::Yes);
        window.applyButton()->click();
        // Here count() returns the stored Type rather than a count: with types 1, 2 and 3 already
        // stored, the new Anvil row is expected to get 4.
        QCOMPARE(count("SELECT Type FROM equipment WHERE Description = 'Anvil'"), 4);
        QCOMPARE(items(window.list()), QStringList({"Anvil", "Bench", "Bench", "Rack"}));

        // Either Bench entry will do, because the delete below is expected to remove both rows of
        // that name.
        select(window.list(), "Bench");
        QCOMPARE(window.nameBox()->text(), QStringLiteral("Bench"));
        db.prompt().answer(Prompt::Answer::Yes);
        window.deleteButton()->click();
        QCOMPARE(db.prompt().last().text, QStringLiteral("Do you want to delete the equipment?"));
        QCOMPARE(count("SELECT COUNT(*) FROM equipment WHERE Description = 'Bench'"), 0);
        QCOMPARE(items(window.list()), QStringList({"Anvil", "Rack"}));
        // After a delete nothing is selected, so Delete goes off and Add comes back on.
        QVERIFY(!window.deleteButton()->isEnabled());
        QVERIFY(window.addButton()->isEnabled());
    }

    // The equipment and muscle lists are alphabetical with case ignored.
    void listsSortIgnoringCase()
    {
        // The mixed-case names "barbell", "Trap bar", "Anvil" and "anvil" and the muscles
        // "Trapezius" and "deltoid" would sort differently if case counted.
        Opened db({"DELETE FROM equipment", "INSERT INTO equipment VALUES ('barbell', 1)",
                   "INSERT INTO equipment VALUES ('Trap bar', 2)",
                   "INSERT INTO equipment VALUES ('Anvil', 3)",
                   "INSERT INTO equipment VALUES ('anvil', 4)", "DELETE FROM muscles",
                   "INSERT INTO muscles VALUES ('Trapezius', 'shoulders')",
                   "INSERT INTO muscles VALUES ('deltoid', 'shoulders')"});
        frmEquipment equipment;
        // "Anvil" and "anvil" are equal when case is ignored; the test fixes the order in which
        // that tie comes out.
        QCOMPARE(items(equipment.list()), QStringList({"Anvil", "anvil", "barbell", "Trap bar"}));
        frmMuscles muscles;
        auto* lstMuscles = Child<QListWidget>(muscles, "lstMuscles");
        QVERIFY(lstMuscles);
        // Only the shoulders group is listed, because that is the group the muscle window opens
        // on; "deltoid" sorts before "Trapezius" once case is ignored.
        QCOMPARE(items(lstMuscles), QStringList({"deltoid", "Trapezius"}));
    }

    // A screen reader reads the name box and the list by their labels, without
    // the "&" that marks the access key.
    void accessibleNamesReadAsShown_data()
    {
        // The window column picks the editor through the if chain below: 0 for equipment, 1 for
        // locations, 2 for courses.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("list");
        QTest::newRow("equipment") << 0 << "Name of the new equipment"
                                   << "Available equipment";
        QTest::newRow("locations") << 1 << "Enter the name of the new workout location"
                                   << "Workout locations";
        QTest::newRow("courses") << 2 << "Enter the name of the new training course"
                                 << "Training courses";
    }
    void accessibleNamesReadAsShown()
    {
        QFETCH(int, window);
        QFETCH(QString, box);
        QFETCH(QString, list);
        Opened db;
        // Holding the editor through the NameListEditor base lets one pair of checks cover all
        // three windows.
        std::unique_ptr<NameListEditor> editor;
        if (window == 0)
            editor = std::make_unique<frmEquipment>();
        else if (window == 1)
            editor = std::make_unique<frmLocations>();
        else
            editor = std::make_unique<frmCourses>();
        // The expected names carry no "&", so the access-key marker must be stripped from the
        // labels.
        QCOMPARE(editor->nameBox()->accessibleName(), box);
        QCOMPARE(editor->list()->accessibleName(), list);
    }

    void locationAndCourseRefusals_data()
    {
        // Locations and courses follow the same rules; each row runs the whole test against one of
        // them.
        QTest::addColumn<bool>("courses");
        QTest::newRow("locations") << false;
        QTest::newRow("courses") << true;
    }

    void locationAndCourseRefusals()
    {
        QFETCH(bool, courses);
        // The flag derives the table, column and noun, for example Courses, Course and course,
        // which are used in the SQL and in the expected wording.
        const QString table = courses ? "Courses" : "Locations";
        const QString field = courses ? "Course" : "Location";
        const QString noun = courses ? "course" : "location";
        // Leaves exactly one row, named "only", so the last-item refusal can be reached.
        Opened db({QString("DELETE FROM %1").arg(table),
                   QString("INSERT INTO %1 VALUES ('only')").arg(table)});
        std::unique_ptr<NameListEditor> window;
        if (courses)
            window = std::make_unique<frmCourses>();
        else
            window = std::make_unique<frmLocations>();

        // Delete is switched on by hand because a click on a disabled button does nothing; this
        // reaches the "select first" refusal with nothing selected.
        window->deleteButton()->setEnabled(true);
        window->deleteButton()->click();
        QCOMPARE(db.prompt().last().text,
                 QStringLiteral("First select an item from the list and then press Delete."));
        // With "only" selected and nothing else in the list, the delete is refused because at
        // least one item must remain.
        select(window->list(), "only");
        window->deleteButton()->click();
        QCOMPARE(db.prompt().last().text,
                 QStringLiteral("There must be at least one item in the list."));

        // 49 characters are stored, 50 refused; a duplicate is not refused.
        window->addButton()->click();
        // The length limit: 50 characters are refused with the noun in the message, and 49 are
        // accepted on the next Apply.
        window->nameBox()->setText(QString(50, 'x'));
        window->applyButton()->click();
        QCOMPARE(db.prompt().last().text,
                 QString("The name of the new %1 is too long.\n\nEnter a new %1 name.").arg(noun));
        window->nameBox()->setText(QString(49, 'x'));
        window->applyButton()->click();
        QCOMPARE(items(window->list()), QStringList({"only", QString(49, 'x')}));
        // After a successful add, Apply goes off and the box keeps the stored name.
        QVERIFY(!window->applyButton()->isEnabled());
        QCOMPARE(window->nameBox()->text(), QString(49, 'x'));
        // Add followed at once by Apply stores the 49-character name a second time, since the box
        // still holds it; the count of 2 shows that duplicates are allowed.
        window->addButton()->click();
        window->applyButton()->click();
        QCOMPARE(count(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, field),
                       {QString(49, 'x')}),
                 2);

        // The first row of the name goes, without a question.
        const int asked = static_cast<int>(db.prompt().asked.size());
        select(window->list(), "only");
        window->deleteButton()->click();
        QCOMPARE(db.prompt().asked.size(), asked);
        // Both rows of the repeated name remain, and the list stays the same as ListNames reads
        // from the table.
        QCOMPARE(items(window->list()), QStringList({QString(49, 'x'), QString(49, 'x')}));
        QCOMPARE(ListNames(Tables().database(), courses ? NameList::Courses : NameList::Locations),
                 items(window->list()));
        QVERIFY(!window->deleteButton()->isEnabled());
    }

    void locationsWithoutTheFeatureSayTheyCannotLoad()
    {
        // A legacy database lacks what the location list needs, and the tables are opened with the
        // feature off.
        TestEnv env(TestEnv::Db::Legacy);
        Tables().open(env.dbPath(), false, Database::Mode::ReadWrite);
        {
            // The window is scoped so that it is destroyed before the shared tables close; it
            // reports the load error while it is being built and ends up with an empty list.
            frmLocations window;
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("An error occurred loading the locations."));
            QCOMPARE(window.list()->count(), 0);
        }
        Tables().close();
    }

    void tipStepsAtTheEnds()
    {
        // With one tip, first() and last() cannot move, so each returns the end-of-tips message
        // instead of an empty optional.
        TipSteps one;
        one.load(1);
        QCOMPARE(one.first(), std::optional<QString>("There are no more tips."));
        QCOMPARE(one.last(), std::optional<QString>("There are no more tips."));
        QCOMPARE(one.caption(), QStringLiteral("Tip 1 of 1"));

        TipSteps steps;
        // With three tips starting at 1: First and Previous are off, two next() calls reach 3
        // where Next and Last are off, and two previous() calls come back to 1.
        steps.load(3);
        QVERIFY(!steps.buttons().first && !steps.buttons().previous);
        steps.next();
        steps.next();
        QCOMPARE(steps.position(), 3);
        QVERIFY(!steps.buttons().next && !steps.buttons().last);
        QVERIFY(steps.buttons().previous);
        steps.previous();
        steps.previous();
        QCOMPARE(steps.position(), 1);
        QVERIFY(!steps.buttons().first && !steps.buttons().previous);
        QVERIFY(steps.buttons().next);
        // From tip 1, last() moves to tip 3 and returns an empty optional, so a message is
        // returned only when the step cannot be taken.
        QVERIFY(!steps.last());
        QCOMPARE(steps.caption(), QStringLiteral("Tip 3 of 3"));
    }

    void buildTipsAddsUpdatesAndDeletes()
    {
        // At least two tips must be in the database so that, after the new one is deleted, there
        // is a tip before it to show.
        Opened db;
        const int tips = TipCount(Tables().database());
        QVERIFY(tips >= 2);
        frmBuildTips window;
        auto* text = window.findChild<QPlainTextEdit*>("txtTip");
        auto* frame = window.findChild<QGroupBox*>("fraTips");
        auto* update = window.findChild<QPushButton*>("cmdUpdate");
        QVERIFY(update);
        QCOMPARE(frame->title(), QString("Tip 1 of %1").arg(tips));
        QVERIFY(!update->isEnabled());

        auto* cmdNew = Child<QPushButton>(window, "cmdNew");
        QVERIFY(cmdNew);
        // While a new tip is being written, Next and Delete are off; typing is what enables
        // Update.
        cmdNew->click();
        auto* cmdNext = Child<QPushButton>(window, "cmdNext");
        QVERIFY(cmdNext);
        QVERIFY(!cmdNext->isEnabled());
        auto* cmdDelete = Child<QPushButton>(window, "cmdDelete");
        QVERIFY(cmdDelete);
        QVERIFY(!cmdDelete->isEnabled());
        QTest::keyClicks(text, "Sleep well.");
        QVERIFY(update->isEnabled());
        // Update on a new tip appends it. The index tips is zero-based, so TipAt(db, tips) reads
        // the new last tip, and the caption becomes "Tip n+1 of n+1".
        update->click();
        QCOMPARE(frame->title(), QString("Tip %1 of %1").arg(tips + 1));
        QCOMPARE(TipAt(Tables().database(), tips), std::optional<QString>("Sleep well."));

        // Changing the shown tip changes its own row.
        text->setPlainText("Sleep eight hours.");
        // A second Update on the same tip rewrites that row; the count stays at tips + 1.
        update->click();
        QCOMPARE(TipCount(Tables().database()), tips + 1);
        QCOMPARE(TipAt(Tables().database(), tips), std::optional<QString>("Sleep eight hours."));

        // Deleting shows the tip before it.
        cmdDelete->click();
        QCOMPARE(TipCount(Tables().database()), tips);
        QCOMPARE(frame->title(), QString("Tip %1 of %1").arg(tips));
        QCOMPARE(text->toPlainText(), *TipAt(Tables().database(), tips - 1));
    }

    void muscleAddsToTheChosenGroup()
    {
        // The muscle window opens on shoulders; optMuscleGroup1 switches it to chest, and new
        // muscles go to whichever group is current.
        Opened db;
        frmMuscles window;
        QCOMPARE(window.currentGroup(), QStringLiteral("shoulders"));
        auto* optMuscleGroup1 = Child<QRadioButton>(window, "optMuscleGroup1");
        QVERIFY(optMuscleGroup1);
        optMuscleGroup1->click();
        QCOMPARE(window.currentGroup(), QStringLiteral("chest"));
        auto* add = window.findChild<QPushButton*>("cmdAddMuscles");
        auto* apply = window.findChild<QPushButton*>("cmdUpdateMuscles");
        auto* box = window.findChild<QLineEdit*>("txtNewMuscle");
        QVERIFY(box);

        // A refusal leaves Add disabled.
        add->click();
        // Answering No to the "Cancel?" question refuses the add; Add and the box then stay off
        // and no row is written.
        db.prompt().answer(Prompt::Answer::No);
        box->setText("Serratus");
        apply->click();
        QCOMPARE(db.prompt().last().text,
                 QStringLiteral("This action can not be undone. Are you sure you want to add "
                                "Serratus to the chest group?"));
        QCOMPARE(db.prompt().last().title, QStringLiteral("Cancel?"));
        QVERIFY(!add->isEnabled());
        QVERIFY(!box->isEnabled());
        QCOMPARE(count("SELECT COUNT(*) FROM muscles WHERE Muscle = 'Serratus'"), 0);

        // A second window is used for the successful add, because the refusal left Add disabled in
        // the first one.
        frmMuscles again;
        auto* againChest = Child<QRadioButton>(again, "optMuscleGroup1");
        QVERIFY(againChest);
        againChest->click();
        auto* cmdAddMuscles = Child<QPushButton>(again, "cmdAddMuscles");
        QVERIFY(cmdAddMuscles);
        cmdAddMuscles->click();
        auto* txtNewMuscle = Child<QLineEdit>(again, "txtNewMuscle");
        QVERIFY(txtNewMuscle);
        txtNewMuscle->setText("Serratus");
        // With Yes queued, one Serratus row is stored under chest and appears in the second
        // window's list.
        db.prompt().answer(Prompt::Answer::Yes);
        auto* cmdUpdateMuscles = Child<QPushButton>(again, "cmdUpdateMuscles");
        QVERIFY(cmdUpdateMuscles);
        cmdUpdateMuscles->click();
        QCOMPARE(count("SELECT COUNT(*) FROM muscles WHERE Muscle = 'Serratus' AND "
                       "MuscleGroup = 'chest'"),
                 1);
        QVERIFY(items(again.findChild<QListWidget*>("lstMuscles")).contains("Serratus"));
    }

    void muscleDeleteTakesTheRowOfTheSelectedGroup()
    {
        // "Core" is stored first in legs, then in abdominals.
        Opened db({"DELETE FROM muscles", "INSERT INTO muscles VALUES ('Core', 'legs')",
                   "INSERT INTO muscles VALUES ('Quadriceps', 'legs')",
                   "INSERT INTO muscles VALUES ('Core', 'abdominals')",
                   "INSERT INTO muscles VALUES ('Obliques', 'abdominals')",
                   "INSERT INTO muscles VALUES ('Deltoid', 'shoulders')"});
        frmMuscles window;
        auto* list = window.findChild<QListWidget*>("lstMuscles");
        auto* remove = window.findChild<QPushButton*>("cmdDelete");
        QVERIFY(remove);
        // Delete with nothing selected is refused with its own message before any question is
        // asked.
        remove->click();
        QCOMPARE(
            db.prompt().last().text,
            QStringLiteral("You need to select a muscle from the list and then press Delete."));
        // The window opens on shoulders, where Deltoid is the only muscle, so deleting it is
        // refused to keep one muscle in the group.
        select(list, "Deltoid");
        remove->click();
        QCOMPARE(db.prompt().last().text,
                 QStringLiteral("There must be at least one muscle in the group.\n\n"
                                "The muscle was not deleted."));

        auto* optMuscleGroup5 = Child<QRadioButton>(window, "optMuscleGroup5");
        QVERIFY(optMuscleGroup5);
        // Switching to optMuscleGroup5 lists the abdominals muscles, so the "Core" selected next
        // is the abdominals row and not the legs one.
        optMuscleGroup5->click();
        select(list, "Core");
        db.prompt().answer(Prompt::Answer::Yes);
        remove->click();
        QCOMPARE(db.prompt().last().title, QStringLiteral("Delete ?"));
        QCOMPARE(items(list), QStringList({"Obliques"}));
        // The legs group still holds its Core row, so only the row of the shown group was deleted.
        QCOMPARE(MusclesOfGroup(Tables().database(), "legs"), QStringList({"Core", "Quadriceps"}));
        QCOMPARE(MusclesOfGroup(Tables().database(), "abdominals"), QStringList({"Obliques"}));
    }

    // After a delete no muscle is selected, so Delete and Enter (Yes) cannot
    // take the neighbour.
    void muscleDeleteLeavesNothingSelected()
    {
        // Three muscles in arms; after Forearm is deleted, Biceps and Triceps are its neighbours.
        Opened db({"DELETE FROM muscles", "INSERT INTO muscles VALUES ('Biceps', 'arms')",
                   "INSERT INTO muscles VALUES ('Forearm', 'arms')",
                   "INSERT INTO muscles VALUES ('Triceps', 'arms')"});
        frmMuscles window;
        auto* arms = Child<QRadioButton>(window, "optMuscleGroup3");
        QVERIFY(arms);
        arms->click();
        auto* list = Child<QListWidget>(window, "lstMuscles");
        QVERIFY(list);
        auto* remove = Child<QPushButton>(window, "cmdDelete");
        QVERIFY(remove);
        select(list, "Forearm");
        db.prompt().answer(Prompt::Answer::Yes);
        remove->click();
        QCOMPARE(items(list), QStringList({"Biceps", "Triceps"}));
        QVERIFY(list->selectedItems().isEmpty());

        // A Yes is queued again, but it goes unused: the click is refused as if nothing were
        // selected, and both remaining muscles stay.
        db.prompt().answer(Prompt::Answer::Yes);
        remove->click();
        QCOMPARE(
            db.prompt().last().text,
            QStringLiteral("You need to select a muscle from the list and then press Delete."));
        QCOMPARE(MusclesOfGroup(Tables().database(), "arms"), QStringList({"Biceps", "Triceps"}));
    }

    void levelBoxes_data()
    {
        // LevelBoxIndex maps a level to a zero-based box: 1 goes to 0 and 4 to 3, while 5, any
        // higher level such as 7, and Null all go to the last box, 4.
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<int>("box");
        QTest::newRow("1") << QVariant(1) << 0;
        QTest::newRow("4") << QVariant(4) << 3;
        QTest::newRow("5") << QVariant(5) << 4;
        QTest::newRow("7") << QVariant(7) << 4;
        QTest::newRow("Null") << QVariant() << 4;
    }

    void levelBoxes()
    {
        QFETCH(QVariant, level);
        QFETCH(int, box);
        QCOMPARE(ListRules::LevelBoxIndex(level), box);
    }

    // Apply refuses an empty description and one that reads like another
    // level's: the lists that offer the levels could not tell them apart.
    void levelApplyRefusals_data()
    {
        // The box index is zero-based and the message counts from 1, so box 2 is "Level 3". A box
        // of blanks counts as empty, and "Beginner " with a trailing blank in box 3 still matches
        // level 1's "Beginner".
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << 2 << ""
                               << "Level 3 has no description.\n\nType a description "
                                  "for it and press Apply again.";
        QTest::newRow("blanks") << 0 << "   "
                                << "Level 1 has no description.\n\nType a "
                                   "description for it and press Apply again.";
        QTest::newRow("another level's") << 3 << "Beginner "
                                         << "Level 1 and level 4 have the same description.\n\n"
                                            "Give each level a description of its own and press "
                                            "Apply again.";
    }
    void levelApplyRefusals()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Opened db({"DELETE FROM levels", "INSERT INTO levels VALUES (1, 'Beginner')",
                   "INSERT INTO levels VALUES (2, 'Novice')",
                   "INSERT INTO levels VALUES (3, 'Intermediate')",
                   "INSERT INTO levels VALUES (4, 'Advanced')",
                   "INSERT INTO levels VALUES (5, 'Expert')"});
        // The window is shown and made active because the test checks where the focus lands, and
        // QApplication::focusWidget reports the focus of the active window.
        frmLevelDescription window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* edited = Child<QLineEdit>(window, QStringLiteral("txtLevelDescription%1").arg(box));
        QVERIFY(edited);
        edited->setText(text);
        auto* cmdApplyLevel = Child<QPushButton>(window, "cmdApplyLevel");
        QVERIFY(cmdApplyLevel);
        cmdApplyLevel->click();
        // The refusal is the only prompt; no question comes before it.
        QCOMPARE(db.prompt().texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edited);
        // All five original descriptions are still stored, so a refused Apply writes nothing.
        QCOMPARE(count("SELECT COUNT(*) FROM levels WHERE Description IN "
                       "('Beginner', 'Novice', 'Intermediate', 'Advanced', 'Expert')"),
                 5);
    }

    // Enter in a box applies the descriptions and keeps the window open.
    void levelEnterApplies()
    {
        Opened db;
        frmLevelDescription window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Box 1 is level 2. Its text is selected so that the typed word replaces it, and Return is
        // then sent to that box.
        auto* box = Child<QLineEdit>(window, "txtLevelDescription1");
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "Steady");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QCOMPARE(count("SELECT COUNT(*) FROM levels WHERE Level = 2 AND Description = 'Steady'"),
                 1);
        // No prompt was shown, yet the description for level 2 was written, and the window stays
        // open.
        QVERIFY(db.prompt().asked.isEmpty());
    }

    void levelApplyWritesEveryRowOfALevelAndOkDiscards()
    {
        // Adds a second row for level 2 next to the shipped one, so the Apply below must write
        // both rows of that level.
        Opened db({"INSERT INTO levels VALUES (2, 'second two')"});
        {
            // The window is scoped so that it is gone before the table is read; OK is clicked
            // inside the block.
            frmLevelDescription window;
            auto* box = window.findChild<QLineEdit*>("txtLevelDescription1");
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("second two"));
            box->setText("Steady");
            auto* cmdApplyLevel = Child<QPushButton>(window, "cmdApplyLevel");
            QVERIFY(cmdApplyLevel);
            cmdApplyLevel->click();
            // Apply writes without asking. The edit made to box 0 after it is then dropped by OK,
            // so "Dropped" never reaches the table.
            QVERIFY(db.prompt().asked.isEmpty());
            auto* txtLevelDescription0 = Child<QLineEdit>(window, "txtLevelDescription0");
            QVERIFY(txtLevelDescription0);
            txtLevelDescription0->setText("Dropped");
            auto* cmdOK = Child<QPushButton>(window, "cmdOK");
            QVERIFY(cmdOK);
            cmdOK->click();
        }
        QCOMPARE(count("SELECT COUNT(*) FROM levels WHERE Level = 2 AND Description = 'Steady'"),
                 2);
        QCOMPARE(count("SELECT COUNT(*) FROM levels WHERE Description = 'Dropped'"), 0);
    }
};

// QTEST_MAIN builds the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_listeditors)
#include "tst_listeditors.moc"
