// The new and edit program wizards: the program's exercise list, the
// description limit, and Finish.
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/ProgramListFrame.h"
#include "ui/catalogue/ProgramRules.h"
#include "ui/catalogue/frmEditProgramWizard.h"
#include "ui/catalogue/frmProgramWizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

using namespace ProgramRules;
using Outcome = ProgramList::Outcome;

// Registers Outcome with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(ProgramList::Outcome)

namespace {

// The wizard must be active for QTest::keyClicks into its boxes; returns false if it is not active
// within the timeout.
bool showWizard(WizardFrame& wizard)
{
    wizard.show();
    wizard.activateWindow();
    return QTest::qWaitForWindowActive(&wizard);
}

// In these tests cmdWizard(3) acts as Next and cmdWizard(4) as Finish. A disabled Next is recorded
// as a failure rather than clicked.
void next(WizardFrame& wizard)
{
    QVERIFY(wizard.cmdWizard(3)->isEnabled());
    wizard.cmdWizard(3)->click();
}

// Makes the exact-text match current in the list; when none matches, the failure message names the
// text.
void pick(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

// The program rows of `program` as "exercise/level", in table order.
QStringList programRows(const QString& program)
{
    // Ordered by rowid, so rows appear in the order they were written, not sorted.
    QStringList rows;
    QSqlQuery query = Tables().database().exec(
        "SELECT ExerciseNickName, Level FROM program WHERE ProgramName = ? ORDER BY rowid",
        {program});
    while (query.next())
        rows << query.value(0).toString() + "/" + query.value(1).toString();
    return rows;
}

QString description(const QString& program)
{
    QSqlQuery query = Tables().database().exec(
        "SELECT Description FROM programNames WHERE ProgramName = ?", {program});
    // "<no row>" marks a program with no programNames row.
    return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
}

// Returns -1 when the query gives no row.
int count(const QString& sql)
{
    QSqlQuery query = Tables().database().exec(sql);
    return query.next() ? query.value(0).toInt() : -1;
}

// A program of our own, with a routine that runs it.
void addProgram(Database& db)
{
    db.exec("INSERT INTO programNames (ProgramName, Description) VALUES ('Mine', 'Old words')");
    // Written push-up first, not in alphabetical order, so tests can tell rows that were rewritten
    // from rows that were left alone.
    db.exec("INSERT INTO program (ProgramName, ExerciseNickName, Level) VALUES "
            "('Mine', 'Floor push-up', 1), ('Mine', 'Barbell curl', 1)");
    // A routine using Mine, which editProgramFinish checks is kept.
    db.exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES ('R', 1, 'Mine')");
}

} // namespace

class tst_programwizard : public QObject
{
    Q_OBJECT

private slots:
    // Tables() is shared, so it is closed around each test; each test opens its own TestEnv
    // database.
    void init() { Tables().close(); }
    void cleanup() { Tables().close(); }

    // "(none)" stands alone while the program is empty; the list stays in
    // alphabetical order.
    void programListRules_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("action"); // "add X" or "remove <row>"
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("after");
        const QStringList none{"(none)"};
        // Empty start: entries() is "(none)" until the first add replaces it.
        QTest::newRow("first add replaces (none)")
            << QStringList() << "add Squat" << Outcome::Changed << QStringList{"Squat"};
        QTest::newRow("adds in order") << QStringList{"Curl", "Squat"} << "add Dip"
                                       << Outcome::Changed << QStringList{"Curl", "Dip", "Squat"};
        QTest::newRow("twice") << QStringList{"Curl"} << "add Curl" << Outcome::AlreadyIncluded
                               << QStringList{"Curl"};
        // "add " gives an empty argument, which changes nothing.
        QTest::newRow("nothing to add") << QStringList() << "add " << Outcome::Unchanged << none;
        QTest::newRow("remove one of two")
            << QStringList{"Curl", "Dip"} << "remove 0" << Outcome::Changed << QStringList{"Dip"};
        QTest::newRow("remove the last brings (none)")
            << QStringList{"Curl"} << "remove 0" << Outcome::Changed << none;
        // Removing row 0 when it is "(none)" changes nothing.
        QTest::newRow("remove (none)") << QStringList() << "remove 0" << Outcome::Unchanged << none;
        QTest::newRow("nothing selected") << QStringList{"Curl"} << "remove -1"
                                          << Outcome::NothingSelected << QStringList{"Curl"};
    }
    void programListRules()
    {
        QFETCH(QStringList, start);
        QFETCH(QString, action);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, after);
        ProgramList list;
        list.setExercises(start);
        // Text after the first blank: "add Squat" gives "Squat", "remove 0" gives "0", and "add "
        // gives the empty string.
        const QString argument = action.section(' ', 1);
        const Outcome got =
            action.startsWith("add") ? list.add(argument) : list.remove(argument.toInt());
        QCOMPARE(got, outcome);
        QCOMPARE(list.entries(), after);
        // isEmptyProgram() holds exactly when "(none)" stands alone.
        QCOMPARE(list.isEmptyProgram(), after == QStringList{"(none)"});
    }

    // The page that asks to check the exercises, as each wizard words it.
    void checkExercisesPage_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("first");
        QTest::newRow("new") << false << "Before building a new program, make sure that ";
        QTest::newRow("edit") << true << "Before editing a program, make sure that ";
    }
    void checkExercisesPage()
    {
        QFETCH(bool, editing);
        QFETCH(QString, first);
        // Only the first line of each wizard's page text is compared.
        const QStringList lines = editing ? EditPageText(3, "Mine") : NewPageText(4, "Mine");
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.constFirst(), first);
    }

    void descriptionLimit()
    {
        // 255 characters is the most that fits; empty text does not fit either.
        QVERIFY(DescriptionFits(QString(255, 'x')));
        QVERIFY(!DescriptionFits(QString(256, 'x')));
        QVERIFY(!DescriptionFits(QString()));
    }

    // Exercises of two groups, picked by going back to the group page, are
    // saved in alphabetical order with Level 1.
    void newProgramCombinesGroups()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            // The wizard lives in this block, so it is gone before the rows and messages are
            // checked.
            frmProgramWizard wizard;
            QSignalSpy added(&wizard, &frmProgramWizard::programAdded);
            QVERIFY(showWizard(wizard));
            // The same frame serves every visit to the program page, so exercises picked before
            // going back stay in the list.
            ProgramListFrame* frame = wizard.programList();
            // Pages walked: name, muscle group, that group's exercise list, then the program list.
            next(wizard);
            QTest::keyClicks(wizard.findChild<QLineEdit*>("txtProgramName"), "Upper");
            next(wizard);
            auto* chest = Child<QRadioButton>(wizard, "optMuscleGroups2");
            QVERIFY(chest);
            chest->click();
            next(wizard);
            auto* lstExercises0 = Child<QListWidget>(wizard, "lstExercises0");
            QVERIFY(lstExercises0);
            QVERIFY(lstExercises0->count() > 0);
            next(wizard);
            // The program starts as "(none)" alone, and Next stays disabled until an exercise is
            // added.
            QCOMPARE(frame->program().entries(), QStringList{"(none)"});
            QVERIFY(!wizard.cmdWizard(3)->isEnabled());
            pick(frame->lstExercises1, "Floor push-up");
            frame->cmdExercises0->click();
            // The second click adds the same exercise again and is refused with the message below.
            frame->cmdExercises0->click();
            QCOMPARE(
                env.prompt().last().text,
                QStringLiteral("The selected exercise is already included in the new program."));
            // Two steps back reach the muscle group page again.
            wizard.back();
            wizard.back();
            auto* arms = Child<QRadioButton>(wizard, "optMuscleGroups3");
            QVERIFY(arms);
            arms->click();
            next(wizard);
            next(wizard);
            pick(frame->lstExercises1, "Barbell curl");
            frame->cmdExercises0->click();
            // Barbell curl, added later, sorts before Floor push-up.
            QCOMPARE(frame->program().entries(), QStringList({"Barbell curl", "Floor push-up"}));
            next(wizard);
            auto* text = wizard.findChild<QPlainTextEdit*>("txtDescription");
            QVERIFY(text);
            // 256 characters disables Next; 255 enables it again.
            text->setPlainText(QString(256, 'x'));
            QVERIFY(!wizard.cmdWizard(3)->isEnabled());
            text->setPlainText(QString(255, 'x'));
            next(wizard);
            QVERIFY(wizard.pageText(7).startsWith("The new program, Upper, will be"));
            // Finish hides the wizard and emits programAdded once.
            wizard.cmdWizard(4)->click();
            QVERIFY(!wizard.isVisible());
            QCOMPARE(added.size(), 1);
        }
        // Both exercises are saved in alphabetical order, each at Level 1.
        QCOMPARE(programRows("Upper"), QStringList({"Barbell curl/1", "Floor push-up/1"}));
        QCOMPARE(description("Upper"), QString(255, 'x'));
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("The program Upper has been successfully created.\n\nYou need to "
                                "add the program to a routine in order to use it."));
    }

    void programListButtons()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        frmProgramWizard wizard;
        QVERIFY(showWizard(wizard));
        ProgramListFrame* frame = wizard.programList();
        // With the program empty, row 0 is "(none)". cmdExercises1 removes, and removing "(none)"
        // shows no message and leaves the list unchanged.
        frame->lstProgramExercises->setCurrentRow(0); // "(none)" alone
        frame->cmdExercises1->click();
        QCOMPARE(env.prompt().asked.size(), 0);
        QCOMPARE(frame->program().entries(), QStringList{"(none)"});
        // cmdExercises0 adds whichever exercise lstExercises1 holds as current; the final size
        // check expects it to be added.
        frame->cmdExercises0->click();
        frame->lstProgramExercises->clearSelection();
        // With no row selected, Remove shows a message and the one exercise stays.
        frame->cmdExercises1->click();
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("You need to select one of the program exercises."));
        QCOMPARE(frame->program().exercises().size(), 1);
    }

    // A refused Finish writes nothing: a name in use, or an engine error
    // part-way (the programNames row is taken back with the program rows).
    void newProgramRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("failingRows");
        QTest::addColumn<QString>("message");
        // Mine exists from addProgram, so the name is in use.
        QTest::newRow("name in use") << "Mine" << false
                                     << "There is already a program called Mine.\n\nYou need to "
                                        "give the program a different name.";
        QTest::newRow("program rows refused")
            << "Other" << true << "An error occurred while adding the program.";
    }
    void newProgramRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, failingRows);
        QFETCH(QString, message);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Database& db = Tables().database();
        addProgram(db);
        // RAISE(ABORT) in a BEFORE INSERT trigger makes every insert into program fail, while the
        // programNames insert still runs first.
        if (failingRows)
            db.exec("CREATE TRIGGER refuse BEFORE INSERT ON program "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Counts are taken after seeding, so the check below only sees what Finish wrote.
        const int names = count("SELECT count(*) FROM programNames");
        const int rows = count("SELECT count(*) FROM program");
        frmProgramWizard wizard;
        QVERIFY(showWizard(wizard));
        // Walks name, group, exercise and program pages with the default group, then adds its
        // current exercise.
        next(wizard);
        QTest::keyClicks(wizard.findChild<QLineEdit*>("txtProgramName"), name);
        next(wizard);
        next(wizard);
        next(wizard);
        wizard.programList()->cmdExercises0->click();
        next(wizard);
        auto* txtDescription = Child<QPlainTextEdit>(wizard, "txtDescription");
        QVERIFY(txtDescription);
        txtDescription->setPlainText("Words");
        next(wizard);
        wizard.cmdWizard(4)->click();
        // A refused Finish leaves the wizard open.
        QVERIFY(wizard.isVisible());
        // Compared by prefix, since the message can carry more text; on failure the actual text is
        // printed.
        QVERIFY2(env.prompt().last().text.startsWith(message),
                 qPrintable(env.prompt().last().text));
        // Same counts as before: the programNames row written before the program rows failed is
        // not kept.
        QCOMPARE(count("SELECT count(*) FROM programNames"), names);
        QCOMPARE(count("SELECT count(*) FROM program"), rows);
    }

    // Finish right after the program is loaded: Yes rewrites its rows with
    // Level 0, No changes nothing; the routine that runs it keeps it.
    void editProgramFinish_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void editProgramFinish()
    {
        QFETCH(bool, yes);
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addProgram(Tables().database());
        {
            frmEditProgramWizard wizard;
            QSignalSpy changed(&wizard, &frmEditProgramWizard::programChanged);
            QVERIFY(showWizard(wizard));
            // The first Next reaches the program-name page, which starts on "(none)".
            next(wizard);
            auto* names = wizard.findChild<QComboBox*>("cboProgramName");
            QVERIFY(names);
            QCOMPARE(names->currentText(), QStringLiteral("(none)"));
            QVERIFY(!wizard.cmdWizard(3)->isEnabled());
            names->setCurrentIndex(names->findText("Mine"));
            // Finish stays disabled until the chosen program is loaded on the next page.
            QVERIFY(!wizard.cmdWizard(4)->isEnabled());
            next(wizard);
            QVERIFY(wizard.cmdWizard(4)->isEnabled());
            // The loaded list is alphabetical, though the rows were written push-up first.
            QCOMPARE(wizard.programList()->program().entries(),
                     QStringList({"Barbell curl", "Floor push-up"}));
            // The answer is set before Finish, which asks the question.
            env.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
            wizard.cmdWizard(4)->click();
            QVERIFY(!wizard.isVisible());
            QCOMPARE(changed.size(), yes ? 1 : 0);
        }
        QCOMPARE(env.prompt().asked.first().message.text,
                 QStringLiteral("Do you want to update the program?"));
        QCOMPARE(env.prompt().asked.first().message.title, QStringLiteral("Change program?"));
        // Yes rewrites the rows alphabetically with Level 0; No leaves the original order and
        // Level 1.
        QCOMPARE(programRows("Mine"), yes ? QStringList({"Barbell curl/0", "Floor push-up/0"})
                                          : QStringList({"Floor push-up/1", "Barbell curl/1"}));
        // The description is unchanged either way.
        QCOMPARE(description("Mine"), QStringLiteral("Old words"));
        // The routine row that runs Mine survives the rewrite.
        QCOMPARE(count("SELECT count(*) FROM routine WHERE ProgramName = 'Mine'"), 1);
        if (yes)
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("The program 'Mine' was successfully changed."));
    }

    // A program whose list holds "(none)" alone is not saved.
    void editProgramRefusesAnEmptyProgram()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addProgram(Tables().database());
        frmEditProgramWizard wizard;
        QVERIFY(showWizard(wizard));
        next(wizard);
        auto* names = wizard.findChild<QComboBox*>("cboProgramName");
        QVERIFY(names);
        names->setCurrentIndex(names->findText("Mine"));
        // Two steps reach the program list page with Mine loaded.
        next(wizard);
        next(wizard);
        ProgramListFrame* frame = wizard.programList();
        // Removing row 0 twice takes out both exercises, leaving "(none)".
        for (int i = 0; i < 2; ++i) {
            frame->lstProgramExercises->setCurrentRow(0);
            frame->cmdExercises1->click();
        }
        QCOMPARE(frame->program().entries(), QStringList{"(none)"});
        QVERIFY(!wizard.cmdWizard(3)->isEnabled());
        // Even with Yes preset, Finish is refused: the wizard stays open and the rows are
        // unchanged.
        env.prompt().answer(Prompt::Answer::Yes);
        wizard.cmdWizard(4)->click();
        QVERIFY(wizard.isVisible());
        QVERIFY(env.prompt().last().text.startsWith("The program has no exercises."));
        QCOMPARE(programRows("Mine"), QStringList({"Floor push-up/1", "Barbell curl/1"}));
    }
};

QTEST_MAIN(tst_programwizard)
#include "tst_programwizard.moc"
