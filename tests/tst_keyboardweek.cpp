// A week of training entered with the keyboard alone: a trainee added through
// the new trainee wizard, then strength and cardio entries logged for several
// days back from the routine tree, each read back from the log.
#include "app/Clock.h"
#include "app/Startup.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/RoutineTreeView.h"
#include "ui/main/frmTrainees.h"
#include "ui/trainees/frmNewUserWiz.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Keys go to the active window, as from the keyboard: shortcuts and access
// keys are matched before the focused control sees the key.
QWindow* keyWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window ? window->windowHandle() : nullptr;
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyWindow(), k, modifiers);
}

void typeText(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Presses Tab until the control named `name` has the focus; false when it is
// not met within `limit` presses.
bool tabTo(const QString& name, int limit = 30)
{
    QStringList visited;
    for (int i = 0; i < limit && FocusName() != name; ++i) {
        key(Qt::Key_Tab);
        visited << FocusName();
    }
    if (FocusName() != name)
        qWarning() << "Tab visited" << visited;
    return FocusName() == name;
}

// One entry as typed, and as it must be stored.
struct Entry
{
    int daysBack = 0;
    bool cardio = false;
    QString sets, reps, weight;     // strength
    QString time, distance, course; // cardio
    QString exercise;               // the exercise chosen in the tree
};

bool onPage(const frmNewUserWiz& wizard, int page, QString& trace)
{
    if (QTest::qWaitFor([&] { return wizard.currentPage() == page; }, 2000))
        return true;
    trace += QStringLiteral("| on page %1, not %2").arg(wizard.currentPage()).arg(page);
    return false;
}

// Adds Kim, 44, general conditioning, by keys; `trace` notes where the focus
// was on each page.
bool driveWizard(frmNewUserWiz& wizard, QString& trace)
{
    if (!QTest::qWaitForWindowActive(&wizard)) {
        trace = QStringLiteral("the wizard is not active");
        return false;
    }
    key(Qt::Key_N, Qt::AltModifier); // the welcome page
    if (!onPage(wizard, 2, trace))
        return false;
    if (!QTest::qWaitFor([] { return FocusName() == QLatin1String("txtNewName"); }, 2000)) {
        trace += QStringLiteral("| the name box has no focus: ") + FocusName();
        return false;
    }
    typeText("Kim");
    key(Qt::Key_Return);
    if (!onPage(wizard, 3, trace))
        return false;
    if (!QTest::qWaitFor([] { return FocusName() == QLatin1String("txtYearsOld"); }, 2000)) {
        trace += QStringLiteral("| the age box has no focus: ") + FocusName();
        return false;
    }
    typeText("44");
    key(Qt::Key_Return);
    if (!onPage(wizard, 4, trace))
        return false;
    // Type of workout: general conditioning, by its access key.
    key(Qt::Key_G, Qt::AltModifier);
    key(Qt::Key_N, Qt::AltModifier);
    // Place, sport and level keep their first choices.
    for (int page = 5; page <= 8; ++page) {
        if (!onPage(wizard, page, trace))
            return false;
        trace += FocusName() + ' ';
        if (page < 8)
            key(Qt::Key_N, Qt::AltModifier);
    }
    // Finish has the focus on the last page: Enter finishes.
    if (FocusName() != QLatin1String("cmdWizard4")) {
        trace += QStringLiteral("| Finish has no focus");
        return false;
    }
    key(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !wizard.isVisible(); }, 2000);
}

} // namespace

class tst_keyboardweek : public QObject
{
    Q_OBJECT

private slots:
    void aTraineeAndAWeekOfEntriesByKeys()
    {
        TestEnv env; // the shipped database: no trainees
        Clock::setToday(QDate(2026, 12, 13));
        Startup::Options options;
        options.showMainWindow = false;
        Startup startup(options);
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));

        // F2 opens the new trainee wizard; it runs modally, so its keys are
        // typed from inside its own event loop.
        bool wizardDone = false;
        QString wizardTrace;
        QTimer::singleShot(0, this, [&] {
            auto* wizard = qobject_cast<frmNewUserWiz*>(QApplication::activeModalWidget());
            if (!wizard) {
                wizardTrace = QStringLiteral("F2 opened no wizard");
                return;
            }
            wizardDone = driveWizard(*wizard, wizardTrace);
            if (!wizardDone)
                wizard->close(); // the test has failed: let it report
        });
        key(Qt::Key_F2);
        QVERIFY2(wizardDone, qPrintable(wizardTrace));
        QVERIFY2(env.prompt().texts().size() >= 1, "no routine message");
        QCOMPARE(main->currentTrainee(), QStringLiteral("Kim"));
        // The offscreen platform has no window manager to give the main window
        // back its activation when the wizard closes; a desktop does.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));

        // To the routine tree by Tab.
        RoutineTreeView* tree = main->routineTree();
        ExerciseLogPanel* panel = main->logPanel();
        QVERIFY2(tabTo(tree->objectName()), qPrintable(FocusName()));

        QList<Entry> entries = {
            {1, false, "3", "10", "45", {}, {}, {}, {}}, {1, true, {}, {}, {}, "30", "3", {}, {}},
            {3, false, "4", "8", "50", {}, {}, {}, {}},  {3, true, {}, {}, {}, "25", "2", {}, {}},
            {5, false, "2", "12", "20", {}, {}, {}, {}}, {6, true, {}, {}, {}, "40", "5", {}, {}},
        };
        for (Entry& e : entries) {
            // In the tree: Right opens a node, Down moves on; the node that
            // becomes current is loaded into the panel.
            QVERIFY2(tabTo(tree->objectName()), qPrintable(FocusName()));
            auto* sets = panel->findChild<QLineEdit*>("txtSets");
            auto* time = panel->findChild<QLineEdit*>("txtTime");
            QVERIFY(time);
            const auto wanted = [&] {
                QTreeWidgetItem* node = tree->currentItem();
                if (!node || node->childCount() > 0 || !node->parent() ||
                    !node->parent()->parent() || !panel->isEnabled())
                    return false;
                return (e.cardio ? time : sets)->isEnabled();
            };
            bool found = false;
            for (int step = 0; step < 400 && !found; ++step) {
                QTreeWidgetItem* node = tree->currentItem();
                if (node && node->childCount() > 0 && !node->isExpanded())
                    key(Qt::Key_Right);
                else if (node && tree->itemBelow(node) == nullptr)
                    key(Qt::Key_Home); // past the last node: from the top again
                else
                    key(Qt::Key_Down);
                found = wanted();
            }
            QVERIFY2(found,
                     e.cardio ? "no cardio exercise in the routine" : "no strength exercise");
            e.exercise = panel->exercise();

            // To the panel: the date list first.
            QVERIFY2(tabTo("cboDate"), qPrintable(FocusName()));
            auto* date = panel->findChild<QComboBox*>("cboDate");
            QVERIFY(date);
            while (date->currentIndex() < e.daysBack)
                key(Qt::Key_Down);
            while (date->currentIndex() > e.daysBack)
                key(Qt::Key_Up);
            QCOMPARE(Clock::today().addDays(-e.daysBack).toString("yyyy-MM-dd"),
                     Clock::today().addDays(-date->currentIndex()).toString("yyyy-MM-dd"));

            if (e.cardio) {
                QVERIFY2(tabTo("txtTime"), qPrintable(FocusName()));
                key(Qt::Key_A, Qt::ControlModifier);
                typeText(e.time);
                key(Qt::Key_Tab);
                QCOMPARE(FocusName(), QStringLiteral("txtDistance"));
                key(Qt::Key_A, Qt::ControlModifier);
                typeText(e.distance);
                key(Qt::Key_Tab);
                QCOMPARE(FocusName(), QStringLiteral("cboCourse"));
                // The course list: the first course below the one shown.
                auto* course = panel->findChild<QComboBox*>("cboCourse");
                QVERIFY(course);
                key(Qt::Key_Down);
                e.course = course->currentText();
                QVERIFY(!e.course.isEmpty());
                key(Qt::Key_Return);
            } else {
                QVERIFY2(tabTo("txtSets"), qPrintable(FocusName()));
                for (const QString& value : {e.sets, e.reps}) {
                    key(Qt::Key_A, Qt::ControlModifier);
                    typeText(value);
                    key(Qt::Key_Tab);
                }
                QCOMPARE(FocusName(), QStringLiteral("txtWeight"));
                key(Qt::Key_A, Qt::ControlModifier);
                typeText(e.weight);
                key(Qt::Key_Return);
            }
            QVERIFY2(!panel->saveButton()->isEnabled(),
                     qPrintable(env.prompt().texts().join(" | ")));
        }

        // Every entry is in its own row, each value in its own field.
        RecordSet& rows = Cursor("setsAndReps");
        rows.requery();
        QList<QStringList> stored;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.text("LikesToBeCalled") != QLatin1String("Kim"))
                continue;
            const auto field = [&rows](const char* name) {
                return rows.isNull(name) ? QString() : rows.value(name).toString();
            };
            stored << QStringList{rows.value("Date").toDate().toString("yyyy-MM-dd"),
                                  field("ExerciseNickName"),
                                  field("Sets"),
                                  field("Reps"),
                                  field("Weight"),
                                  field("Time"),
                                  field("Distance"),
                                  field("Course")};
        }
        QList<QStringList> expected;
        for (const Entry& e : entries) {
            const QString day = Clock::today().addDays(-e.daysBack).toString("yyyy-MM-dd");
            if (e.cardio)
                expected << QStringList{day, e.exercise, {}, {}, {}, e.time, e.distance, e.course};
            else
                expected << QStringList{day, e.exercise, e.sets, e.reps, e.weight, {}, {}, {}};
        }
        QCOMPARE(stored, expected);
        Clock::setToday(QDate());
    }
};

QTEST_MAIN(tst_keyboardweek)
#include "tst_keyboardweek.moc"
