// The starting sets window: the sets of an exercise in the level rows, and
// Apply replacing them.
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/StartingSets.h"
#include "ui/catalogue/frmStartingSetsAndReps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace StartingSets;

namespace {

// The stored rows of `exercise` as "level:reps", in table order.
QStringList storedRows(const QString& exercise)
{
    // Rows come back in rowid order, which for rows inserted one after another is the order they
    // were written. The expected lists therefore also check the order in which Apply wrote them.
    QStringList rows;
    QSqlQuery query = Tables().database().exec(
        "SELECT Level, Reps FROM startingSetsAndReps WHERE Exercise = ? ORDER BY rowid",
        {exercise});
    while (query.next())
        rows << query.value(0).toString() + ":" + query.value(1).toString();
    return rows;
}

// Each pair is (level, reps); the weight is always stored as 0.
void addRows(const QString& exercise, const QList<std::pair<int, int>>& rows)
{
    for (const auto& [level, reps] : rows)
        Tables().database().exec(
            "INSERT INTO startingSetsAndReps (Exercise, Level, Reps, Weight) VALUES (?, ?, ?, 0)",
            {exercise, level, reps});
}

// Chooses by visible text. A failed QVERIFY returns only from this helper, so the caller goes on
// after the failure is recorded.
void choose(frmStartingSetsAndReps& window, const QString& exercise)
{
    auto* box = window.findChild<QComboBox*>("cboExercise");
    QVERIFY(box);
    const int index = box->findText(exercise);
    QVERIFY2(index >= 0, qPrintable(exercise));
    box->setCurrentIndex(index);
}

} // namespace

class tst_startingsets : public QObject
{
    Q_OBJECT

private slots:
    // Tables() is shared by all tests. Closing it before and after each one keeps a database
    // opened by one test from reaching the next.
    void init() { Tables().close(); }
    void cleanup() { Tables().close(); }

    // Each level's sets fill its boxes from the left; a seventh set and a row
    // of an unknown level are not shown.
    void placeSets()
    {
        // Level 2 gets three sets, level 7 lies outside the five levels shown, level 5 gets seven
        // sets for six boxes, and level 1 gets a three-digit value.
        QList<StartingSetRow> rows;
        for (int reps : {12, 10, 8})
            rows.append({2, reps});
        rows.append({7, 5});
        for (int i = 0; i < 7; ++i)
            rows.append({5, i + 1});
        rows.append({1, 150}); // does not fit a box
        const Placed placed = PlaceSets(rows);
        // Only the level 7 row counts as an invalid level. The seventh set of level 5 and the 150
        // are dropped without being counted.
        QCOMPARE(placed.invalidLevels, 1);
        // boxes is indexed from 0, so boxes[1] is level 2. Sets fill boxes from the left as two
        // digits, 8 becoming "08", and unused boxes read "00".
        const auto level2 = placed.boxes[1];
        QCOMPARE(QStringList(level2.begin(), level2.end()),
                 QStringList({"12", "10", "08", "00", "00", "00"}));
        const auto level5 = placed.boxes[4];
        QCOMPARE(QStringList(level5.begin(), level5.end()),
                 QStringList({"01", "02", "03", "04", "05", "06"}));
        QCOMPARE(placed.boxes[0][0], QStringLiteral("00"));
    }

    // Rows are written set by set across the levels; a box without a set is
    // skipped, so a later set moves left when read back.
    void setsToSave()
    {
        // boxes is indexed [level - 1][set]. The level 2 box is emptied so that it holds no set.
        Boxes boxes = EmptyBoxes();
        boxes[0][0] = "12";
        boxes[0][2] = "08";
        boxes[2][0] = "5";
        boxes[4][1] = "10";
        boxes[1][0] = "";
        QStringList saved;
        for (const StartingSetRow& row : SetsToSave(boxes))
            saved << row.level.toString() + ":" + row.reps.toString();
        // Rows go out set by set across levels: the first set of each level gives 1:12 and 3:5,
        // the second gives 5:10, and the third gives 1:8. Empty boxes are skipped, and "08" and
        // "5" are written as 8 and 5.
        QCOMPARE(saved, QStringList({"1:12", "3:5", "5:10", "1:8"}));
        QList<StartingSetRow> back;
        for (const StartingSetRow& row : SetsToSave(boxes))
            back.append(row);
        // Read back, level 1 holds only 12 and 8, so the 8 typed into its third box lands in the
        // second.
        const auto level1 = PlaceSets(back).boxes[0];
        QCOMPARE(QStringList(level1.begin(), level1.end()),
                 QStringList({"12", "08", "00", "00", "00", "00"}));
    }

    void levelCaptions()
    {
        // Each caption goes to the place given by the triple's second number, so {2, 1, "One"}
        // fills the first. The 9 lies outside the five levels and marks the captions invalid. The
        // last triple's caption is not placed, although its 3 is in range.
        const Captions captions =
            LevelCaptions({{1, 2, "Two"}, {2, 1, "One"}, {3, 9, "Nine"}, {4, 3, "never read"}});
        QVERIFY(captions.invalid);
        QCOMPARE(captions.captions, QStringList({"One", "Two", "", "", ""}));
    }

    // The window shows the chosen exercise's sets; Apply answered Yes replaces
    // them, No leaves them with "Changes were not saved.".
    void applyReplacesTheSets_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void applyReplacesTheSets()
    {
        QFETCH(bool, yes);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Tables().database().exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) "
                                 "VALUES ('Mine', 'Mine', 'arms')");
        addRows("Mine", {{2, 12}, {1, 15}, {2, 10}, {2, 8}});
        frmStartingSetsAndReps window;
        auto* lblLevel1 = Child<QLabel>(window, "lblLevel1");
        QVERIFY(lblLevel1);
        // The level captions are filled when the window is built, before any exercise is chosen.
        QCOMPARE(lblLevel1->text(),
                 QStringLiteral("Beginner: new to regular exercise, or starting again"));
        choose(window, "Mine");
        // box(level, set) counts levels from 1 and sets from 0. Level 2's stored 12, 10 and 8 fill
        // its first three boxes in stored order, and its fourth reads "00".
        QCOMPARE(window.box(2, 0)->text(), QStringLiteral("12"));
        QCOMPARE(window.box(2, 2)->text(), QStringLiteral("08"));
        QCOMPARE(window.box(2, 3)->text(), QStringLiteral("00"));
        QCOMPARE(window.box(1, 0)->text(), QStringLiteral("15"));
        // Setting level 2's second box to "00" removes the 10; the new 20 goes into level 3's
        // first box.
        window.box(2, 1)->setText("00");
        window.box(3, 0)->setText("20");
        // The answer is set before the click because the question is asked during it.
        env.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        auto* cmdApply = Child<QPushButton>(window, "cmdApply");
        QVERIFY(cmdApply);
        cmdApply->click();
        QCOMPARE(env.prompt().asked.first().message.text,
                 QStringLiteral("Do you want to save these values for Mine?"));
        QCOMPARE(env.prompt().asked.first().message.title, QStringLiteral("Edit routine?"));
        if (yes) {
            QCOMPARE(env.prompt().asked.size(), 1);
            // Traced set by set: the first sets give 1:15, 2:12 and 3:20. Level 2's second box is
            // "00" and is skipped, and its third gives 2:8.
            QCOMPARE(storedRows("Mine"), QStringList({"1:15", "2:12", "3:20", "2:8"}));
        } else {
            QCOMPARE(env.prompt().last().text, QStringLiteral("Changes were not saved."));
            // Answering No leaves the rows, and their order, exactly as addRows wrote them.
            QCOMPARE(storedRows("Mine"), QStringList({"2:12", "1:15", "2:10", "2:8"}));
        }
    }

    // Apply with "(none)" chosen stores nothing under that name; Apply that
    // fails part-way leaves the stored sets as they were.
    void applyRefusals()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Database& db = Tables().database();
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) "
                "VALUES ('Mine', 'Mine', 'arms')");
        addRows("Mine", {{1, 12}, {2, 10}});
        frmStartingSetsAndReps window;
        // No exercise is chosen yet, so Apply refuses before writing anything, even with a set
        // typed in and Yes ready as the answer.
        window.box(1, 0)->setText("09");
        env.prompt().answer(Prompt::Answer::Yes);
        auto* cmdApply = Child<QPushButton>(window, "cmdApply");
        QVERIFY(cmdApply);
        cmdApply->click();
        QVERIFY(env.prompt().last().text.startsWith("You need to choose an exercise first."));
        QCOMPARE(storedRows("(none)"), QStringList());

        // RAISE(ABORT) in a BEFORE INSERT trigger fails the insert of any level 2 row with the
        // message 'refused'.
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON startingSetsAndReps "
                "WHEN NEW.Level = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
        choose(window, "Mine");
        window.box(1, 0)->setText("20");
        env.prompt().answer(Prompt::Answer::Yes);
        cmdApply->click();
        // The new rows are 1:20 then 2:10, and the 2:10 insert fails. The stored rows must still
        // be the old 1:12 and 2:10, so the 1:20 written before the failure does not remain either.
        QVERIFY2(env.prompt().last().text.startsWith("An error occurred saving the starting sets."),
                 qPrintable(env.prompt().last().text));
        QCOMPARE(storedRows("Mine"), QStringList({"1:12", "2:10"}));
    }

    void invalidLevelsAreReported()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Database& db = Tables().database();
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) "
                "VALUES ('Mine', 'Mine', 'arms')");
        // Level 6 lies outside the five levels; the level 1 row is still shown.
        addRows("Mine", {{6, 12}, {1, 10}});
        frmStartingSetsAndReps window;
        // Building the window with no exercise chosen reads no stored sets, so nothing is reported
        // yet.
        QCOMPARE(env.prompt().asked.size(), 0);
        choose(window, "Mine");
        QCOMPARE(env.prompt().texts(),
                 QStringList{"Invalid level stored in Starting Sets and Repetitions table"});
        QCOMPARE(window.box(1, 0)->text(), QStringLiteral("10"));

        // Setting a levels row to level 0 puts an invalid level in the levels table itself. A
        // newly built window reports it at once, before any exercise is chosen.
        db.exec("UPDATE levels SET Level = 0 WHERE Level = 3");
        frmStartingSetsAndReps again;
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("Invalid level stored in Levels database table"));
    }
};

QTEST_MAIN(tst_startingsets)
#include "tst_startingsets.moc"
