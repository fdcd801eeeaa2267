// The main window: trainee list, views, menus, toolbar refusals, deleting a
// trainee, and logging a workout from the routine tree.
#include "app/Clock.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/StatusBar.h"
#include "app/WhatsThis.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/browser/BrowserView.h"
#include "ui/diary/DiaryFile.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/RoutineTreeView.h"
#include "ui/main/frmTrainees.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

// Bob follows "Strength A": chest on days 1 and 3, off on day 2, cardio on
// day 4, repeat on day 7. Ann has no routine.
void addFixture(const QString& dbPath)
{
    // The fixture goes in through its own connection to the database file, and every insert shares
    // one transaction that is committed only after the last row is written.
    Database db = Database::open(dbPath);
    DbTransaction transaction(db);
    // Each exercise row holds a name and a muscle group. The name is written both as Exercise and
    // as ExerciseNickName, so the nickname that the program and log rows refer to matches it.
    const QList<QVariantList> exercises = {
        {"Bench press", "chest"}, {"Push-up", "chest"}, {"Treadmill run", "general"}};
    for (const QVariantList& e : exercises)
        db.exec("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup) VALUES (?, ?, ?)",
                {e[0], e[0], e[1]});
    // Each program row is a program name and an exercise nickname. "Chest" gets two exercises and
    // "Cardio" gets one, and every row has Level 1.
    const QList<QVariantList> program = {
        {"Chest", "Bench press"}, {"Chest", "Push-up"}, {"Cardio", "Treadmill run"}};
    for (const QVariantList& p : program)
        db.exec("INSERT INTO program (ProgramName, ExerciseNickName, Level) VALUES (?, ?, 1)", p);
    // There is one row per day number, 1 to 7, and the program name of each row is a program,
    // "off" or "repeat". Later tests expect seven day nodes, with a program only under days 1, 3
    // and 4.
    const QList<QVariantList> routine = {{1, "Chest"}, {2, "off"}, {3, "Chest"}, {4, "Cardio"},
                                         {5, "off"},   {6, "off"}, {7, "repeat"}};
    for (const QVariantList& r : routine)
        db.exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES ('Strength A', ?, ?)", r);
    // Ann's Routine is the literal "(none)", so she has a user row but no routine days to show.
    db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Bob', 'Strength A')");
    db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Ann', '(none)')");
    // Bob has a growth row and a log row so that deleting him has rows to remove from all three
    // tables. Ann's log row shows whether a deletion reaches past the named trainee.
    db.exec("INSERT INTO growth (LikesToBeCalled, Date, Weight) VALUES ('Bob', '2026-01-01', 180)");
    db.exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, Sets, Reps, Weight) "
            "VALUES ('Bob', '2026-12-01', 'Bench press', 3, 8, 135)");
    db.exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, Sets, Reps, Weight) "
            "VALUES ('Ann', '2026-12-01', 'Bench press', 3, 8, 65)");
    transaction.commit();
}

// Runs `sql` on the application's shared database and returns the first column of the first row as
// an int. It returns -1 when the query yields no row, which keeps "no result" apart from a count
// of zero.
int count(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Tables().database().exec(sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// Searches every level of the tree for an exact text match and returns the first match, or null
// when there is none. "Bench press" sits under the Chest program on both day 1 and day 3, so a
// name can match more than once.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Writes an empty file at `path`.
bool touch(const QString& path)
{
    // Opening with WriteOnly creates the file, or empties an existing one. The result is false
    // when the path cannot be opened, for example when a folder is in the way. The QFile closes
    // the file when it goes out of scope.
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Holds one full start-up of the program for one test. Members are built in the order they are
// declared, so the environment exists before Startup is constructed and is torn down after it.
struct Started
{
    TestEnv env;
    Startup startup;
    // Stays null unless start() returns Ready, so tests check it with QVERIFY before they use it.
    frmTrainees* main = nullptr;

    // `moreSql`: statements run on the fixture before start-up; `stored`:
    // settings in the store before start-up, as key=value.
    explicit Started(const QStringList& moreSql = {}, const QStringList& stored = {})
        : startup(options())
    {
        // Pins the clock before the fixture is written and before start-up, so the date lists and
        // the saved log dates do not depend on when the test runs.
        Clock::setToday(QDate(2026, 12, 13));
        // The fixture must be committed before startup.start(), because the start reads the
        // trainee list from this file.
        addFixture(env.dbPath());
        // Extra statements run one by one on a fresh connection once the fixture is committed,
        // with no transaction of their own. They can therefore delete fixture rows or add rows to
        // them.
        if (!moreSql.isEmpty()) {
            Database db = Database::open(env.dbPath());
            for (const QString& sql : moreSql)
                db.exec(sql);
        }
        // Each entry is split at its first '='. "LastTrainee=Ann" gives the key "LastTrainee" and
        // the value "Ann". section(u'=', 1) keeps everything after the first '=', so a value may
        // hold more '=' signs, and "Key=" stores an empty value.
        for (const QString& setting : stored)
            SaveSettingValue(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        // Any result other than Ready leaves `main` null.
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
    // Sets an invalid QDate, which undoes the pin, so a test that follows does not inherit this
    // test's day.
    ~Started() { Clock::setToday(QDate()); }

    // The window starts hidden. Tests that need input or visibility call show(), choose(), or show
    // the window themselves.
    static Startup::Options options()
    {
        Startup::Options o;
        o.showMainWindow = false;
        return o;
    }
    // Both helpers look up by object name and give null when no child of that type has the name.
    QComboBox* trainees() const { return main->findChild<QComboBox*>("cboTrainee"); }
    QAction* action(const QString& name) const { return main->findChild<QAction*>(name); }
    // Returns the list's texts in display order, the "(none)" entry included.
    QStringList traineeItems() const
    {
        QStringList items;
        for (int i = 0; i < trainees()->count(); ++i)
            items << trainees()->itemText(i);
        return items;
    }
    // Shows the window, so that it takes mouse and keyboard input.
    bool show()
    {
        main->show();
        main->activateWindow();
        // Returns false if the window does not become active before QTest's timeout. Mouse and key
        // events sent later would not reach it as a user's would.
        return QTest::qWaitForWindowActive(main);
    }
    // Chooses `trainee` in the trainee list as a user does: a click opens the
    // list, a click on the name chooses it.
    bool choose(const QString& trainee)
    {
        // The popup and the clicks need a visible, active window, so a hidden one is shown first,
        // and the choice fails if it cannot become active.
        if (!main->isVisible() && !show())
            return false;
        QComboBox* box = trainees();
        // The match is exact and case-sensitive, so "bob" would not find "Bob". A missing name
        // returns false before anything is clicked.
        const int index = box->findText(trainee, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return false;
        // Clicking the centre of the closed box opens its popup list.
        const QPoint opened = box->rect().center();
        QTest::mouseClick(box, Qt::LeftButton, {}, opened);
        QAbstractItemView* list = box->view();
        // Waits, up to QTest's default timeout, for the popup to appear, because it opens
        // asynchronously.
        if (!QTest::qWaitFor([&] { return list->isVisible(); }))
            return false;
        // The list takes a click that follows the opening click within a
        // double-click interval only once the mouse has moved away from where
        // the list was opened: the mouse passes over the list's far corner on
        // its way to the name, as a user's does, rather than the test waiting.
        QWidget* area = list->viewport();
        // The popup is a separate window, so the point of the opening click is carried through
        // global coordinates into the list viewport's coordinates.
        const QPoint from = area->mapFromGlobal(box->mapToGlobal(opened));
        const QRect bounds = area->rect();
        // On each axis this picks the viewport edge on the far side of the opening point. In a
        // viewport 200 wide, an opening point at x = 50 lies left of the centre, so the corner
        // takes x = right() = 199.
        const QPoint corner(from.x() < bounds.center().x() ? bounds.right() : bounds.left(),
                            from.y() < bounds.center().y() ? bounds.bottom() : bounds.top());
        // The target is the centre of the row that holds `index`, in viewport coordinates.
        const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
        // Plain mouse moves with no button held are sent straight to the viewport, first to the
        // far corner and then to the row, before the click.
        for (const QPoint& at : {corner, item}) {
            QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
        }
        // The click on the row chooses it. The choice counts only if the popup closes and the
        // box's current index becomes the chosen row.
        QTest::mouseClick(area, Qt::LeftButton, {}, item);
        return QTest::qWaitFor([&] { return !list->isVisible(); }) && box->currentIndex() == index;
    }
    // Clicks the exercise node `name` of the routine tree, as a user does.
    bool clickNode(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        // The left button is the default. tests pass Qt::RightButton to check that a right click
        // loads nothing.
        RoutineTreeView* tree = main->routineTree();
        QTreeWidgetItem* node = findNode(tree, name);
        if (!node)
            return false;
        tree->scrollToItem(node); // opens its day and program
        // The click goes to the viewport at the centre of the node's visual rect, as a real mouse
        // click would.
        QTest::mouseClick(tree->viewport(), button, {}, tree->visualItemRect(node).center());
        // True means only that the node was found and clicked. Callers check for themselves what
        // the click changed.
        return true;
    }
    ExerciseLogPanel* panel() const { return main->logPanel(); }
    // The type defaults to QWidget. findChild searches the whole window by object name and returns
    // null when the name is absent or the child is not of type T.
    template <typename T = QWidget> T* control(const char* name) const
    {
        return main->findChild<T*>(QString::fromLatin1(name));
    }
    // Picks a view from the View menu.
    void pickView(int view) { action(QStringLiteral("mnuExerciseView%1").arg(view))->trigger(); }
};

// Notes when a widget has been painted.
class PaintWatch : public QObject
{
public:
    // The watcher has no parent. It lives on the test's stack and must outlive the painting it is
    // waiting for.
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    // Returns false, so the paint still happens and the filter only records that it was seen.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Bob's rows of `exercise`.
int logRows(const QString& exercise, const QString& trainee = QStringLiteral("Bob"))
{
    // The second argument chooses another trainee, for example "Ann", in place of the default.
    return count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = ? AND "
                 "ExerciseNickName = ?",
                 {trainee, exercise});
}

} // namespace

// Each slot builds its own Started or TestEnv, so every test gets a fresh database, settings store
// and prompt record. Each *_data slot supplies the rows for the slot of the same name.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    // The main window's Browser view is the program's, web engine and all.
    void initTestCase() { BrowserView::install(); }

    // The day starts where the last one ended: the trainee chosen at the last
    // close, or the only trainee; otherwise none, as before.
    void startsWithTheLastTrainee_data()
    {
        // moreSql edits the fixture, last is the stored LastTrainee value, and current is the
        // entry the list should show after start-up.
        QTest::addColumn<QStringList>("moreSql");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        QTest::newRow("two, none remembered") << QStringList() << "(none)"
                                              << "(none)";
        QTest::newRow("two, Ann remembered") << QStringList() << "Ann"
                                             << "Ann";
        // "Carl" has no user row, so the remembered name cannot be found and the list falls back
        // to "(none)".
        QTest::newRow("remembered one is gone") << QStringList() << "Carl"
                                                << "(none)";
        // Once Ann's row is deleted, Bob is the only trainee, and he is chosen even though
        // "(none)" was stored.
        QTest::newRow("the only trainee")
            << QStringList{"DELETE FROM user WHERE LikesToBeCalled = 'Ann'"} << "(none)"
            << "Bob";
    }

    void startsWithTheLastTrainee()
    {
        QFETCH(QStringList, moreSql);
        QFETCH(QString, last);
        QFETCH(QString, current);
        // The setting is passed in key=value form, so the constructor stores it before start-up
        // reads it.
        Started s(moreSql, {QStringLiteral("LastTrainee=") + last});
        QVERIFY(s.main);
        QCOMPARE(s.trainees()->currentText(), current);
        // The "(none)" entry stands for no trainee, so currentTrainee() is then an empty string
        // and not the text "(none)".
        QCOMPARE(s.main->currentTrainee(), current == "(none)" ? QString() : current);
        // Focus is only checked when a trainee is current. The window must be shown and active
        // before focusWidget() can report the routine tree.
        if (current != "(none)") {
            QVERIFY(s.show());
            QCOMPARE(QApplication::focusWidget(), s.main->routineTree());
        }
        // The trainee of the close is the next start's.
        QVERIFY(s.choose(QStringLiteral("Bob")));
        // Closing through code should write the trainee chosen just before it. ReadSettingValue
        // returns an empty string if nothing was stored.
        s.main->closeByCode();
        QCOMPARE(ReadSettingValue(QStringLiteral("LastTrainee"), QString()), QStringLiteral("Bob"));
    }

    // Ctrl+1, Ctrl+2 and Ctrl+3 reach the trainee list, the routine tree and
    // the log panel (the tree while no exercise is loaded), from any view.
    void oneKeyToEachPart()
    {
        Started s;
        QVERIFY(s.main);
        QVERIFY(s.choose(QStringLiteral("Bob")));
        // Each press sends Ctrl plus the key to the main window, as if typed anywhere in it.
        auto press = [&](Qt::Key key) { QTest::keyClick(s.main, key, Qt::ControlModifier); };
        press(Qt::Key_3);
        QCOMPARE(QApplication::focusWidget(), s.main->routineTree());
        QVERIFY(s.clickNode(QStringLiteral("Bench press")));
        // Polls until the click has loaded the exercise and enabled the panel.
        QTRY_VERIFY(s.panel()->isEnabled());
        press(Qt::Key_1);
        QCOMPARE(QApplication::focusWidget(), s.trainees());
        press(Qt::Key_3);
        // Now that an exercise is loaded, Ctrl+3 goes to the panel's date box and not to the tree.
        QCOMPARE(QApplication::focusWidget(), s.panel()->box(LogField::Date));
        // From the Diary view, Ctrl+2 must both switch back to the Log view, checked through its
        // ticked menu action, and focus the tree.
        s.pickView(frmTrainees::DiaryView);
        press(Qt::Key_2);
        QCOMPARE(s.action("mnuExerciseView0")->isChecked(), true);
        QCOMPARE(QApplication::focusWidget(), s.main->routineTree());
    }

    void traineeListIsSortedWithNoneFirst()
    {
        Started s;
        QVERIFY(s.main);
        QComboBox* box = s.trainees();
        // "(none)" comes first, followed by the names in alphabetical order.
        QCOMPARE(s.traineeItems(), QStringList({"(none)", "Ann", "Bob"}));
        QCOMPARE(box->currentText(), QStringLiteral("(none)"));
        // Status panel 2 holds the trainee prompt. At start-up its text has no full stop, while
        // choosing "(none)" later shows "Select a trainee." with one.
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Select a trainee"));
    }

    // A Null or empty name in the user table is left out of the list; the
    // trainees after it are still listed.
    void traineeListSkipsNullNames()
    {
        // The NULL and empty names are inserted before "Cara", so a list that stopped at the first
        // bad row would miss her.
        Started s({"INSERT INTO user (LikesToBeCalled, Routine) VALUES (NULL, 'Strength A')",
                   "INSERT INTO user (LikesToBeCalled, Routine) VALUES ('', 'Strength A')",
                   "INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Cara', 'Strength A')"});
        QVERIFY(s.main);
        QCOMPARE(s.traineeItems(), QStringList({"(none)", "Ann", "Bob", "Cara"}));
        // Skipping the bad rows must not raise any prompt at start-up.
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    void choosingATraineeFillsTheTree()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Bob"));
        // With a trainee current, status panel 2 shows "name: routine" and panel 3 gives the tree
        // hint.
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Bob: Strength A"));
        QCOMPARE(s.main->statusPanels()->panelText(3),
                 QStringLiteral("Click on a day to view programs"));
        RoutineTreeView* tree = s.main->routineTree();
        // There are seven day nodes, one per routine row. Day 1 holds the Chest program, while day
        // 2 ("off") and day 7 ("repeat") hold no children.
        QCOMPARE(tree->topLevelItemCount(), 7);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
        QCOMPARE(tree->topLevelItem(6)->childCount(), 0);
        QVERIFY(s.action("mnuDetails")->isEnabled());
        QVERIFY(s.main->isVisible());
        QVERIFY(s.main->logPanel()->isVisible());
        // The logo frame is hidden while a trainee is current and comes back once "(none)" is
        // chosen.
        auto* fraLogo = Child<QWidget>(s.main, "fraLogo");
        QVERIFY(fraLogo);
        QVERIFY(!fraLogo->isVisible());

        // Choosing "(none)" empties the days, disables Details, ticks Pictures and hides the log
        // panel.
        QVERIFY(s.choose("(none)"));
        QCOMPARE(s.main->currentTrainee(), QString());
        QCOMPARE(s.main->statusPanels()->panelText(2), QStringLiteral("Select a trainee."));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
        QVERIFY(!s.action("mnuDetails")->isEnabled());
        QVERIFY(s.action("mnuPictures")->isChecked());
        QVERIFY(!s.main->logPanel()->isVisible());
        QVERIFY(fraLogo->isVisible());
    }

    void logAWorkoutFromTheTree()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        RoutineTreeView* tree = s.main->routineTree();
        QTreeWidgetItem* exercise = findNode(tree, "Push-up");
        QVERIFY(exercise);
        tree->scrollToItem(exercise); // opens its day and program
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(exercise).center());
        ExerciseLogPanel* panel = s.main->logPanel();
        QVERIFY(panel->isEnabled());
        // The title names the program that holds the clicked exercise, Chest for Push-up.
        QCOMPARE(panel->title(), QStringLiteral("Update exercise log for Chest"));

        auto* date = panel->findChild<QComboBox*>("cboDate");
        QVERIFY(date);
        // Five Down presses move the date box from its first entry to index 5, and the saved row
        // is expected to fall five days before the pinned today.
        date->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(date, Qt::Key_Down);
        QCOMPARE(date->currentIndex(), 5);
        // Each entry is an object name and the text to type into that line edit.
        const struct
        {
            const char* box;
            const char* text;
        } typed[] = {{"txtSets", "3"}, {"txtReps", "12"}, {"txtWeight", "0"}};
        for (const auto& t : typed) {
            auto* box = panel->findChild<QLineEdit*>(t.box);
            QVERIFY(box);
            box->setFocus();
            // Ctrl+A selects any text already in the box, so typing replaces it instead of adding
            // to it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, t.text);
            QCOMPARE(box->text(), QString::fromLatin1(t.text));
        }
        auto* recent = panel->findChild<QLabel*>("lblMostRecentLog");
        QVERIFY(recent);
        // The fixture has no Push-up rows, so before the save the label reports none.
        QCOMPARE(recent->text(), QStringLiteral("No sets logged for this exercise."));
        // After the click, Save is disabled and no prompt is raised, which shows the entry was
        // taken without complaint.
        QTest::mouseClick(panel->saveButton(), Qt::LeftButton);
        QVERIFY(!panel->saveButton()->isEnabled());
        QVERIFY(s.env.prompt().asked.isEmpty());
        // Exactly one row must match trainee, exercise, the date chosen in the box, 3 sets and 12
        // reps.
        QCOMPARE(count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = ? AND "
                       "ExerciseNickName = ? "
                       "AND Date = ? AND Sets = 3 AND Reps = 12",
                       {"Bob", "Push-up", "2026-12-08"}),
                 1);
        // The label shows the entry just saved.
        QCOMPARE(recent->text(), QStringLiteral("Last log for Push-up...Tuesday, Dec 8 2026"));
    }

    // Alt+S is Save's access key alone in the Log view (the SportSites menu,
    // hidden there, takes no key): one press saves.
    void altSSaves()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        QVERIFY(s.clickNode("Push-up"));
        // Sets is filled by select-all and typing. Tab then moves to Reps, which is next in the
        // tab order shown in tabGoesFromBoxToBox, and "10" goes to whatever box holds focus.
        auto* sets = s.control<QLineEdit>("txtSets");
        sets->setFocus();
        QTest::keyClick(sets, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sets, "4");
        QTest::keyClick(sets, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "10");
        // Alt+S is sent to the focused box, so the access key must reach Save from inside the
        // panel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // Polls, because the save may finish only after the key event has been processed.
        QTRY_COMPARE(logRows("Push-up"), 1);
        QVERIFY(s.env.prompt().asked.isEmpty());
        QVERIFY(!s.panel()->saveButton()->isEnabled());
        // No menu-bar item may be active, which shows that Alt+S did not open a menu instead of
        // saving.
        QCOMPARE(s.main->menuBar()->activeAction(), nullptr);
        auto* mnuSportSites = Child<QMenu>(s.main, "mnuSportSites");
        QVERIFY(mnuSportSites);
        // In the Log view the SportSites menu's action is not in the menu bar at all.
        QVERIFY(!s.main->menuBar()->actions().contains(mnuSportSites->menuAction()));

        // In the Browser view the menu is back in its place, before Format.
        s.pickView(frmTrainees::BrowserView);
        // After switching to the Browser view, the test checks that the menu comes after Utilities
        // and that Help's action directly follows it.
        const QList<QAction*> menus = s.main->menuBar()->actions();
        const qsizetype sites = menus.indexOf(mnuSportSites->menuAction());
        auto* mnuUtilities = Child<QMenu>(s.main, "mnuUtilities");
        QVERIFY(mnuUtilities);
        QVERIFY(sites > menus.indexOf(mnuUtilities->menuAction()));
        auto* mnuHelp = Child<QMenu>(s.main, "mnuHelp");
        QVERIFY(mnuHelp);
        QCOMPARE(menus.at(sites + 1), mnuHelp->menuAction());
    }

    // Enter in any single-line control of the panel presses Save.
    void enterSaves_data()
    {
        // `exercise` chooses the panel layout: Treadmill run brings up the cardio boxes, cboCourse
        // and txtDistance.
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("control");
        QTest::newRow("date") << "Push-up"
                              << "cboDate";
        QTest::newRow("location") << "Push-up"
                                  << "cboWorkoutLocation";
        QTest::newRow("duration") << "Push-up"
                                  << "txtDuration";
        QTest::newRow("weight") << "Push-up"
                                << "txtWeight";
        QTest::newRow("course") << "Treadmill run"
                                << "cboCourse";
        QTest::newRow("distance") << "Treadmill run"
                                  << "txtDistance";
    }
    void enterSaves()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, control);
        Started s;
        // cboWorkoutLocation is among the rows, so the test first requires the shared tables to
        // report the location feature.
        QVERIFY(Tables().locationFeature());
        QVERIFY(s.choose("Bob"));
        QVERIFY(s.clickNode(exercise));
        // Cardio fills Time and Distance instead of Sets and Reps. setText fills both without key
        // events, so only the Enter below is typed.
        const bool cardio = exercise == QLatin1String("Treadmill run");
        auto* first = s.control<QLineEdit>(cardio ? "txtTime" : "txtSets");
        auto* second = s.control<QLineEdit>(cardio ? "txtDistance" : "txtReps");
        first->setText(QStringLiteral("3"));
        second->setText(QStringLiteral("8"));
        // qPrintable's temporary stays valid until the end of the full expression, which is long
        // enough for the lookup.
        QWidget* target = s.control(qPrintable(control));
        QVERIFY(target && target->isEnabled());
        target->setFocus();
        // Focus must really land on the target, or the Enter would be tested on the wrong control.
        QCOMPARE(FocusName(), control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // One row is expected for Bob, the default trainee of logRows.
        QCOMPARE(logRows(exercise), 1);
        QVERIFY(!s.panel()->saveButton()->isEnabled());
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    // Tab visits each box of the panel once, in layout order; the spin buttons
    // take no Tab stop. Typed with Tab alone, every number lands in its box.
    void tabGoesFromBoxToBox()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        QVERIFY(s.clickNode("Push-up"));
        // Starts on the date box and records the focused control's name after each of five Tabs.
        s.control("cboDate")->setFocus();
        QStringList visited = {FocusName()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, QStringList({"cboDate", "cboWorkoutLocation", "txtDuration", "txtSets",
                                       "txtReps", "txtWeight"}));
        // One more Tab, the sixth, leaves the number boxes for the description.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("txtDescription"));

        // "3 Tab 8 Tab 80 Enter" from the Sets box.
        s.control("txtDuration")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("txtSets"));
        // Each token is a C string judged by its first character: "\t" presses Tab, "\r" presses
        // Return, and anything else is typed as text.
        for (const char* typed : {"3", "\t", "8", "\t", "80", "\r"}) {
            if (typed[0] == '\t')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else if (typed[0] == '\r')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        }
        // The row must carry 3, 8 and 80 in the right columns, which shows each number landed in
        // its own box.
        QCOMPARE(count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = 'Bob' AND "
                       "ExerciseNickName = 'Push-up' AND Sets = 3 AND Reps = 8 AND Weight = 80"),
                 1);
    }

    // The trainee list's caption takes no access key: Alt+T opens the
    // Training menu.
    void traineeLabelLeavesAltTToTraining()
    {
        Started s;
        // Access keys need a shown, active window.
        QVERIFY(s.show());
        auto* label = s.control<QLabel>("lblTrainee");
        QCOMPARE(label->text(), QStringLiteral("Trainee:"));
        // The label is the list's buddy, but its text has no '&', so it claims no access key.
        QCOMPARE(label->buddy(), s.trainees());
        QCOMPARE(s.trainees()->accessibleName(), QStringLiteral("Trainee"));
        s.trainees()->setFocus();
        // Alt+T is sent while the list has focus, and the Training menu must still open. It is
        // closed afterwards so no popup is left over.
        QTest::keyClick(s.trainees(), Qt::Key_T, Qt::AltModifier);
        auto* training = s.main->findChild<QMenu*>("mnuTraining");
        QVERIFY(training);
        QTRY_VERIFY(training->isVisible());
        training->close();
    }

    void viewTable_data()
    {
        // Each column is an expected state for one view: the toolbar and list visible, the
        // SportSites and Format menus visible, Print diary enabled, and Pictures visible.
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("logToolbar");
        QTest::addColumn<bool>("traineeList");
        QTest::addColumn<bool>("sportSites");
        QTest::addColumn<bool>("format");
        QTest::addColumn<bool>("printDiary");
        QTest::addColumn<bool>("collapseVisible");
        // Row views are 0 for log, 1 for diary and 2 for browser.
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
        // The window is shown because isVisible() on a child is false while its window is hidden.
        s.main->show();
        // Calls the view handler directly instead of triggering the menu action.
        s.main->mnuExerciseView_Click(view);
        auto* tbTrainees = Child<QToolBar>(s.main, "tbTrainees");
        QVERIFY(tbTrainees);
        QCOMPARE(tbTrainees->isVisible(), logToolbar);
        QCOMPARE(s.trainees()->isVisible(), traineeList);
        auto* mnuSportSites = Child<QMenu>(s.main, "mnuSportSites");
        QVERIFY(mnuSportSites);
        QCOMPARE(mnuSportSites->menuAction()->isVisible(), sportSites);
        auto* mnuFormat = Child<QMenu>(s.main, "mnuFormat");
        QVERIFY(mnuFormat);
        QCOMPARE(mnuFormat->menuAction()->isVisible(), format);
        QCOMPARE(s.action("mnuPrintRTFDiary")->isEnabled(), printDiary);
        QCOMPARE(s.action("mnuPictures")->isVisible(), collapseVisible);
        // No trainee is chosen, so Details stays disabled in every view.
        QVERIFY(!s.action("mnuDetails")->isEnabled());
        // Of the three view actions, only the one for the picked view may be checked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(s.action(QStringLiteral("mnuExerciseView%1").arg(i))->isChecked(), i == view);
    }

    // Picking the view that is shown keeps it ticked: exactly one is ticked.
    void oneViewIsTicked()
    {
        Started s;
        // Collects the indexes of the view actions that are currently checked.
        const auto ticked = [&s] {
            QList<int> views;
            for (int i = 0; i < 3; ++i) {
                if (s.action(QStringLiteral("mnuExerciseView%1").arg(i))->isChecked())
                    views << i;
            }
            return views;
        };
        QCOMPARE(ticked(), QList<int>({0}));
        // Picking the view already shown must not untick it, and the same is checked for views 1
        // and 2.
        s.pickView(0);
        QCOMPARE(ticked(), QList<int>({0}));
        s.pickView(1);
        QCOMPARE(ticked(), QList<int>({1}));
        s.pickView(1);
        QCOMPARE(ticked(), QList<int>({1}));
        s.pickView(2);
        s.pickView(2);
        QCOMPARE(ticked(), QList<int>({2}));
    }

    void barSettingsFollowTheView()
    {
        Started s;
        s.main->show();
        // Both bars are switched off in the settings, and redoing the Log view has to apply that
        // to the toolbar and the status panels.
        ChangeSetting(s.main, "ToolBar", "N");
        ChangeSetting(s.main, "StatusBar", "N");
        s.main->mnuExerciseView_Click(0); // already shown: only the bars change
        auto* tbTrainees = Child<QToolBar>(s.main, "tbTrainees");
        QVERIFY(tbTrainees);
        QVERIFY(!tbTrainees->isVisible());
        QVERIFY(!s.main->statusPanels()->isVisible());
        ChangeSetting(s.main, "ToolBar", "Y");
        ChangeSetting(s.main, "StatusBar", "Y");
        // With the settings back to "Y", the same call must show both bars again.
        s.main->mnuExerciseView_Click(0);
        QVERIFY(tbTrainees->isVisible());
        QVERIFY(s.main->statusPanels()->isVisible());
    }

    void needsATrainee_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        // Each row pairs an action's object name with the exact message it gives without a
        // trainee. Two of the messages end in "first." and the others do not.
        QTest::newRow("toolbar Statistics") << "tbCalendar"
                                            << "You need to select a trainee";
        QTest::newRow("toolbar Routine") << "tbRoutines"
                                         << "You need to select a trainee first.";
        QTest::newRow("toolbar Exercise log") << "tbExercises"
                                              << "You need to select a trainee first.";
        QTest::newRow("toolbar Records") << "tbPersonalbest"
                                         << "You need to select a trainee";
        QTest::newRow("menu Measures") << "mnuMeasures"
                                       << "You need to select a trainee";
        QTest::newRow("menu Change routine") << "mnuChangeRoutine"
                                             << "You need to select a trainee";
        QTest::newRow("menu workout sheet") << "mnuPrintWorkoutSheet"
                                            << "You need to select a trainee";
        QTest::newRow("menu Delete") << "mnuDelete"
                                     << "You need to select a trainee";
    }

    // File > Printer setup shows the page set-up dialog, trainee or not.
    void printerSetup()
    {
        Started s;
        // The page set-up request is recorded as kind "pageSetup" and adds no message text, even
        // with no trainee.
        s.action(QStringLiteral("mnuPrinterSetup"))->trigger();
        QCOMPARE(s.env.prompt().asked.last().kind, QStringLiteral("pageSetup"));
        QCOMPARE(s.env.prompt().texts(), QStringList());
    }

    void needsATrainee()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        Started s;
        QAction* item = s.action(action);
        // On failure the action's name is printed, so a missing object name can be seen.
        QVERIFY2(item, qPrintable(action));
        // With no trainee, the item only gives its message with a single Ok button.
        item->trigger();
        QCOMPARE(s.env.prompt().texts(), QStringList({message}));
        QCOMPARE(s.env.prompt().last().buttons, Prompt::Buttons::Ok);

        QVERIFY(s.choose("Bob"));
        // With a trainee the item opens its window: it is closed again at once.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* window = QApplication::activeModalWidget())
                window->close();
        });
        closer.start();
        item->trigger();
        closer.stop();
        // Only Delete adds a second message with a trainee current, its confirmation question. The
        // other items add none.
        QCOMPARE(s.env.prompt().texts().size(), action == "mnuDelete" ? 2 : 1);
    }

    void deletingATrainee()
    {
        Started s;
        // An empty diary file for Bob makes the delete ask its diary question.
        QVERIFY(touch(DiaryFilePath("Bob")));
        QVERIFY(s.choose("Bob"));

        // One answer is queued for each question expected. The first trigger gets No, so Bob's row
        // must stay.
        s.env.prompt().answer(Prompt::Answer::No);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral("Are you sure you want to delete Bob?"));
        QCOMPARE(s.env.prompt().last().title, QStringLiteral("Delete trainee?"));
        QCOMPARE(count("SELECT count(*) FROM user WHERE LikesToBeCalled = 'Bob'"), 1);

        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        // mid(1) drops the question that was answered No earlier.
        QCOMPARE(s.env.prompt().texts().mid(1),
                 QStringList({"Are you sure you want to delete Bob?",
                              "Do you want to delete the diary file? (Bob.rtf)",
                              "Bob successfully deleted."}));
        // All three of Bob's tables must lose his rows, while Ann's log row remains.
        for (const char* table : {"user", "growth", "setsAndReps"})
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM %1 WHERE LikesToBeCalled = 'Bob'")
                               .arg(table)),
                     0);
        QCOMPARE(count("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = 'Ann'"), 1);
        // The diary question was answered Yes, so the file must be gone.
        QVERIFY(!QFile::exists(DiaryFilePath("Bob")));
        QCOMPARE(s.trainees()->findText("Bob"), -1);
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("(none)"));
        QCOMPARE(s.main->currentTrainee(), QString());
    }

    // There is one current trainee: a trainee chosen in the Diary view, or
    // made current in the Browser view, is the one of the tree, the log panel
    // and Edit > Delete when the Log view comes back; nothing of the previous
    // trainee stays loaded.
    void oneCurrentTraineeAcrossViews_data()
    {
        QTest::addColumn<int>("view");
        // The enum values are stored as int to match the column type.
        QTest::newRow("diary") << int(frmTrainees::DiaryView);
        QTest::newRow("browser") << int(frmTrainees::BrowserView);
    }
    void oneCurrentTraineeAcrossViews()
    {
        QFETCH(int, view);
        Started s;
        QVERIFY(s.choose("Bob"));
        // Loads Bench press first, so there is something of Bob's to be cleared after the switch.
        QVERIFY(s.clickNode("Bench press"));
        ExerciseLogPanel* panel = s.panel();
        QVERIFY(panel->isEnabled());
        auto* heading = s.control<QLabel>("lblWorkout2");
        QCOMPARE(heading->text(), QStringLiteral("Specific workout details for...Bench press"));

        s.pickView(view);
        // Only the Diary view shows the list, as viewTable expects, so the Browser case calls
        // SelectTrainee directly.
        if (view == frmTrainees::DiaryView)
            QVERIFY(s.choose("Ann")); // the list is shown in the Diary view
        else
            s.main->SelectTrainee("Ann"); // as the Open trainee window does
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Ann"));
        s.pickView(frmTrainees::LogView);

        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Ann"));
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("Ann"));
        // Back in the Log view the panel belongs to Ann but has no exercise loaded.
        // isEnabledTo(panel) checks Save itself, apart from the panel's own disabled state.
        QCOMPARE(panel->trainee(), QStringLiteral("Ann"));
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->isEnabled());
        QCOMPARE(panel->exercise(), QString());
        QCOMPARE(heading->text(), QStringLiteral("Specific workout details"));
        QCOMPARE(panel->title(), QStringLiteral("Update exercise log"));
        QVERIFY(!panel->saveButton()->isEnabledTo(panel));
        RoutineTreeView* tree = s.main->routineTree();
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);                // Ann has no routine
        // The current item is either absent or a top-level day node, never an exercise or program
        // below one.
        QVERIFY(!tree->currentItem() || !tree->currentItem()->parent()); // a day at most

        // No is answered, so Ann's log row must still be there afterwards.
        s.env.prompt().answer(Prompt::Answer::No);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral("Are you sure you want to delete Ann?"));
        QCOMPARE(logRows("Bench press", "Ann"), 1);
    }

    // Deleting the current trainee in the Browser view leaves nothing of them
    // current or chosen in any view.
    void deletingInTheBrowserViewLeavesNothingOfThem()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        QVERIFY(s.clickNode("Bench press"));
        s.pickView(frmTrainees::BrowserView);
        // Bob has no diary file in this test, so one Yes answers the only question, the
        // confirmation.
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("Bob successfully deleted."));
        QCOMPARE(s.main->currentTrainee(), QString());
        // A second Delete must now be refused as if no trainee had ever been chosen.
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("You need to select a trainee"));

        s.pickView(frmTrainees::LogView);
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("(none)"));
        // The Log view shows the logo and not the panel, and the panel holds neither trainee nor
        // exercise.
        QVERIFY(s.control("fraLogo")->isVisible());
        QVERIFY(!s.panel()->isVisible());
        QCOMPARE(s.panel()->trainee(), QString());
        QCOMPARE(s.panel()->exercise(), QString());
        RoutineTreeView* tree = s.main->routineTree();
        QCOMPARE(tree->topLevelItemCount(), 7);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
        QVERIFY(!tree->currentItem() || !tree->currentItem()->parent()); // a day at most
    }

    // A right click on the tree asks for help only: no node is chosen and
    // nothing is loaded into the panel.
    void rightClickOnTheTreeChoosesNothing()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        // A right click on Push-up must bring up the help menu, which is then hidden so the test
        // can go on.
        QVERIFY(s.clickNode("Push-up", Qt::RightButton));
        QTRY_VERIFY(WhatsThisMenu()->isVisible());
        WhatsThisMenu()->hide();
        QTreeWidgetItem* current = s.main->routineTree()->currentItem();
        QVERIFY2(!current || current->text(0) != QLatin1String("Push-up"),
                 qPrintable(current->text(0)));
        QVERIFY(!s.panel()->isEnabled());
        QCOMPARE(s.panel()->exercise(), QString());

        // A left click loads Push-up. A later right click on Bench press must leave both the
        // current node and the loaded exercise unchanged.
        QVERIFY(s.clickNode("Push-up"));
        QCOMPARE(s.panel()->exercise(), QStringLiteral("Push-up"));
        QVERIFY(s.clickNode("Bench press", Qt::RightButton));
        QTRY_VERIFY(WhatsThisMenu()->isVisible());
        WhatsThisMenu()->hide();
        QCOMPARE(s.main->routineTree()->currentItem()->text(0), QStringLiteral("Push-up"));
        QCOMPARE(s.panel()->exercise(), QStringLiteral("Push-up"));
    }

    // Names that once shared a diary file: deleting one trainee leaves the
    // other's diary.
    void deletingKeepsAnotherTraineesDiary_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("kept");
        // In each row, `deleted` is chosen and removed, and `kept` must keep its diary.
        QTest::newRow("slash and underscore") << "a/b"
                                              << "a_b";
        QTest::newRow("backslash and underscore") << "a\\b"
                                                  << "a_b";
        QTest::newRow("leading dot and underscore") << ".Sam"
                                                    << "_Sam";
    }
    void deletingKeepsAnotherTraineesDiary()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, kept);
        // Both names are put straight into the SQL text. The C++ string "a\\b" holds a single
        // backslash.
        Started s({QStringLiteral("INSERT INTO user (LikesToBeCalled) VALUES ('%1')").arg(deleted),
                   QStringLiteral("INSERT INTO user (LikesToBeCalled) VALUES ('%1')").arg(kept)});
        QVERIFY(touch(DiaryFilePath(deleted)));
        QVERIFY(touch(DiaryFilePath(kept)));
        QVERIFY(s.choose(deleted));
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().last().text, deleted + QStringLiteral(" successfully deleted."));
        QVERIFY(!QFile::exists(DiaryFilePath(deleted)));
        QVERIFY(QFile::exists(DiaryFilePath(kept)));
        // QDir::Hidden makes a dot-named file such as a leftover ".Sam" diary show up, so exactly
        // one .rtf file, the kept one's, may remain.
        QCOMPARE(QDir(s.env.dir()).entryList({"*.rtf"}, QDir::Files | QDir::Hidden),
                 QStringList({DiaryFileName(kept)}));
    }

    // A diary that cannot be deleted (here a folder stands in its place) is
    // reported, and the deletion is not announced as a success.
    void aDiaryThatCannotBeDeletedIsReported()
    {
        Started s;
        // mkpath leaves a directory where the diary file would be.
        QVERIFY(QDir().mkpath(DiaryFilePath("Bob")));
        QVERIFY(s.choose("Bob"));
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        // There are three messages: the confirmation, the diary question and the failure report,
        // with no success message.
        QCOMPARE(s.env.prompt().texts().size(), 3);
        QCOMPARE(s.env.prompt().texts().at(1),
                 QStringLiteral("Do you want to delete the diary file? (Bob.rtf)"));
        const Prompt::Message& last = s.env.prompt().last();
        QVERIFY2(last.text.startsWith(QStringLiteral(
                     "Bob was deleted, but the diary file Bob.rtf could not be deleted.")),
                 qPrintable(last.text));
        QCOMPARE(last.icon, Prompt::Icon::Critical);
        QVERIFY(!s.env.prompt().texts().contains(QStringLiteral("Bob successfully deleted.")));
        // The user row is still removed and no trainee remains current, even though the diary
        // could not be.
        QCOMPARE(count("SELECT count(*) FROM user WHERE LikesToBeCalled = 'Bob'"), 0);
        QCOMPARE(s.main->currentTrainee(), QString());
    }

    void deletingWithoutADiaryAsksNoDiaryQuestion()
    {
        Started s;
        QVERIFY(s.choose("Ann"));
        // Ann has no diary file, so one Yes answers the only question and no diary question
        // appears.
        s.env.prompt().answer(Prompt::Answer::Yes);
        s.action("mnuDelete")->trigger();
        QCOMPARE(s.env.prompt().texts(), QStringList({"Are you sure you want to delete Ann?",
                                                      "Ann successfully deleted."}));
    }

    void aNewTraineeBecomesCurrent()
    {
        Started s;
        // The row goes in through the shared database, and TraineeAdded then lets the window
        // refresh and choose it.
        Tables().database().exec(
            "INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Cara', 'Strength A')");
        s.main->TraineeAdded("Cara");
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Cara"));
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("Cara"));
        // Cara follows Strength A, so day 1 shows the Chest program at once.
        QCOMPARE(s.main->routineTree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Chest"));
    }

    // An added name that the refreshed list does not hold leaves the list and
    // the current trainee in agreement: "(none)" and no trainee.
    void anAddedTraineeNotInTheListLeavesNoneCurrent()
    {
        Started s;
        QVERIFY(s.choose("Bob"));
        // "Zed" has no user row, so the refreshed list cannot choose it.
        s.main->TraineeAdded("Zed");
        QCOMPARE(s.trainees()->currentText(), QStringLiteral("(none)"));
        QCOMPARE(s.main->currentTrainee(), QString());
        QCOMPARE(s.main->routineTree()->topLevelItem(0)->childCount(), 0);
    }

    void firstPaintOffersANewTrainee()
    {
        // This environment has no fixture, so the database holds no trainees.
        TestEnv env;
        Startup startup(Started::options());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        // FirstPaint is called directly. The prompt answers No, so no trainee window follows.
        startup.mainWindow()->FirstPaint(); // answered No
        QCOMPARE(env.prompt().texts(),
                 QStringList({"There are no trainees. Do you want to add a trainee now?"}));
        QCOMPARE(env.prompt().last().title, QStringLiteral("Add trainees?"));
        QCOMPARE(env.prompt().last().buttons, Prompt::Buttons::YesNo);

        // A second start with the fixture has trainees, so FirstPaint must ask nothing.
        Started withTrainees;
        withTrainees.main->FirstPaint();
        QVERIFY(withTrainees.env.prompt().asked.isEmpty());
    }

    // A database that cannot be written cannot take a trainee: no offer.
    void firstPaintOffersNothingOnAReadOnlyDatabase()
    {
        TestEnv env;
        Startup::Options options = Started::options();
        // readOnlyDatabase makes the start open the database for reading only.
        options.readOnlyDatabase = true;
        Startup startup(options);
        QCOMPARE(startup.start(), Startup::Result::Ready);
        // The messages at start are recorded, so anything added later can be told apart from them.
        const QStringList atStart = env.prompt().texts(); // the read-only warning
        PaintWatch watch(startup.mainWindow());
        startup.mainWindow()->show();
        // Waits until the window has actually received a Paint event.
        QVERIFY(QTest::qWaitFor([&] { return watch.painted; }));
        // The first paint's offer is asked by a call queued from the paint.
        QCoreApplication::sendPostedEvents();
        // After the queued calls have run, a direct FirstPaint call must still add no message.
        startup.mainWindow()->FirstPaint();
        QCOMPARE(env.prompt().texts(), atStart);
    }

    void sportSiteMenusFollowTheSettings()
    {
        Started s;
        // mnuSite0 and mnuSite9 start with the texts expected here.
        QCOMPARE(s.action("mnuSite0")->text(), QStringLiteral("NFL"));
        QCOMPARE(s.action("mnuSite9")->text(), QStringLiteral("NBC Sports"));
        // Settings keys count from 1 while actions count from 0, so clearing SportSite3 empties
        // mnuSite2. The emptied action stays visible.
        ChangeSetting(s.main, "SportSite3", "");
        s.main->SetupSportSiteMenus();
        QCOMPARE(s.action("mnuSite2")->text(), QString());
        QVERIFY(s.action("mnuSite2")->isVisible());
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
