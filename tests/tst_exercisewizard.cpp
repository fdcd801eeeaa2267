// The new and edit exercise wizards: their lists, the muscles of the chosen
// group, the reviews, and Finish.
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/ExercisePages.h"
#include "ui/catalogue/ExerciseRules.h"
#include "ui/catalogue/frmEditExercisesWizard.h"
#include "ui/catalogue/frmExerciseMuscleWiz.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace ExerciseRules;

namespace {

// Returns false if the window does not become active within QTest's default wait; every caller
// checks the result.
bool showWizard(WizardFrame& wizard)
{
    wizard.show();
    wizard.activateWindow();
    return QTest::qWaitForWindowActive(&wizard);
}

QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void pick(QListWidget* list, const QString& text)
{
    // Matches the whole text exactly. A missing entry fails with its text as the message.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

void next(WizardFrame& wizard)
{
    // cmdWizard(3) is Next. Checking that it is enabled first makes a disabled Next fail the test,
    // instead of the wizard silently staying on its page.
    QVERIFY(wizard.cmdWizard(3)->isEnabled());
    wizard.cmdWizard(3)->click();
}

QVariantList row(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Tables().database().exec(sql, values);
    QVariantList fields;
    // Reads only the first result row. With no row the list stays empty.
    if (query.next())
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i);
    return fields;
}

int count(const QString& sql, const QVariantList& values = {})
{
    // Gives -1 when the query returns no row.
    return row(sql, values).value(0, -1).toInt();
}

// Chooses `name` on page 2 of the edit wizard and loads it (page 3).
void loadExercise(frmEditExercisesWizard& wizard, const QString& name)
{
    next(wizard);
    auto* list = Child<QListWidget>(wizard, "lstExerciseName");
    QVERIFY(list);
    pick(list, name);
    next(wizard);
}

// Walks the new exercise wizard to its review with these entries.
void fillNewWizard(frmExerciseMuscleWiz& wizard, const QString& name)
{
    // Each page is filled and then left with Next. The name is typed key by key, so surrounding
    // spaces reach the wizard as they are.
    ExercisePages* pages = wizard.pages();
    next(wizard);
    QTest::keyClicks(wizard.findChild<QLineEdit*>("txtExerciseName"), name);
    next(wizard);
    pick(pages->lstMajorMuscle, "arms");
    next(wizard);
    pick(pages->lstSpecificMuscle, "Biceps");
    next(wizard);
    pick(pages->lstEquipment, "dumbbell");
    next(wizard);
    pick(pages->lstPosition, "standing");
    next(wizard);
    pages->txtBenefit->setPlainText("Bigger arms.");
    next(wizard);
    pages->txtDescription->setPlainText("Curl it.");
    next(wizard);
    // Page 9 is the review page that Finish works from.
    QCOMPARE(wizard.currentPage(), 9);
}

} // namespace

class tst_exercisewizard : public QObject
{
    Q_OBJECT

private slots:
    // Closes the shared tables before and after each test, so listsAndReviews runs with none open
    // and every other test opens its own database.
    void init() { Tables().close(); }
    void cleanup() { Tables().close(); }

    void listsAndReviews()
    {
        // "(none)" heads the list and the rest are sorted.
        QCOMPARE(SortedWithNone(MuscleGroups()),
                 QStringList({"(none)", "abdominals", "arms", "back", "chest", "general", "legs",
                              "shoulders"}));
        // The sort places "1" before "A" and "A" before "a", with "(none)" still first.
        QCOMPARE(SortedWithNone({"b", "A", "1", "a"}), QStringList({"(none)", "1", "A", "a", "b"}));

        const Entries e{"Curl", "arms", "Biceps", "dumbbell", "standing", "x", "y"};
        const QStringList review = NewReviewText(e);
        // The new-exercise review runs to ten lines, the edit review below to nine, and their
        // wording differs ("area" against "muscle").
        QCOMPARE(review.size(), 10);
        QCOMPARE(review.at(4), QStringLiteral("The name of the exercise is Curl"));
        QCOMPARE(review.at(6), QStringLiteral("The major area of the body effected is arms."));
        QCOMPARE(review.at(7), QStringLiteral("The specific area effected is Biceps."));
        QCOMPARE(review.at(9), QStringLiteral("exercise is standing."));
        const QStringList edit = EditReviewText(e);
        QCOMPARE(edit.size(), 9);
        QCOMPARE(edit.at(5), QStringLiteral("The specific muscle effected is Biceps"));
        QCOMPARE(edit.at(8),
                 QStringLiteral("The position of your body when doing the exercise is standing."));
    }

    // The muscle page follows the group chosen on page 3, every time it is
    // entered, with "(none)" selected.
    void musclesFollowTheGroup()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        // The group is stored as 'General' with a capital G. Its absence from the "general" list
        // below shows that muscles are matched to their group case-sensitively.
        Tables().database().exec(
            "INSERT INTO muscles (Muscle, MuscleGroup) VALUES ('Odd', 'General')");
        frmExerciseMuscleWiz wizard;
        QVERIFY(showWizard(wizard));
        ExercisePages* pages = wizard.pages();
        // Before any group is chosen the list starts with "(none)".
        QCOMPARE(entries(pages->lstMajorMuscle).first(), QStringLiteral("(none)"));
        next(wizard);
        QTest::keyClicks(wizard.findChild<QLineEdit*>("txtExerciseName"), "Row");
        next(wizard);
        // Next stays disabled while "(none)" is the chosen group.
        QVERIFY(!wizard.cmdWizard(3)->isEnabled()); // "(none)"
        pick(pages->lstMajorMuscle, "general");
        next(wizard);
        QCOMPARE(entries(pages->lstSpecificMuscle),
                 QStringList({"(none)", "Heart and lungs", "Whole body"}));
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());
        pick(pages->lstSpecificMuscle, "Whole body");
        QVERIFY(wizard.cmdWizard(3)->isEnabled());

        // Going back and choosing another group rebuilds the muscle list when the page is entered
        // again, with "(none)" selected.
        wizard.back();
        pick(pages->lstMajorMuscle, "back");
        next(wizard);
        QCOMPARE(
            entries(pages->lstSpecificMuscle),
            QStringList({"(none)", "Latissimus dorsi", "Lower back", "Rhomboids", "Trapezius"}));
        QCOMPARE(pages->specificMuscle(), QStringLiteral("(none)"));
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());
    }

    void finishAddsTheExerciseAndItsStartingSets()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmExerciseMuscleWiz wizard;
            // Counts the exerciseAdded emissions; Finish must emit it once.
            QSignalSpy added(&wizard, &frmExerciseMuscleWiz::exerciseAdded);
            QVERIFY(showWizard(wizard));
            fillNewWizard(wizard, " Hammer curl ");
            // The review shows the name untrimmed, hence the two spaces after "is".
            QVERIFY(wizard.pageText(9).contains("The name of the exercise is  Hammer curl "));
            // cmdWizard(4) is Finish; on success it closes the wizard.
            wizard.cmdWizard(4)->click();
            QVERIFY(!wizard.isVisible());
            QCOMPARE(added.size(), 1);
        }
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("The new exercise ' Hammer curl ' has been successfully "
                                "created.\n\nNote: You have to set up the Starting Sets and Reps "
                                "for this new \nexercise."));
        // The nickname is stored equal to the name, spaces included.
        QCOMPARE(row("SELECT Exercise, ExerciseNickName, MuscleGroup, Muscle, EquipmentType, "
                     "Position, Description, Benefit FROM exercises WHERE Exercise = ?",
                     {" Hammer curl "}),
                 QVariantList({" Hammer curl ", " Hammer curl ", "arms", "Biceps", "dumbbell",
                               "standing", "Curl it.", "Bigger arms."}));
        QSqlQuery sets = Tables().database().exec(
            "SELECT Level, Reps, Weight FROM startingSetsAndReps WHERE Exercise = ? ORDER BY rowid",
            {" Hammer curl "});
        // Five starting levels, 1 to 5, each with 1 rep and weight 0, in rowid order, and nothing
        // after them.
        for (int level = 1; level <= 5; ++level) {
            QVERIFY(sets.next());
            QCOMPARE(sets.value(0).toInt(), level);
            QCOMPARE(sets.value(1).toInt(), 1);
            QCOMPARE(sets.value(2).toInt(), 0);
        }
        QVERIFY(!sets.next());
    }

    // A refused Finish keeps the wizard open on its review and writes nothing:
    // a name in use, or an engine error part-way (the exercise row is taken
    // back with its starting sets).
    void finishRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("failingSets");
        QTest::addColumn<QString>("message");
        // "Barbell curl" already exists in the test database.
        QTest::newRow("name in use")
            << "Barbell curl" << false
            << "There is already an exercise called 'Barbell curl'.\n\nEnter a different name "
               "and try again.";
        QTest::newRow("starting sets refused")
            << "New curl" << true << "An error occurred while saving the exercise information.";
    }
    void finishRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, failingSets);
        QFETCH(QString, message);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Database& db = Tables().database();
        // The trigger aborts only the insert of level 3, so the exercise row and levels 1 and 2
        // are already written when the refusal comes. The counts at the end show they are taken
        // back.
        if (failingSets)
            db.exec("CREATE TRIGGER refuse BEFORE INSERT ON startingSetsAndReps "
                    "WHEN NEW.Level = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const int exercises = count("SELECT count(*) FROM exercises");
        const int sets = count("SELECT count(*) FROM startingSetsAndReps");
        frmExerciseMuscleWiz wizard;
        QVERIFY(showWizard(wizard));
        fillNewWizard(wizard, name);
        wizard.cmdWizard(4)->click();
        // A refused Finish leaves the wizard open on its review page.
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.currentPage(), 9);
        QVERIFY2(env.prompt().last().text.startsWith(message),
                 qPrintable(env.prompt().last().text));
        QCOMPARE(count("SELECT count(*) FROM exercises"), exercises);
        QCOMPARE(count("SELECT count(*) FROM startingSetsAndReps"), sets);
    }

    // A list the database cannot give is reported; the fixed groups are
    // offered all the same.
    void groupsAreThereWhenTheListsCannotBeRead()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        // With the muscles table renamed, reading the lists fails. The message appears while the
        // wizard is being built, before it is shown.
        Tables().database().exec("ALTER TABLE muscles RENAME TO muscles_away");
        frmExerciseMuscleWiz wizard;
        QVERIFY2(
            env.prompt().last().text.startsWith("An error occurred loading the exercise lists."),
            qPrintable(env.prompt().last().text));
        QStringList groups = entries(wizard.pages()->lstMajorMuscle);
        // The fixed groups plus "(none)".
        QCOMPARE(groups.size(), MuscleGroups().size() + 1);
        QCOMPARE(groups.takeFirst(), QStringLiteral("(none)"));
        // Both lists are sorted so that only their contents are compared, not their order.
        groups.sort();
        QStringList fixed = MuscleGroups();
        fixed.sort();
        QCOMPARE(groups, fixed);
    }

    void noneIsNoExerciseName()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        frmExerciseMuscleWiz wizard;
        QVERIFY(showWizard(wizard));
        next(wizard);
        QTest::keyClicks(wizard.findChild<QLineEdit*>("txtExerciseName"), "(none)");
        next(wizard);
        // Next refuses the name and stays on page 2.
        QCOMPARE(wizard.currentPage(), 2);
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("\"(none)\" cannot be used as a name. Please type another name."));
    }

    // The edit wizard loads the chosen exercise on entering page 3; Finish
    // works from there and, after Yes, rewrites the row in place.
    void editLoadsAndSaves_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void editLoadsAndSaves()
    {
        QFETCH(bool, yes);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Database& db = Tables().database();
        // Exercise and nickname deliberately differ ('Old name' and 'Zed press'), so the save's
        // effect on the Exercise column can be seen.
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup, Muscle, "
                "EquipmentType, Position, Description, Benefit) VALUES ('Old name', 'Zed press', "
                "'chest', 'Upper chest', 'barbell', 'incline', 'Press it.', 'Chest.')");
        const QString select = "SELECT Exercise, ExerciseNickName, MuscleGroup, Muscle, "
                               "EquipmentType, Position, Description, Benefit FROM exercises "
                               "WHERE ExerciseNickName = 'Zed press'";
        const QVariantList before = row(select);
        {
            frmEditExercisesWizard wizard;
            QVERIFY(showWizard(wizard));
            // Finish is disabled until an exercise has been loaded.
            QVERIFY(!wizard.cmdWizard(4)->isEnabled());
            next(wizard);
            // Next on the choosing page waits for an exercise to be picked.
            QVERIFY(!wizard.cmdWizard(3)->isEnabled());
            pick(wizard.findChild<QListWidget*>("lstExerciseName"), "Zed press");
            next(wizard);
            ExercisePages* pages = wizard.pages();
            QCOMPARE(pages->majorMuscle(), QStringLiteral("chest"));
            QCOMPARE(pages->specificMuscle(), QStringLiteral("Upper chest"));
            QCOMPARE(pages->equipment(), QStringLiteral("barbell"));
            QCOMPARE(pages->position(), QStringLiteral("incline"));
            QCOMPARE(pages->benefit(), QStringLiteral("Chest."));
            QVERIFY(wizard.cmdWizard(4)->isEnabled());
            // The answer to the save question is queued before Finish is clicked. The wizard
            // closes after either answer.
            env.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
            wizard.cmdWizard(4)->click();
            QVERIFY(!wizard.isVisible());
        }
        QCOMPARE(env.prompt().asked.first().message.text,
                 QStringLiteral("Do you want to save the changes?"));
        QCOMPARE(env.prompt().asked.first().message.title, QStringLiteral("Save changes?"));
        QVariantList after = before;
        if (yes) {
            // Saving rewrites Exercise with the nickname, 'Old name' becomes 'Zed press', and
            // leaves every other field as it was.
            after[0] = "Zed press"; // the name is the nickname
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("The changes made to Zed press have been successfully saved."));
        } else {
            // After No the save question is the only prompt, and the row is unchanged.
            QCOMPARE(env.prompt().asked.size(), 1);
        }
        QCOMPARE(row(select), after);
    }

    // Another group on page 3 offers its muscles with "(none)" selected;
    // the stored group keeps the stored muscle.
    void editGroupChangeRebuildsTheMuscles()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        frmEditExercisesWizard wizard;
        QVERIFY(showWizard(wizard));
        loadExercise(wizard, "Barbell curl");
        ExercisePages* pages = wizard.pages();
        // The muscle loaded for Barbell curl is a real one, not "(none)".
        const QString stored = pages->specificMuscle();
        QVERIFY(stored != "(none)");
        // Entering the muscle page with the stored group unchanged keeps the stored muscle chosen.
        next(wizard);
        QCOMPARE(pages->specificMuscle(), stored);
        wizard.back();
        pick(pages->lstMajorMuscle, "legs");
        next(wizard);
        // Another group gives "(none)" and disables Next until a muscle of that group is picked.
        QCOMPARE(pages->specificMuscle(), QStringLiteral("(none)"));
        QVERIFY(entries(pages->lstSpecificMuscle).contains("Calves"));
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());

        // Back to the stored group: its own muscles again, the stored one chosen.
        wizard.back();
        pick(pages->lstMajorMuscle, "arms");
        next(wizard);
        QCOMPARE(pages->specificMuscle(), stored);
        QVERIFY(!entries(pages->lstSpecificMuscle).contains("Calves"));
        // A pick survives Next and Back while the group stays.
        pick(pages->lstSpecificMuscle, "Triceps");
        next(wizard);
        wizard.back();
        QCOMPARE(pages->specificMuscle(), QStringLiteral("Triceps"));
    }

    // Finish right after changing the group on page 3 stores no muscle of the
    // group shown before.
    void editFinishStoresOnlyAMuscleOfTheGroup()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            frmEditExercisesWizard wizard;
            QVERIFY(showWizard(wizard));
            loadExercise(wizard, "Barbell curl");
            // The group is changed on page 3 and Finish clicked at once, without visiting the
            // muscle page.
            pick(wizard.pages()->lstMajorMuscle, "legs");
            env.prompt().answer(Prompt::Answer::Yes);
            wizard.cmdWizard(4)->click();
            QVERIFY(!wizard.isVisible());
        }
        const QVariantList stored = row(
            "SELECT MuscleGroup, Muscle FROM exercises WHERE ExerciseNickName = 'Barbell curl'");
        QCOMPARE(stored.value(0).toString(), QStringLiteral("legs"));
        // The muscle is stored as "(none)", not the arms muscle that was shown before.
        QCOMPARE(stored.value(1).toString(), QStringLiteral("(none)"));
    }
};

QTEST_MAIN(tst_exercisewizard)
#include "tst_exercisewizard.moc"
