// The routine tree: days, programs and exercises of a trainee's routine, the
// node keys and images, node choices by mouse and keyboard, the expand and
// collapse hints, and an engine error while building.
#include "app/StatusBar.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"
#include "ui/main/RoutineTree.h"
#include "ui/main/RoutineTreeView.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Sentinel texts that resetStatus writes into the status bar before an action, so a test can tell
// whether that action changed the hint or message panel.
const QString kHint = QStringLiteral("(hint before)");
const QString kMessage = QStringLiteral("(message before)");

// Builds one INSERT statement for the table and runs it once per row, handing each row's values to
// the database's exec with it; an empty row list executes nothing.
void insert(const QString& table, const QStringList& fields, const QList<QVariantList>& rows)
{
    // One "?" per field, so the statement has exactly as many placeholders as named columns.
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks << QStringLiteral("?");
    // Table and column names are bracket-quoted, e.g. table "user" with fields LikesToBeCalled and
    // Routine gives "INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?,?)".
    const QString sql = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                            .arg(table, fields.join(QStringLiteral("], [")), marks.join(u','));
    for (const QVariantList& row : rows)
        Tables().database().exec(sql, row);
}

// One line per node, indented by level: its text, its key when it has one and
// its image number.
QStringList outline(const QTreeWidget& tree)
{
    QStringList lines;
    // A std::function is needed because the lambda calls itself for each child, and a plain auto
    // lambda cannot name itself inside its own body.
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                int depth) {
        // Two spaces per level, matching the indentation written in the expected outlines.
        QString line = QString(depth * 2, u' ') + item->text(0);
        const QString key = RoutineTreeView::nodeKey(item);
        // Nodes with an empty key get no key part, which is why exercise lines read like "
        // Bench #6".
        if (!key.isEmpty())
            line += u' ' + key;
        // Example: the first day node gives "Day 1" + " '1'" + " #4", that is "Day 1 '1' #4".
        line += QStringLiteral(" #%1").arg(RoutineTreeView::nodeImage(item));
        lines << line;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

// The outline of a tree whose seven day nodes have no children: for d = 3 the line is "Day 3 '3'
// #4", so each day's key is its number in single quotes and its image is 4.
QStringList emptyDays()
{
    QStringList lines;
    for (int d = 1; d <= 7; ++d)
        lines << QStringLiteral("Day %1 '%1' #4").arg(d);
    return lines;
}

// The node with `key`, or its child with the text `child`.
QTreeWidgetItem* findNode(const RoutineTreeView& tree, const QString& key, const QString& child)
{
    // Null when the tree has no node for the key; with an empty child name the keyed node itself
    // is returned, otherwise the first child whose text matches, or null if none does.
    QTreeWidgetItem* node = tree.node(key);
    if (!node || child.isEmpty())
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->text(0) == child)
            return node->child(i);
    return nullptr;
}

} // namespace

// Each test builds its own RoutineTreeView against one database filled once in initTestCase, and
// reads the outcome from the outline, the signals, the status bar panels and the prompts recorded
// by the test environment.
class tst_RoutineTree : public QObject
{
    Q_OBJECT

private:
    // Supplies the database path, the program directory used for icons and the record of prompts
    // shown.
    std::unique_ptr<TestEnv> m_env;
    // Registered as the status bar, so the hint and message checks below read what the tree wrote.
    std::unique_ptr<StatusBarPanels> m_bar;

    QString hint() const { return m_bar->panelText(StatusBarPanels::Hint); }
    QString message() const { return m_bar->panelText(StatusBarPanels::Message); }
    // Puts both sentinels back; a later comparison against kHint or kMessage then shows the action
    // left that panel alone.
    void resetStatus() { SetStatusText(kMessage, kHint); }

private slots:
    void initTestCase()
    {
        // The environment comes first because the database path comes from it, and the status bar
        // is registered before any tree is built.
        m_env = std::make_unique<TestEnv>();
        m_bar = std::make_unique<StatusBarPanels>();
        RegisterStatusBar(m_bar.get());
        Tables().open(m_env->dbPath(), true, Database::Mode::ReadWrite);

        // The catalogue gives each exercise its muscle group, which the exercise choice reports
        // later (Curl gives arms, Run gives general).
        insert(QStringLiteral("exercises"),
               {QStringLiteral("ExerciseNickName"), QStringLiteral("MuscleGroup")},
               {{QStringLiteral("Bench"), QStringLiteral("chest")},
                {QStringLiteral("Squat"), QStringLiteral("legs")},
                {QStringLiteral("Curl"), QStringLiteral("arms")},
                {QStringLiteral("Run"), QStringLiteral("general")}});
        // Chest's exercises are interleaved with other programs' rows: the tree
        // keeps the order of the program table. Ghost is not in the catalogue.
        insert(QStringLiteral("program"),
               {QStringLiteral("ProgramName"), QStringLiteral("ExerciseNickName")},
               {{QStringLiteral("Chest"), QStringLiteral("Bench")},
                {QStringLiteral("Legs"), QStringLiteral("Squat")},
                {QStringLiteral("Chest"), QStringLiteral("Ghost")},
                {QStringLiteral("Chest"), QStringLiteral("Curl")},
                {QStringLiteral("Cardio"), QStringLiteral("Run")},
                {QStringLiteral("Leg Day 1"), QStringLiteral("Squat")},
                {QStringLiteral("Back"), QStringLiteral("Curl")},
                {QStringLiteral("Daybreak"), QStringLiteral("Run")}});
        // For Split, day 1 lists Chest twice, days 2 and 7 hold only "off" and "repeat", and day 6
        // mixes Legs with Daybreak; Other's single row must stay out of Bob's tree.
        insert(QStringLiteral("routine"),
               {QStringLiteral("Routine"), QStringLiteral("Day"), QStringLiteral("ProgramName")},
               {{QStringLiteral("Other"), 2, QStringLiteral("Back")},
                {QStringLiteral("Split"), 1, QStringLiteral("Chest")},
                {QStringLiteral("Split"), 3, QStringLiteral("Legs")},
                {QStringLiteral("Split"), 1, QStringLiteral("Chest")},
                {QStringLiteral("Split"), 2, QStringLiteral("off")},
                {QStringLiteral("Split"), 3, QStringLiteral("Cardio")},
                {QStringLiteral("Split"), 4, QStringLiteral("Chest")},
                {QStringLiteral("Split"), 4, QStringLiteral("Stretch")}, // no program rows
                {QStringLiteral("Split"), 5, QStringLiteral("Leg Day 1")},
                {QStringLiteral("Split"), 6, QStringLiteral("Legs")},
                {QStringLiteral("Split"), 6, QStringLiteral("Daybreak")},
                {QStringLiteral("Split"), 7, QStringLiteral("repeat")},
                // Rows under "(none)", which names no routine: no trainee sees them.
                {QStringLiteral("(none)"), 1, QStringLiteral("Chest")},
                {QStringLiteral("(none)"), 2, QStringLiteral("off")},
                // Days no week has: far outside the int range, and just
                // outside the week; 0.5 and 7.4 round into it.
                {QStringLiteral("Wild"), 1e30, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), -1e30, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), 9.3e18, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), -2147483649.0, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), 7.5, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), 0.49, QStringLiteral("Legs")},
                {QStringLiteral("Wild"), 0.5, QStringLiteral("Chest")},
                {QStringLiteral("Wild"), 7.4, QStringLiteral("Cardio")}});
        // "bob" comes first in table order: Bob's lookup must not take it.
        insert(QStringLiteral("user"),
               {QStringLiteral("LikesToBeCalled"), QStringLiteral("Routine")},
               {{QStringLiteral("bob"), QStringLiteral("Other")},
                {QStringLiteral("Bob"), QStringLiteral("Split")},
                {QStringLiteral("Nobody"), QStringLiteral("(none)")},
                {QStringLiteral("Ann"), QStringLiteral("Empty")},
                {QStringLiteral("Wild"), QStringLiteral("Wild")}});
    }

    // Tears down in the reverse order of initTestCase: the tables close before the status bar is
    // unregistered and the environment released.
    void cleanupTestCase()
    {
        Tables().close();
        RegisterStatusBar(nullptr);
        m_bar.reset();
        m_env.reset();
    }

    // Bob's user row names Split, and the outline shows only Split's rows: programs in
    // routine-table order within a day, exercises in program-table order, Ghost included though
    // the catalogue lacks it, and nothing for "off" or "repeat".
    void buildsTheRoutine()
    {
        RoutineTreeView tree;
        // The return value is the routine read from the trainee's user row.
        QCOMPARE(tree.LoadRoutineTree(QStringLiteral("Bob")), QStringLiteral("Split"));
        // Images in the outline are 4 for days, 5 for programs and 6 for exercises; a program's
        // key is its name followed by the quoted day.
        const QStringList expected = {
            QStringLiteral("Day 1 '1' #4"),
            QStringLiteral("  Chest Chest'1' #5"), // listed twice on day 1, shown twice
            QStringLiteral("    Bench #6"),
            QStringLiteral("    Ghost #6"),
            QStringLiteral("    Curl #6"),
            QStringLiteral("  Chest Chest'1'#2 #5"), // the second with a key of its own
            QStringLiteral("    Bench #6"),
            QStringLiteral("    Ghost #6"),
            QStringLiteral("    Curl #6"),
            QStringLiteral("Day 2 '2' #4"), // off
            QStringLiteral("Day 3 '3' #4"),
            QStringLiteral("  Legs Legs'3' #5"),
            QStringLiteral("    Squat #6"),
            QStringLiteral("  Cardio Cardio'3' #5"),
            QStringLiteral("    Run #6"),
            QStringLiteral("Day 4 '4' #4"),
            QStringLiteral("  Chest Chest'4' #5"),
            QStringLiteral("    Bench #6"),
            QStringLiteral("    Ghost #6"),
            QStringLiteral("    Curl #6"),
            QStringLiteral("  Stretch Stretch'4' #5"), // a program without exercises
            QStringLiteral("Day 5 '5' #4"),
            QStringLiteral("  Leg Day 1 Leg Day 1'5' #5"),
            QStringLiteral("    Squat #6"),
            QStringLiteral("Day 6 '6' #4"),
            QStringLiteral("  Legs Legs'6' #5"),
            QStringLiteral("    Squat #6"),
            QStringLiteral("  Daybreak Daybreak'6' #5"),
            QStringLiteral("    Run #6"),
            QStringLiteral("Day 7 '7' #4"), // repeat
        };
        // The second Chest on day 1 keeps the same text, but a "#2" suffix keeps its key distinct
        // from the first.
        QCOMPARE(outline(tree), expected);
        // After a load the message panel reads "trainee: routine" and the hint reads "Ready...".
        QCOMPARE(message(), QStringLiteral("Bob: Split"));
        QCOMPARE(hint(), QStringLiteral("Ready..."));
    }

    // A day that is no day of the week (huge, infinite, NaN) is left out,
    // never rounded into an int it does not fit.
    void dayOfARoutineRow_data()
    {
        // Each row pairs a stored day value with the day expected back, 0 meaning the row is
        // dropped.
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("day");
        const double inf = std::numeric_limits<double>::infinity();
        // clang-format off
        QTest::newRow("1") << 1.0 << 1;
        // As the rows show, 0.5 goes to 1 and 7.49 to 7, while 7.5 and 0.49 fall outside 1 to 7
        // and give 0.
        QTest::newRow("0.5 rounds up") << 0.5 << 1;
        QTest::newRow("7.49") << 7.49 << 7;
        QTest::newRow("7.5 is past the week") << 7.5 << 0;
        QTest::newRow("0.49") << 0.49 << 0;
        QTest::newRow("-3") << -3.0 << 0;
        QTest::newRow("1e30") << 1e30 << 0;
        QTest::newRow("-1e30") << -1e30 << 0;
        // 2147483648 is one past the largest 32-bit int and -2147483649 one below the smallest.
        QTest::newRow("just past the int range") << 2147483648.0 << 0;
        QTest::newRow("just below the int range") << -2147483649.0 << 0;
        QTest::newRow("infinity") << inf << 0;
        QTest::newRow("minus infinity") << -inf << 0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
        // clang-format on
    }
    void dayOfARoutineRow()
    {
        QFETCH(double, stored);
        QFETCH(int, day);
        QCOMPARE(RoutineDay(stored), day);
    }

    // Of Wild's rows only 0.5 (Chest, day 1) and 7.4 (Cardio, day 7) fall inside the week; the
    // other six are dropped without any prompt.
    void daysOutsideTheWeekAreLeftOut()
    {
        RoutineTreeView tree;
        QCOMPARE(tree.LoadRoutineTree(QStringLiteral("Wild")), QStringLiteral("Wild"));
        QStringList expected = emptyDays();
        expected.insert(1, QStringLiteral("  Chest Chest'1' #5"));
        expected.insert(2, QStringLiteral("    Bench #6"));
        expected.insert(3, QStringLiteral("    Ghost #6"));
        expected.insert(4, QStringLiteral("    Curl #6"));
        // Appending puts Cardio after "Day 7", the last line, making it Day 7's child; its key
        // ends in '7' because 7.4 rounds to 7.
        expected.append(QStringLiteral("  Cardio Cardio'7' #5"));
        expected.append(QStringLiteral("    Run #6"));
        QCOMPARE(outline(tree), expected);
        // Days outside the week are not treated as an error, so no message box is recorded.
        QVERIFY(m_env->prompt().asked.isEmpty());
    }

    // Three ways to end up with seven empty days: a routine named "(none)", a routine with no
    // rows, and a trainee with no user row at all, for whom the routine comes back empty.
    void traineesWithoutProgramsGetSevenEmptyDays_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("routine");
        // clang-format off
        QTest::newRow("routine (none)") << "Nobody" << "(none)";
        QTest::newRow("routine without rows") << "Ann" << "Empty";
        QTest::newRow("no user row") << "Zed" << "";
        // clang-format on
    }
    void traineesWithoutProgramsGetSevenEmptyDays()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, routine);
        RoutineTreeView tree;
        // Loading Bob first fills the tree, so the second load must clear those nodes before
        // building.
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        // The previous trainee's nodes go.
        QCOMPARE(tree.LoadRoutineTree(trainee), routine);
        QCOMPARE(outline(tree), emptyDays());
        // The message is written even for an empty routine, e.g. "Zed: ".
        QCOMPARE(message(), trainee + QStringLiteral(": ") + routine);
        QCOMPARE(hint(), QStringLiteral("Ready..."));
    }

    // Renaming the routine table makes the load fail inside the database engine.
    void engineErrorKeepsTheSevenDays()
    {
        RoutineTreeView tree;
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        Database& db = Tables().database();
        db.exec(QStringLiteral("ALTER TABLE [routine] RENAME TO [routineAway]"));
        const QString routine = tree.LoadRoutineTree(QStringLiteral("Bob"));
        // The table is renamed back before any check, because a failing QCOMPARE returns from the
        // test at once and would otherwise leave the table missing for later tests.
        db.exec(QStringLiteral("ALTER TABLE [routineAway] RENAME TO [routine]"));

        // On failure the load returns an empty routine but still leaves the seven empty days.
        QCOMPARE(routine, QString());
        QCOMPARE(outline(tree), emptyDays());
        QCOMPARE(m_env->prompt().asked.size(), 1);
        const Prompt::Message& shown = m_env->prompt().last();
        QVERIFY2(
            shown.text.startsWith(QStringLiteral("An error occurred loading the routine.\n\n")),
            qPrintable(shown.text));
        // The shown text goes on past the fixed lead-in and its blank line.
        QVERIFY(shown.text.size() >
                QStringLiteral("An error occurred loading the routine.\n\n").size());
        QCOMPARE(shown.icon, Prompt::Icon::Critical);
        QCOMPARE(hint(), QStringLiteral("Ready..."));
        // Clears the recorded prompt so it does not carry over into tests that run later.
        m_env->prompt().asked.clear();
    }

    // "chosen" encodes which signal fired: "day" for daySelected, "none" for nonExerciseSelected,
    // or "exercise name|program|group" built from exerciseSelected's three arguments.
    void clickingANode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("hintAfter");
        const QString dayHint = QStringLiteral("Click on a program to view exercises.");
        // clang-format off
        QTest::newRow("day") << "'3'" << "" << "day" << dayHint;
        QTest::newRow("empty day") << "'2'" << "" << "day" << dayHint;
        QTest::newRow("program") << "Chest'1'" << "" << "none" << kHint;
        // The test expects "Leg Day 1" to count as a day when clicked, but "Daybreak" not; an
        // exercise under "Leg Day 1" is still reported with that program's name.
        QTest::newRow("program named like a day") << "Leg Day 1'5'" << "" << "day" << dayHint;
        QTest::newRow("program with Day but no blank") << "Daybreak'6'" << "" << "none" << kHint;
        // An exercise absent from the catalogue is reported as a non-exercise choice, not as an
        // exercise.
        QTest::newRow("exercise missing from the catalogue") << "Chest'1'" << "Ghost" << "none" << kHint;
        QTest::newRow("exercise") << "Chest'4'" << "Curl" << "exercise Curl|Chest|arms" << kHint;
        QTest::newRow("cardio exercise") << "Cardio'3'" << "Run" << "exercise Run|Cardio|general" << kHint;
        QTest::newRow("exercise under a day-like program")
            << "Leg Day 1'5'" << "Squat" << "exercise Squat|Leg Day 1|legs" << kHint;
        // clang-format on
    }
    // All nodes are expanded and the window shown and exposed, so every node has an on-screen
    // rectangle to click.
    void clickingANode()
    {
        QFETCH(QString, key);
        QFETCH(QString, child);
        QFETCH(QString, chosen);
        QFETCH(QString, hintAfter);
        RoutineTreeView tree;
        tree.resize(300, 800);
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        tree.ExpandAll();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Spies attach after the load, so only the click's signals are counted.
        QSignalSpy days(&tree, &RoutineTreeView::daySelected);
        QSignalSpy others(&tree, &RoutineTreeView::nonExerciseSelected);
        QSignalSpy exercises(&tree, &RoutineTreeView::exerciseSelected);
        resetStatus();

        QTreeWidgetItem* node = findNode(tree, key, child);
        QVERIFY(node);
        // Scrolling first keeps the node inside the viewport, so the click at its rectangle's
        // centre lands on it.
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());

        // Exactly one of the three signals fires per click.
        QCOMPARE(days.count() + others.count() + exercises.count(), 1);
        QString got = days.count() ? QStringLiteral("day") : QStringLiteral("none");
        if (exercises.count()) {
            const QList<QVariant> args = exercises.first();
            got = QStringLiteral("exercise %1|%2|%3")
                      .arg(args[0].toString(), args[1].toString(), args[2].toString());
        }
        QCOMPARE(got, chosen);
        QCOMPARE(hint(), hintAfter);
        // A click never touches the message panel.
        QCOMPARE(message(), kMessage);
    }

    // A second click on the node already chosen emits again, and moving the current node with the
    // Down key also emits for the node reached.
    void clickingAgainAndTheArrowKeysChooseToo()
    {
        RoutineTreeView tree;
        tree.resize(300, 800);
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        tree.ExpandAll();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy others(&tree, &RoutineTreeView::nonExerciseSelected);
        QSignalSpy exercises(&tree, &RoutineTreeView::exerciseSelected);

        QTreeWidgetItem* bench =
            findNode(tree, QStringLiteral("Chest'1'"), QStringLiteral("Bench"));
        const QPoint at = tree.visualItemRect(bench).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(exercises.count(), 2);

        // After the clicks Bench is current, so Down reaches Ghost, reported as a non-exercise,
        // and the next Down reaches Curl.
        QTest::keyClick(&tree, Qt::Key_Down); // Ghost
        QCOMPARE(others.count(), 1);
        QTest::keyClick(&tree, Qt::Key_Down); // Curl
        QCOMPARE(exercises.count(), 3);
        QCOMPARE(exercises.last().at(0).toString(), QStringLiteral("Curl"));
    }

    // Expanding sets the hint for the level below; collapsing sets the hint for the node's own
    // level, compared exactly as written here.
    void expandAndCollapseHints_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expandHint");
        QTest::addColumn<QString>("collapseHint");
        // clang-format off
        QTest::newRow("day")
            << "'1'" << "Click on a program to view exercises." << "Click on a day to view programs.";
        QTest::newRow("program")
            << "Chest'1'" << "Click on an exercise to log values." << "Click on a program to view exercises";
        // Unlike a click, expanding or collapsing "Leg Day 1" gives the program hints.
        QTest::newRow("program named like a day")
            << "Leg Day 1'5'" << "Click on an exercise to log values." << "Click on a program to view exercises";
        // clang-format on
    }
    void expandAndCollapseHints()
    {
        QFETCH(QString, key);
        QFETCH(QString, expandHint);
        QFETCH(QString, collapseHint);
        RoutineTreeView tree;
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        QTreeWidgetItem* node = tree.node(key);
        QVERIFY(node);
        // The parent is expanded first so the node is visible, and it is made current so the arrow
        // keys act on it.
        if (node->parent())
            node->parent()->setExpanded(true);
        tree.setCurrentItem(node);

        resetStatus();
        // In a Qt tree view Right expands the current item and Left collapses it.
        QTest::keyClick(&tree, Qt::Key_Right);
        QVERIFY(node->isExpanded());
        QCOMPARE(hint(), expandHint);
        QCOMPARE(message(), kMessage);

        resetStatus();
        QTest::keyClick(&tree, Qt::Key_Left);
        QVERIFY(!node->isExpanded());
        QCOMPARE(hint(), collapseHint);
        QCOMPARE(message(), kMessage);
    }

    // ExpandAll and CollapseAll must reach days and programs alike, and neither writes a hint.
    void expandAllAndCollapseAllReachEveryLevel()
    {
        RoutineTreeView tree;
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        resetStatus();
        // Collects every item that has children, collapsed or not, since the iterator walks the
        // whole tree.
        auto parents = [&tree] {
            QList<QTreeWidgetItem*> nodes;
            for (QTreeWidgetItemIterator it(&tree); *it; ++it)
                if ((*it)->childCount())
                    nodes << *it;
            return nodes;
        };
        tree.ExpandAll();
        for (QTreeWidgetItem* node : parents())
            QVERIFY2(node->isExpanded(), qPrintable(node->text(0)));
        tree.CollapseAll();
        for (QTreeWidgetItem* node : parents())
            QVERIFY2(!node->isExpanded(), qPrintable(node->text(0)));
        QCOMPARE(hint(), kHint);
    }

    // Only icons/day.svg is written into the program directory, so the program and exercise icons
    // must stay null.
    void iconsComeFromTheProgramDirectory()
    {
        // Only the day picture has been drawn: the others are missing, quietly.
        QVERIFY(QDir(m_env->dir()).mkpath(QStringLiteral("icons")));
        QFile day(QDir(m_env->dir()).filePath(QStringLiteral("icons/day.svg")));
        QVERIFY(day.open(QIODevice::WriteOnly));
        day.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                  "<rect width='16' height='16' fill='navy'/></svg>");
        day.close();
        // From here any warning fails the test, so a missing icon file must not log one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        RoutineTreeView tree;
        tree.LoadRoutineTree(QStringLiteral("Bob"));
        QVERIFY(!tree.node(QStringLiteral("'1'"))->icon(0).isNull());
        QTreeWidgetItem* chest = tree.node(QStringLiteral("Chest'1'"));
        QVERIFY(chest->icon(0).isNull());
        QVERIFY(chest->child(0)->icon(0).isNull());
        // The file is removed so it does not outlive this test.
        QVERIFY(QFile::remove(day.fileName()));
    }
};

// Runs the private slots in declaration order; the moc include is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_MAIN(tst_RoutineTree)
#include "tst_routinetree.moc"
