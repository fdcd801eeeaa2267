// F1 in every window that has help shows the window's topic of the table of
// help topics: each window is opened, F1 pressed where the focus is, and the
// page the help window then shows is checked.
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "support/TestEnv.h"
#include "ui/browser/frmSportSiteManager.h"
#include "ui/catalogue/frmDeleteItems.h"
#include "ui/catalogue/frmEditExercisesWizard.h"
#include "ui/catalogue/frmEditProgramWizard.h"
#include "ui/catalogue/frmEditRoutineWizard.h"
#include "ui/catalogue/frmExerciseMuscleWiz.h"
#include "ui/catalogue/frmNewWhat.h"
#include "ui/catalogue/frmOpenWhat.h"
#include "ui/catalogue/frmProgramWizard.h"
#include "ui/catalogue/frmRoutineWizard.h"
#include "ui/catalogue/frmStartingSetsAndReps.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmGetStarted.h"
#include "ui/dialogs/frmOptions.h"
#include "ui/dialogs/frmTip.h"
#include "ui/diary/SpellChecker.h"
#include "ui/diary/frmNewDiaryWizard.h"
#include "ui/diary/frmSpellCheck.h"
#include "ui/lists/NameListEditor.h"
#include "ui/lists/frmBuildTips.h"
#include "ui/lists/frmLevelDescription.h"
#include "ui/lists/frmMuscles.h"
#include "ui/main/frmTrainees.h"
#include "ui/measurements/frmGrowthChart.h"
#include "ui/measurements/frmGrowthWizard.h"
#include "ui/measurements/frmPersonalBest.h"
#include "ui/reports/frmExercises.h"
#include "ui/reports/frmPrintWorkoutSheet.h"
#include "ui/reports/frmReports.h"
#include "ui/statistics/frmWorkoutCalendar.h"
#include "ui/trainees/frmAssignRoutines.h"
#include "ui/trainees/frmNewUserWiz.h"
#include "ui/trainees/frmOpenTraineeFile.h"
#include "ui/trainees/frmOpenTrainees.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Factory = std::function<QWidget*(frmTrainees* main)>;

// The same name as the user row that Started inserts, so each window opened with a trainee name
// finds that trainee in the database.
const QString kTrainee = QStringLiteral("Bob");

// The page file of `topic`.
QString pageOf(int topic)
{
    // Contents maps to index.html; every other topic maps to its number, so a topic numbered 502
    // gives "502.html".
    return topic == HelpTopic::Contents ? QStringLiteral("index.html")
                                        : QStringLiteral("%1.html").arg(topic);
}

// Members are built in declaration order: env exists before startup is constructed, and startup is
// destroyed before env. Reordering them would let Startup run without the test environment.
struct Started
{
    TestEnv env;
    Startup startup{HiddenStartup()};
    // Stays null unless start() reports Ready; the test checks it with QVERIFY before using it.
    frmTrainees* main = nullptr;

    Started()
    {
        // A page for every topic of the table, so that each shows its own.
        QDir(env.dir()).mkpath(QStringLiteral("help"));
        // Every page has the same body, so only the file name tells which topic the help window
        // shows. That is why the test compares file names.
        for (int topic : HelpTopic::All) {
            QFile page(QDir(env.dir()).filePath(QStringLiteral("help/") + pageOf(topic)));
            // A page that fails to open is skipped here. Its row then shows no page of its own.
            if (page.open(QIODevice::WriteOnly))
                page.write("<html><body><p>Help</p></body></html>");
        }
        // The trainee row is written and the database closed before start(), so the main window
        // sees the trainee when it starts.
        Database db = Database::open(env.dbPath());
        db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Bob', '(none)')");
        db.close();
        // start() runs only after the help pages and the user row exist.
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
};

} // namespace

// QTest::addColumn<Factory> and QFETCH(Factory, …) need Factory registered as a metatype.
Q_DECLARE_METATYPE(Factory)

class tst_WindowHelp : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row and deletes the help window singleton, so the next row's QVERIFY2
    // sees only a help window that its own F1 opened. If instance() is null, delete does nothing.
    void cleanup() { delete HelpWindow::instance(); }

    // Each row gives a window's name, the topic F1 must show, and a factory that builds the window
    // with the main window as parent.
    void f1ShowsTheWindowsTopic_data()
    {
        QTest::addColumn<Factory>("open");
        QTest::addColumn<int>("topic");
        // Streams the factory and the topic in the same order as the columns declared above.
        auto row = [](const char* name, int topic, Factory open) {
            QTest::newRow(name) << open << topic;
        };
        // The lambdas capture t by copy, so each holds its own QString of the trainee name.
        const QString& t = kTrainee;
        // clang-format off
        row("frmTrainees", HelpTopic::Contents, [](frmTrainees* main) -> QWidget* { return main; });
        row("frmNewUserWiz", HelpTopic::NewTrainee, [](frmTrainees* m) -> QWidget* { return new frmNewUserWiz(m); });
        row("frmOpenTrainees", HelpTopic::PersonalInfo, [t](frmTrainees* m) -> QWidget* { return new frmOpenTrainees(t, m); });
        row("frmOpenTraineeFile", HelpTopic::TraineeChooser, [](frmTrainees* m) -> QWidget* { return new frmOpenTraineeFile(m); });
        row("frmAssignRoutines", HelpTopic::AssignRoutines, [t](frmTrainees* m) -> QWidget* { return new frmAssignRoutines(t, m); });
        row("frmDeleteItems", HelpTopic::DeleteItems, [](frmTrainees* m) -> QWidget* { return new frmDeleteItems(m); });
        row("frmNewWhat", HelpTopic::Choosers, [t](frmTrainees* m) -> QWidget* { return new frmNewWhat(t, m); });
        row("frmOpenWhat", HelpTopic::Choosers, [t](frmTrainees* m) -> QWidget* { return new frmOpenWhat(t, m); });
        row("frmRoutineWizard", HelpTopic::NewRoutine, [](frmTrainees* m) -> QWidget* { return new frmRoutineWizard(m); });
        row("frmEditRoutineWizard", HelpTopic::EditRoutine, [](frmTrainees* m) -> QWidget* { return new frmEditRoutineWizard(m); });
        row("frmExerciseMuscleWiz", HelpTopic::Exercises, [](frmTrainees* m) -> QWidget* { return new frmExerciseMuscleWiz(m); });
        row("frmEditExercisesWizard", HelpTopic::Exercises, [](frmTrainees* m) -> QWidget* { return new frmEditExercisesWizard(m); });
        row("frmProgramWizard", HelpTopic::Programs, [](frmTrainees* m) -> QWidget* { return new frmProgramWizard(m); });
        row("frmEditProgramWizard", HelpTopic::Programs, [](frmTrainees* m) -> QWidget* { return new frmEditProgramWizard(m); });
        row("frmStartingSetsAndReps", HelpTopic::StartingSets, [](frmTrainees* m) -> QWidget* { return new frmStartingSetsAndReps(m); });
        row("frmNewDiaryWizard", HelpTopic::DiaryWizard, [t](frmTrainees* m) -> QWidget* { return new frmNewDiaryWizard(t, m); });
        row("frmSpellCheck", HelpTopic::SpellCheck, [](frmTrainees* m) -> QWidget* {
            // The editor is parented to the main window. The checker has no parent, so both are
            // deleted by hand below.
            auto* editor = new QTextEdit(QStringLiteral("Teh end."), m);
            auto* checker = new SpellChecker(QStringLiteral("en_US"), {}, {QStringLiteral("end")});
            auto* window = new frmSpellCheck(editor, *checker, m);
            // frmSpellCheck keeps the editor and the checker it was given. Deleting them only once
            // the window is destroyed keeps them alive for its whole life.
            QObject::connect(window, &QObject::destroyed, [editor, checker] {
                delete checker;
                delete editor;
            });
            // When the test deletes this window at the end of the row, the destroyed signal
            // deletes the checker and then the editor.
            return window;
        });
        row("frmGrowthWizard", HelpTopic::Measures, [t](frmTrainees* m) -> QWidget* { return new frmGrowthWizard(t, m); });
        row("frmGrowthChart", HelpTopic::GrowthChart, [t](frmTrainees* m) -> QWidget* { return new frmGrowthChart(t, m); });
        row("frmWorkoutCalendar", HelpTopic::Statistics, [t](frmTrainees* m) -> QWidget* { return new frmWorkoutCalendar(t, m); });
        row("frmPersonalBest", HelpTopic::PersonalBest, [t](frmTrainees* m) -> QWidget* { return new frmPersonalBest(t, m); });
        row("frmExercises", HelpTopic::ExerciseLog, [t](frmTrainees* m) -> QWidget* { return new frmExercises(t, m); });
        row("frmEquipment", HelpTopic::Equipment, [](frmTrainees* m) -> QWidget* { return new frmEquipment(m); });
        row("frmLocations", HelpTopic::Locations, [](frmTrainees* m) -> QWidget* { return new frmLocations(m); });
        row("frmCourses", HelpTopic::Courses, [](frmTrainees* m) -> QWidget* { return new frmCourses(m); });
        row("frmBuildTips", HelpTopic::BuildTips, [](frmTrainees* m) -> QWidget* { return new frmBuildTips(m); });
        row("frmMuscles", HelpTopic::Muscles, [](frmTrainees* m) -> QWidget* { return new frmMuscles(m); });
        row("frmLevelDescription", HelpTopic::LevelDescriptions, [](frmTrainees* m) -> QWidget* { return new frmLevelDescription(m); });
        row("frmReports", HelpTopic::Reports, [t](frmTrainees* m) -> QWidget* { return new frmReports(t, m); });
        row("frmPrintWorkoutSheet", HelpTopic::WorkoutSheet, [t](frmTrainees* m) -> QWidget* { return new frmPrintWorkoutSheet(t, m); });
        row("frmSportSiteManager", HelpTopic::SportSiteManager, [](frmTrainees* m) -> QWidget* { return new frmSportSiteManager(m); });
        row("frmOptions", HelpTopic::Preferences, [](frmTrainees* m) -> QWidget* { return new frmOptions(m); });
        row("frmTip", HelpTopic::TipWindow, [](frmTrainees* m) -> QWidget* { return new frmTip(m); });
        row("frmGetStarted", HelpTopic::GetStarted, [](frmTrainees* m) -> QWidget* { return new frmGetStarted(m); });
        row("frmAbout", HelpTopic::About, [](frmTrainees* m) -> QWidget* { return new frmAbout(true, m); });
        // clang-format on
    }
    // Per row: build a fresh program, open the window, make it active, press F1 where the focus
    // is, and compare the help page shown with the row's topic.
    void f1ShowsTheWindowsTopic()
    {
        QFETCH(Factory, open);
        QFETCH(int, topic);
        // A new Started per row gives each window its own environment, database and main window.
        Started s;
        QVERIFY(s.main);
        QWidget* window = open(s.main);
        QVERIFY(window);
        // Null when the window is the main window, so only windows made by a factory are deleted
        // when the row ends.
        std::unique_ptr<QWidget> owned(window == s.main ? nullptr : window);
        window->show();
        window->activateWindow();
        // Activation is asynchronous, so QTRY_COMPARE polls until the window becomes the active
        // one.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // F1 goes to the focused widget, as a user's key press would. The window itself is the
        // fallback when nothing has focus.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_F1);
        QVERIFY2(HelpWindow::instance(), "F1 opened no help");
        // Only the file name is compared, so the page's directory does not matter. With identical
        // bodies, the name alone identifies the topic.
        QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(), pageOf(topic));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot, once per
// data row.
QTEST_MAIN(tst_WindowHelp)
#include "tst_windowhelp.moc"
