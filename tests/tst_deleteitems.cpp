// Deleting items: each kind's dependent rows, the refusals of a routine or
// program in use, one transaction per deletion, and the deletion window with
// its tree, its question and its messages.
#include "app/Startup.h"
#include "data/Database.h"
#include "data/DeletionQueries.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/DeletionRules.h"
#include "ui/catalogue/frmDeleteItems.h"
#include "ui/diary/DiaryFile.h"
#include "ui/main/frmTrainees.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The tables a deletion may touch, with the fields that tell their rows apart.
const QList<QPair<QString, QString>> kTables = {
    {"exercises", "Exercise, ExerciseNickName"},
    {"program", "ProgramName, ExerciseNickName"},
    {"programNames", "ProgramName"},
    {"routine", "Routine, Day, ProgramName"},
    {"routineNames", "Routine"},
    {"workoutWizard", "WizardRoutine"},
    {"user", "LikesToBeCalled, Routine"},
    {"growth", "LikesToBeCalled, Date"},
    {"setsAndReps", "LikesToBeCalled, ExerciseNickName"},
    {"startingSetsAndReps", "Exercise, Level"},
};

// Bench press belongs to Chest and Arms; Chest and Legs make Bob's routine
// Strength A; Ann and Cy follow Other (Legs); Unused (Arms, Chest) is nobody's
// and a new trainee rule proposes it; Spare is in no routine.
void addFixture(Database& db)
{
    // Each table is emptied first so only fixture rows exist, in a known rowid order; everything
    // commits as one transaction.
    DbTransaction transaction(db);
    for (const auto& table : kTables)
        db.exec(QStringLiteral("DELETE FROM [%1]").arg(table.first));
    // Each exercise uses the same text as name and nickname, and all share one muscle group.
    for (const char* e : {"Bench press", "Squat", "Curl", "Plank"})
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) "
                "VALUES (?, ?, 'chest')",
                {e, e});
    const QList<QVariantList> program = {{"Chest", "Bench press"},
                                         {"Chest", "Curl"},
                                         {"Arms", "Curl"},
                                         {"Arms", "Bench press"},
                                         {"Legs", "Squat"}};
    for (const QVariantList& p : program)
        db.exec("INSERT INTO program (ProgramName, ExerciseNickName, Level) VALUES (?, ?, 1)", p);
    for (const char* p : {"Chest", "Arms", "Legs", "Spare"})
        db.exec("INSERT INTO programNames (ProgramName) VALUES (?)", {p});
    // Days may be "off" or "repeat" as program names. Strength A skips days 4 to 6.
    const QList<QVariantList> routine = {{"Strength A", 1, "Chest"}, {"Strength A", 2, "off"},
                                         {"Strength A", 3, "Legs"},  {"Strength A", 7, "repeat"},
                                         {"Unused", 1, "Arms"},      {"Unused", 2, "Chest"},
                                         {"Other", 1, "Legs"},       {"Other", 2, "repeat"}};
    for (const QVariantList& r : routine)
        db.exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES (?, ?, ?)", r);
    for (const char* r : {"Strength A", "Unused", "Other"})
        db.exec("INSERT INTO routineNames (Routine) VALUES (?)", {r});
    // Unused appears twice among the new trainee rules, so deleting that routine must remove both
    // rows.
    for (const char* r : {"Unused", "Strength A", "Unused"})
        db.exec("INSERT INTO workoutWizard (Age, Goal, Equipment, WizardRoutine) "
                "VALUES (1, 1, 1, ?)",
                {r});
    const QList<QVariantList> users = {{"Bob", "Strength A"}, {"Ann", "Other"}, {"Cy", "Other"}};
    for (const QVariantList& u : users)
        db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES (?, ?)", u);
    // Only Bob and Ann get measurements and log rows; Cy has neither.
    for (const char* t : {"Bob", "Ann"}) {
        db.exec("INSERT INTO growth (LikesToBeCalled, Date, Weight) VALUES (?, '2026-01-01', 80)",
                {t});
        db.exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, Sets) "
                "VALUES (?, '2026-12-01', 'Bench press', 3)",
                {t});
    }
    // A starting row for Bench press, which no case lists as removed with the exercise.
    db.exec("INSERT INTO startingSetsAndReps (Exercise, Level, Reps) VALUES ('Bench press', 1, 8)");
    transaction.commit();
}

// "table: field values" of every row of the tables, in table order.
QStringList census(const Database& db)
{
    // Each row becomes "table: v1 | v2 ...", for example "routine: Unused | 1 | Arms". Rows follow
    // kTables order, then rowid, so two censuses compare exactly.
    QStringList rows;
    for (const auto& table : kTables) {
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT %1 FROM [%2] ORDER BY rowid").arg(table.second, table.first));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << table.first + QStringLiteral(": ") + values.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// Each listed row removes one matching occurrence, so listing "workoutWizard: Unused" twice
// removes both copies. A listed row that is not present changes nothing.
QStringList without(QStringList rows, const QStringList& gone)
{
    for (const QString& row : gone) {
        const qsizetype at = rows.indexOf(row);
        if (at >= 0)
            rows.removeAt(at);
    }
    return rows;
}

// Exercise deletion returns no result, so an empty DeletionResult stands for "not refused". Any
// kind other than exercise or program is treated as a routine.
DeletionResult deleteByKind(Database& db, const QString& kind, const QString& item)
{
    if (kind == QLatin1String("exercise")) {
        DeleteExerciseRows(db, item);
        return {};
    }
    if (kind == QLatin1String("program"))
        return DeleteProgramRows(db, item);
    return DeleteRoutineRows(db, item);
}

// The program started on the fixture, its main window hidden.
struct Started
{
    // Members are built in declaration order, so the test environment exists before Startup is
    // constructed.
    TestEnv env;
    Startup startup{HiddenStartup()};
    frmTrainees* main = nullptr;

    // The fixture and any extra SQL are written and the connection closed before start, so startup
    // opens the prepared log. main stays null unless startup is Ready, which is why each test
    // checks it first.
    explicit Started(const QStringList& moreSql = {})
    {
        Database db = Database::open(env.dbPath());
        addFixture(db);
        for (const QString& sql : moreSql)
            db.exec(sql);
        db.close();
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
    QStringList traineeItems() const
    {
        // Returns an empty list when the window has no trainee combo box.
        auto* box = main->findChild<QComboBox*>(QStringLiteral("cboTrainee"));
        if (!box)
            return {};
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

// The tree of the window as "category: item, item" lines.
QStringList treeLines(const frmDeleteItems& window)
{
    // Produces lines such as "Trainees: Bob, Ann, Cy", or no lines when the window has no tree.
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    if (!tree)
        return {};
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = tree->topLevelItem(i);
        QStringList items;
        for (int j = 0; j < category->childCount(); ++j)
            items << category->child(j)->text(0);
        lines << category->text(0) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return lines;
}

// Chooses `item` of `category` in the window's tree.
bool choose(frmDeleteItems& window, const QString& category, const QString& item)
{
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    if (!tree)
        return false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        if (node->text(0) != category)
            continue;
        // An empty item selects the category node itself, which tests use to clear the item
        // selection.
        if (item.isEmpty()) {
            tree->setCurrentItem(node);
            return true;
        }
        for (int j = 0; j < node->childCount(); ++j) {
            if (node->child(j)->text(0) == item) {
                tree->setCurrentItem(node->child(j));
                return true;
            }
        }
    }
    return false;
}

QPushButton* button(const frmDeleteItems& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class tst_DeleteItems : public QObject
{
    Q_OBJECT

private slots:
    void deletionTakesItsDependentRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        // usedBy is the trainee named in a refusal, empty when the deletion goes ahead; gone lists
        // the census rows expected to disappear.
        QTest::addColumn<QString>("usedBy");
        QTest::addColumn<QStringList>("gone");
        // clang-format off
        QTest::newRow("exercise of two programs: leaves both, its log stays")
            << "exercise" << "Bench press" << ""
            << QStringList{"exercises: Bench press | Bench press", "program: Chest | Bench press",
                           "program: Arms | Bench press"};
        QTest::newRow("exercise of no program") << "exercise" << "Plank" << ""
            << QStringList{"exercises: Plank | Plank"};
        // Matching is case-sensitive, so "bench press" removes nothing.
        QTest::newRow("exercise differing only in case") << "exercise" << "bench press" << ""
            << QStringList{};
        // Legs is in Strength A (Bob) and Other (Ann, Cy); Bob is the trainee expected in the
        // refusal.
        QTest::newRow("program of a trainee's routine: refused, first trainee named")
            << "program" << "Legs" << "Bob" << QStringList{};
        // Arms is only in Unused, which nobody follows, so its routine row goes with it while the
        // routine name Unused stays.
        QTest::newRow("program only in a routine nobody follows")
            << "program" << "Arms" << ""
            << QStringList{"programNames: Arms", "program: Arms | Curl",
                           "program: Arms | Bench press", "routine: Unused | 1 | Arms"};
        QTest::newRow("program in no routine") << "program" << "Spare" << ""
            << QStringList{"programNames: Spare"};
        QTest::newRow("routine in use: refused, first trainee named")
            << "routine" << "Other" << "Ann" << QStringList{};
        QTest::newRow("routine nobody follows, with its new trainee rules")
            << "routine" << "Unused" << ""
            << QStringList{"routineNames: Unused", "routine: Unused | 1 | Arms",
                           "routine: Unused | 2 | Chest", "workoutWizard: Unused",
                           "workoutWizard: Unused"};
        // clang-format on
    }
    void deletionTakesItsDependentRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, usedBy);
        QFETCH(QStringList, gone);
        TestEnv env;
        Database db = Database::open(env.dbPath());
        addFixture(db);
        const QStringList before = census(db);

        const DeletionResult result = deleteByKind(db, kind, item);

        QCOMPARE(result.usedBy, usedBy);
        // Comparing the whole census shows that rows not listed in gone are untouched.
        QCOMPARE(census(db), without(before, gone));
    }

    // With no trainee at all nothing is in use.
    void withoutTraineesNothingIsInUse()
    {
        TestEnv env;
        Database db = Database::open(env.dbPath());
        addFixture(db);
        db.exec("DELETE FROM user");
        // Both calls really delete here, so Other and Legs are already gone when the two lists are
        // read. That is why neither name appears in them.
        QVERIFY(!DeleteRoutineRows(db, "Other").refused());
        QVERIFY(!DeleteProgramRows(db, "Legs").refused());
        QCOMPARE(ProgramNamesToDelete(db), QStringList({"Chest", "Arms", "Spare"}));
        QCOMPARE(RoutineNamesToDelete(db), QStringList({"Strength A", "Unused"}));
    }

    // A deletion stopped by the database part-way leaves every row in place.
    void aFailedDeletionLeavesEverything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refusingTable");
        // clang-format off
        QTest::newRow("exercise, program rows refused") << "exercise" << "Bench press" << "program";
        QTest::newRow("program, routine rows refused") << "program" << "Arms" << "routine";
        QTest::newRow("program, program rows refused") << "program" << "Arms" << "program";
        QTest::newRow("routine, new trainee rules refused") << "routine" << "Unused" << "workoutWizard";
        // clang-format on
    }
    void aFailedDeletionLeavesEverything()
    {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, refusingTable);
        TestEnv env;
        Database db = Database::open(env.dbPath());
        addFixture(db);
        // The trigger aborts as soon as the deletion reaches that table. The unchanged census then
        // shows that deletes made earlier in the same deletion were rolled back too.
        db.exec(QStringLiteral("CREATE TRIGGER [refuse] BEFORE DELETE ON [%1] "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(refusingTable));
        const QStringList before = census(db);

        QVERIFY_THROWS_EXCEPTION(DbError, deleteByKind(db, kind, item));
        QCOMPARE(census(db), before);

        // With the trigger gone, the same deletion changes the census, which shows the row had
        // real rows to take and the earlier result came from the rollback.
        db.exec(QStringLiteral("DROP TRIGGER [refuse]"));
        deleteByKind(db, kind, item);
        QVERIFY(census(db) != before);
    }

    void treeListsEachKindInTableOrder()
    {
        // The exercise with a NULL name is left out of the tree.
        Started s({"INSERT INTO exercises (Exercise) VALUES (NULL)"});
        QVERIFY(s.main);
        frmDeleteItems window(s.main);
        QCOMPARE(treeLines(window),
                 QStringList({"Exercises: Bench press, Squat, Curl, Plank",
                              "Programs: Chest, Arms, Legs, Spare",
                              "Routines: Strength A, Unused, Other", "Trainees: Bob, Ann, Cy"}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Delete Liftwise items"));
        QPushButton* cmdDelete = button(window, "cmdDelete");
        // Delete stays disabled until an item, not a category, is chosen; OK is the default
        // button.
        QVERIFY(!cmdDelete->isEnabled());
        QVERIFY(button(window, "cmdOK")->isDefault());

        QVERIFY(choose(window, "Routines", "Unused"));
        QVERIFY(cmdDelete->isEnabled());
        QCOMPARE(window.selectedCategory(), QStringLiteral("Routines"));
        QVERIFY(choose(window, "Routines", QString()));
        QVERIFY(!cmdDelete->isEnabled());
        QCOMPARE(window.selectedItem(), QString());
    }

    void withoutTraineesThereIsNoTraineeCategory()
    {
        // Categories with no rows are left out: with no trainees and no program names there is
        // neither a Trainees nor a Programs line.
        Started s({"DELETE FROM user", "DELETE FROM programNames"});
        QVERIFY(s.main);
        frmDeleteItems window(s.main);
        QCOMPARE(treeLines(window), QStringList({"Exercises: Bench press, Squat, Curl, Plank",
                                                 "Routines: Strength A, Unused, Other"}));
    }

    void deletingAsksThenRebuildsTheTree()
    {
        Started s;
        QVERIFY(s.main);
        frmDeleteItems window(s.main);
        QSignalSpy changed(&window, &frmDeleteItems::catalogueChanged);
        QVERIFY(choose(window, "Exercises", "Bench press"));
        button(window, "cmdDelete")->click(); // answered No
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral("Are you sure you want to delete Bench press?\n\n"
                                "This will permanently delete the item."));
        QCOMPARE(s.env.prompt().last().title, QStringLiteral("Delete ?"));
        QCOMPARE(s.env.prompt().last().icon, Prompt::Icon::Question);
        QVERIFY(treeLines(window).first().contains("Bench press"));

        // Only the confirmed deletion rebuilds the tree, disables Delete again and emits
        // catalogueChanged, so the signal count is 1.
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral("The exercise, Bench press, was successfully deleted."));
        QCOMPARE(treeLines(window).first(), QStringLiteral("Exercises: Squat, Curl, Plank"));
        QVERIFY(!button(window, "cmdDelete")->isEnabled());
        QCOMPARE(changed.count(), 1);
    }

    void aRoutineInUseIsRefusedByName()
    {
        Started s;
        QVERIFY(s.main);
        frmDeleteItems window(s.main);
        QVERIFY(choose(window, "Routines", "Strength A"));
        // The answer only confirms the question; the routine is still refused because Bob follows
        // it, and the tree keeps it.
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral("The routine, Strength A, is being used by Bob.\n\n"
                                "The routine was not deleted."));
        QVERIFY(treeLines(window).contains("Routines: Strength A, Unused, Other"));

        QVERIFY(choose(window, "Programs", "Legs"));
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("The program Legs is used by Bob.\n\n"
                                                            "The program will not be deleted."));
    }

    void aRefusedDeletionSaysNothingWasDeleted()
    {
        Started s;
        QVERIFY(s.main);
        // Made on the open log: the program refuses to open a log with a
        // trigger it did not make.
        Tables().database().exec("CREATE TRIGGER [refuse] BEFORE DELETE ON [routine] "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        frmDeleteItems window(s.main);
        QVERIFY(choose(window, "Routines", "Unused"));
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();
        QVERIFY2(s.env.prompt().last().text.startsWith(
                     "An error occurred while deleting the routine Unused.\n\n"
                     "Nothing was deleted."),
                 qPrintable(s.env.prompt().last().text));
        QVERIFY(treeLines(window).contains("Routines: Strength A, Unused, Other"));
    }

    // A trainee goes with their measurements, log and own diary; the trainee
    // list of the main window follows.
    void deletingATraineeWithMeasurementsAndADiary()
    {
        Started s;
        QVERIFY(s.main);
        QVERIFY(QFile(DiaryFilePath("Bob")).open(QIODevice::WriteOnly));
        QVERIFY(QFile(DiaryFilePath("bob")).open(QIODevice::WriteOnly));
        QVERIFY(QFile(DiaryFilePath("Ann")).open(QIODevice::WriteOnly));
        s.main->SelectTrainee("Bob");
        frmDeleteItems window(s.main);
        // Connecting traineeDeleted to the main window is what makes its trainee list and current
        // trainee follow the deletion.
        connect(&window, &frmDeleteItems::traineeDeleted, s.main, &frmTrainees::TraineeDeleted);
        QVERIFY(choose(window, "Trainees", "Bob"));
        // Two answers: one confirms the deletion, the other accepts deleting the diary.
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();

        QCOMPARE(s.env.prompt().texts(),
                 QStringList({"Are you sure you want to delete Bob?\n\n"
                              "This will permanently delete the item.",
                              "Do you want to delete the diary file? (Bob.rtf)",
                              "Bob successfully deleted."}));
        Database& db = Tables().database();
        for (const char* table : {"user", "growth", "setsAndReps"}) {
            QSqlQuery q = db.exec(QStringLiteral("SELECT count(*) FROM [%1] WHERE "
                                                 "LikesToBeCalled = 'Bob'")
                                      .arg(QLatin1String(table)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QVERIFY(!QFile::exists(DiaryFilePath("Bob")));
        // Only the diary whose name matches the trainee exactly is removed; "bob" and Ann's diary
        // stay.
        QVERIFY(QFile::exists(DiaryFilePath("bob")));
        QVERIFY(QFile::exists(DiaryFilePath("Ann")));
        QCOMPARE(treeLines(window).last(), QStringLiteral("Trainees: Ann, Cy"));
        // The trainee combo keeps "(none)" first and loses Bob; as Bob was selected, no trainee is
        // current afterwards.
        QCOMPARE(s.traineeItems(), QStringList({"(none)", "Ann", "Cy"}));
        QCOMPARE(s.main->currentTrainee(), QString());
    }

    // A diary that cannot be removed (a folder stands in its place) is
    // reported, and the deletion is not announced as a success.
    void aDiaryThatStaysIsReported()
    {
        Started s;
        QVERIFY(s.main);
        // A folder with contents sits at the diary's path, so removing it as a file fails.
        QVERIFY(QDir().mkpath(DiaryFilePath("Ann") + QStringLiteral("/inside")));
        frmDeleteItems window(s.main);
        QVERIFY(choose(window, "Trainees", "Ann"));
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        button(window, "cmdDelete")->click();
        QVERIFY2(s.env.prompt().last().text.startsWith(
                     "Ann was deleted, but the diary file Ann.rtf could not be deleted."),
                 qPrintable(s.env.prompt().last().text));
        // The partial failure replaces the success message rather than following it.
        QVERIFY(!s.env.prompt().texts().contains("Ann successfully deleted."));
    }

    // Deleting an exercise rebuilds the tree of the current trainee and leaves
    // their unsaved diary alone: no question about it, and its text stays.
    void deletingAnExerciseKeepsTheUnsavedDiary()
    {
        Started s;
        QVERIFY(s.main);
        s.main->SelectTrainee(QStringLiteral("Bob"));
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Bob"));
        auto* diary = Child<QTextEdit>(s.main, "rtfData");
        QVERIFY(diary);
        diary->setPlainText(QStringLiteral("Felt strong today"));
        diary->document()->setModified(true);
        auto* tree = Child<QTreeWidget>(s.main, "tvPrograms");
        QVERIFY(tree);
        const auto treeText = [tree] {
            QStringList names;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                names << (*it)->text(0);
            return names.join(QLatin1Char('|'));
        };
        QVERIFY(treeText().contains(QStringLiteral("Bench press")));
        // Only prompts shown after this point are compared.
        const qsizetype asked = s.env.prompt().texts().size();
        // The callback runs once the window's own event loop is going inside
        // tbTrainees_ButtonClick. It finds the window among the main window's children, deletes
        // Bench press and closes the window with OK.
        QTimer::singleShot(0, [&] {
            auto* window = s.main->findChild<frmDeleteItems*>();
            if (window && choose(*window, "Exercises", "Bench press")) {
                s.env.prompt().answer(Prompt::Answer::Yes);
                button(*window, "cmdDelete")->click();
            }
            if (window)
                button(*window, "cmdOK")->click();
        });
        s.main->tbTrainees_ButtonClick("Delete");

        QCOMPARE(s.env.prompt().texts().mid(asked),
                 QStringList({"Are you sure you want to delete Bench press?\n\n"
                              "This will permanently delete the item.",
                              "The exercise, Bench press, was successfully deleted."}));
        // The unsaved diary keeps its text and its modified flag, while the program tree drops
        // Bench press and keeps Curl.
        QCOMPARE(diary->toPlainText(), QStringLiteral("Felt strong today"));
        QVERIFY(diary->document()->isModified());
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Bob"));
        QVERIFY(!treeText().contains(QStringLiteral("Bench press")));
        QVERIFY(treeText().contains(QStringLiteral("Curl")));
    }

    // Through the toolbar: the main window's trainee list follows.
    void toolbarDeleteOpensTheWindow()
    {
        Started s;
        QVERIFY(s.main);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = s.main->findChild<frmDeleteItems*>();
            // The window is checked as visible from inside the callback, while
            // tbTrainees_ButtonClick is still waiting on it.
            seen = window && window->isVisible();
            if (window && choose(*window, "Trainees", "Cy")) {
                s.env.prompt().answer(Prompt::Answer::Yes);
                button(*window, "cmdDelete")->click();
            }
            if (window)
                button(*window, "cmdOK")->click();
        });
        s.main->tbTrainees_ButtonClick("Delete");
        QVERIFY(seen);
        // After Cy is deleted, the combo lists "(none)" and then the remaining names in
        // alphabetical order, not the fixture's Bob, Ann order.
        QCOMPARE(s.traineeItems(), QStringList({"(none)", "Ann", "Bob"}));
    }
};

QTEST_MAIN(tst_DeleteItems)
#include "tst_deleteitems.moc"
