// The main window: trainee list, views, menus, toolbar refusals, deleting a
// trainee, and logging a workout from the routine tree.
#include "app/Clock.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/StatusBar.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"
#include "ui/diary/DiaryFile.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/RoutineTreeView.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QtTest>

namespace {

// Bob follows "Strength A": chest on days 1 and 3, off on day 2, cardio on
// day 4, repeat on day 7. Ann has no routine.
void addFixture(const QString& dbPath)
{
    Database db = Database::open(dbPath);
    DbTransaction transaction(db);
    const QList<QVariantList> exercises = {
        {"Bench press", "chest"}, {"Push-up", "chest"}, {"Treadmill run", "general"}};
    for (const QVariantList& e : exercises)
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) VALUES (?, ?, ?)", {e[0], e[0], e[1]});
    const QList<QVariantList> program = {
        {"Chest", "Bench press"}, {"Chest", "Push-up"}, {"Cardio", "Treadmill run"}};
    for (const QVariantList& p : program)
        db.exec("INSERT INTO program (ProgramName, ExerciseNickName, Level) VALUES (?, ?, 1)", p);
    const QList<QVariantList> routine = {{1, "Chest"}, {2, "off"}, {3, "Chest"}, {4, "Cardio"},
                                         {5, "off"},   {6, "off"}, {7, "repeat"}};
    for (const QVariantList& r : routine)
        db.exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES ('Strength A', ?, ?)", r);
    db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Bob', 'Strength A')");
    db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Ann', '(none)')");
    db.exec("INSERT INTO growth (LikesToBeCalled, Date, Weight) VALUES ('Bob', '2026-01-01', 180)");
    db.exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, Sets, Reps, Weight) "
            "VALUES ('Bob', '2026-12-01', 'Bench press', 3, 8, 135)");
    db.exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, Sets, Reps, Weight) "
            "VALUES ('Ann', '2026-12-01', 'Bench press', 3, 8, 65)");
    transaction.commit();
}

int count(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Tables().database().exec(sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

struct Started {
    TestEnv env;
    Startup startup;
    frmTrainees* main = nullptr;

    Started() : startup(options())
    {
        Clock::setToday(QDate(2026, 12, 13));
        addFixture(env.dbPath());
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
    ~Started() { Clock::setToday(QDate()); }

    static Startup::Options options()
    {
        Startup::Options o;
        o.showMainWindow = false;
        return o;
    }
    QComboBox* trainees() const { return main->findChild<QComboBox*>("cboTrainee"); }
    QAction* action(const QString& name) const { return main->findChild<QAction*>(name); }
    void choose(const QString& trainee)
    {
        QComboBox* box = trainees();
        box->setCurrentIndex(box->findText(trainee));
        emit box->activated(box->currentIndex());
    }
};

} // namespace

class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    void traineeListIsSortedWithNoneFirst()
    {
        Started s;
        QVERIFY(s.main);
        QComboBox* box = s.trainees();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, QStringList({"(none)", "Ann", "Bob"}));
        QCOMPARE(box->currentText(), QStringLiteral("(none)"));
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Select a trainee"));
    }

    void choosingATraineeFillsTheTree()
    {
        Started s;
        s.choose("Bob");
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Bob"));
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Bob: Strength A"));
        QCOMPARE(s.main->statusPanels()->panelText(3), QStringLiteral("Click on a day to view programs"));
        RoutineTreeView* tree = s.main->routineTree();
        QCOMPARE(tree->topLevelItemCount(), 7);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
        QCOMPARE(tree->topLevelItem(6)->childCount(), 0);
        QVERIFY(s.action("mnuDetails")->isEnabled());
        QVERIFY(s.main->logPanel()->isVisible() || !s.main->isVisible());

        s.choose("(none)");
        QCOMPARE(s.main->currentTrainee(), QString());
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Select a trainee."));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
        QVERIFY(!s.action("mnuDetails")->isEnabled());
        QVERIFY(s.action("mnuPictures")->isChecked());
    }

    void logAWorkoutFromTheTree()
    {
        Started s;
        s.main->show();
        s.choose("Bob");
        RoutineTreeView* tree = s.main->routineTree();
        QTreeWidgetItem* exercise = findNode(tree, "Push-up");
        QVERIFY(exercise);
        emit tree->itemClicked(exercise, 0);
        ExerciseLogPanel* panel = s.main->logPanel();
        QVERIFY(panel->isEnabled());

        auto* date = panel->findChild<QComboBox*>("cboDate");
        date->setCurrentIndex(5);
        panel->findChild<QLineEdit*>("txtSets")->setText("3");
        panel->findChild<QLineEdit*>("txtReps")->setText("12");
        panel->findChild<QLineEdit*>("txtWeight")->setText("0");
        QVERIFY(panel->Save());
        QCOMPARE(count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = ? AND ExerciseNickName = ? "
                       "AND Date = ? AND Sets = 3 AND Reps = 12",
                       {"Bob", "Push-up", "2026-12-08"}),
                 1);
    }

    void viewTable_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("logToolbar");
        QTest::addColumn<bool>("traineeList");
        QTest::addColumn<bool>("sportSites");
        QTest::addColumn<bool>("format");
        QTest::addColumn<bool>("printDiary");
        QTest::addColumn<bool>("collapseVisible");
        QTest::newRow("log") << 0 << true << true << false << false << false << true;
        QTest::newRow("diary") << 1 << false << true << false << true << true << true;
        QTest::newRow("browser") << 2 << false << false << true << false << false << false;
    }

    void viewTable()
    {
        QFETCH(int, view);
        QFETCH(bool, logToolbar);
        QFETCH(bool, traineeList);
        QFETCH(bool, sportSites);
        QFETCH(bool, format);
        QFETCH(bool, printDiary);
        QFETCH(bool, collapseVisible);
        Started s;
        s.main->show();
        s.main->mnuExerciseView_Click(view);
        QCOMPARE(s.main->findChild<QToolBar*>("tbTrainees")->isVisible(), logToolbar);
        QCOMPARE(s.trainees()->isVisible(), traineeList);
        QCOMPARE(s.main->findChild<QMenu*>("mnuSportSites")->menuAction()->isVisible(), sportSites);
        QCOMPARE(s.main->findChild<QMenu*>("mnuFormat")->menuAction()->isVisible(), format);
        QCOMPARE(s.action("mnuPrintRTFDiary")->isEnabled(), printDiary);
        QCOMPARE(s.action("mnuPictures")->isVisible(), collapseVisible);
        QVERIFY(!s.action("mnuDetails")->isEnabled());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(s.action(QStringLiteral("mnuExerciseView%1").arg(i))->isChecked(), i == view);
    }

    void barSettingsFollowTheView()
    {
        Started s;
        s.main->show();
        ChangeSetting("ToolBar", "N");
        ChangeSetting("StatusBar", "N");
        s.main->mnuExerciseView_Click(0); // already shown: only the bars change
        QVERIFY(!s.main->findChild<QToolBar*>("tbTrainees")->isVisible());
        QVERIFY(!s.main->statusPanels()->isVisible());
        ChangeSetting("ToolBar", "Y");
        ChangeSetting("StatusBar", "Y");
        s.main->mnuExerciseView_Click(0);
        QVERIFY(s.main->findChild<QToolBar*>("tbTrainees")->isVisible());
        QVERIFY(s.main->statusPanels()->isVisible());
    }

    void needsATrainee_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("toolbar Statistics") << "tbCalendar" << "You need to select a trainee";
        QTest::newRow("toolbar Routine") << "tbRoutines" << "You need to select a trainee first.";
        QTest::newRow("toolbar Exercise log") << "tbExercises" << "You need to select a trainee first.";
        QTest::newRow("toolbar Records") << "tbPersonalbest" << "You need to select a trainee";
        QTest::newRow("menu Measures") << "mnuMeasures" << "You need to select a trainee";
        QTest::newRow("menu Change routine") << "mnuChangeRoutine" << "You need to select a trainee";
        QTest::newRow("menu workout sheet") << "mnuPrintWorkoutSheet" << "You need to select a trainee";
        QTest::newRow("menu Delete") << "mnuDelete" << "You need to select a trainee";
    }

    void needsATrainee()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        Started s;
        QAction* item = s.action(action);
        QVERIFY2(item, qPrintable(action));
        item->trigger();
        QCOMPARE(s.env.prompt().texts(), QStringList({message}));
        QCOMPARE(s.env.prompt().last().buttons, Prompt::Buttons::Ok);

        s.choose("Bob");
        item->trigger();
        QCOMPARE(s.env.prompt().texts().size(), action == "mnuDelete" ? 2 : 1);
    }

    void deletingATrainee()
    {
        Started s;
        QFile diary(DiaryFilePath("Bob"));
        QVERIFY(diary.open(QIODevice::WriteOnly));
        diary.close();
        s.choose("Bob");

        s.env.prompt().answer(Prompt::Answer::No);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("Are you sure you want to delete Bob?"));
        QCOMPARE(s.env.prompt().last().title, QStringLiteral("Delete trainee?"));
        QCOMPARE(count("SELECT count(*) FROM user WHERE LikesToBeCalled = 'Bob'"), 1);

        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().texts().mid(1),
                 QStringList({"Are you sure you want to delete Bob?", "Do you want to delete the diary file? (Bob.rtf)",
                              "Bob successfully deleted."}));
        for (const char* table : {"user", "growth", "setsAndReps"})
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM %1 WHERE LikesToBeCalled = 'Bob'").arg(table)), 0);
        QCOMPARE(count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = 'Ann'"), 1);
        QVERIFY(!QFile::exists(DiaryFilePath("Bob")));
        QCOMPARE(s.trainees()->findText("Bob"), -1);
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("(none)"));
        QCOMPARE(s.main->currentTrainee(), QString());
    }

    void deletingWithoutADiaryAsksNoDiaryQuestion()
    {
        Started s;
        s.choose("Ann");
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().texts(),
                 QStringList({"Are you sure you want to delete Ann?", "Ann successfully deleted."}));
    }

    void aNewTraineeBecomesCurrent()
    {
        Started s;
        Tables().database().exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Cara', 'Strength A')");
        s.main->TraineeAdded("Cara");
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Cara"));
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("Cara"));
        QCOMPARE(s.main->routineTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Chest"));
    }

    void firstPaintOffersANewTrainee()
    {
        TestEnv env;
        Startup startup(Started::options());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        startup.mainWindow()->FirstPaint(); // answered No
        QCOMPARE(env.prompt().texts(), QStringList({"There are no trainees. Do you want to add a trainee now?"}));
        QCOMPARE(env.prompt().last().title, QStringLiteral("Add trainees?"));
        QCOMPARE(env.prompt().last().buttons, Prompt::Buttons::YesNo);

        Started withTrainees;
        withTrainees.main->FirstPaint();
        QVERIFY(withTrainees.env.prompt().asked.isEmpty());
    }

    void sportSiteMenusFollowTheSettings()
    {
        Started s;
        QCOMPARE(s.action("mnuSite0")->text(), QStringLiteral("NFL"));
        QCOMPARE(s.action("mnuSite9")->text(), QStringLiteral("NBC Sports"));
        ChangeSetting("SportSite3", "");
        s.main->SetupSportSiteMenus();
        QCOMPARE(s.action("mnuSite2")->text(), QString());
        QVERIFY(s.action("mnuSite2")->isVisible());
    }
};

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
