// Personal best: the heaviest weight per exercise with its date and note, the
// tie rule, the best estimated maximum, and columns that sort by value.
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/measurements/PersonalBest.h"
#include "ui/measurements/frmPersonalBest.h"

#include <QAction>
#include <QListView>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace PersonalBest;

namespace {

// Base date for the test rows: a row's day is an offset from it, so day 1 prints as 2026-06-02.
const QDate kDay(2026, 6, 1);

// Reps default to 5 and the note to empty, giving rows like row("Bench", 1, 155) for 155 × 5 on
// 2026-06-02.
WeightedLogRow row(const QString& exercise, int day, double weight, double reps = 5,
                   const QString& note = {})
{
    return {exercise, kDay.addDays(day), weight, reps, note};
}

// "exercise weight date note estimate" per entry, the estimate to a tenth.
QStringList describe(const QList<Entry>& entries)
{
    QStringList lines;
    for (const Entry& e : entries)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(e.exercise, WeightText(e.weight), e.date.toString(Qt::ISODate), e.note,
                          e.bestEstimate ? EstimateText(*e.bestEstimate) : QStringLiteral("-"));
    return lines;
}

// Sets is always 3; an empty note is stored as NULL, and passing QVariant() for reps and weight
// makes a cardio row with NULL columns.
void addLog(const QString& trainee, const QDate& date, const QString& exercise, QVariant reps,
            QVariant weight, const QString& note = {})
{
    Tables().database().exec(
        "INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, "
        "Sets, Reps, Weight, Description) VALUES (?, ?, ?, 3, ?, ?, ?)",
        {trainee, date, exercise, reps, weight, note.isEmpty() ? QVariant() : QVariant(note)});
}

// The texts of a column, top to bottom.
QStringList column(const QStandardItemModel* model, int c)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->item(r, c)->text();
    return texts;
}

} // namespace

class tst_personalbest : public QObject
{
    Q_OBJECT

private slots:
    // The expected estimates all fit weight × (1 + reps / 30), for example 155 at 5 reps gives
    // 180.8 and 200 at 3 gives 220.
    void bests_data()
    {
        QTest::addColumn<QList<WeightedLogRow>>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("heaviest of three")
            << QList<WeightedLogRow>{row("Bench", 0, 135, 5, "a"), row("Bench", 1, 155, 5, "b"),
                                     row("Bench", 2, 145, 5, "c")}
            << QStringList{"Bench 155 2026-06-02 b 180.8"};
        // The best keeps the date and note of the set that held the top weight, here the first row
        // on 2026-06-01.
        QTest::newRow("heaviest first")
            << QList<WeightedLogRow>{row("Bench", 0, 155, 5, "b"), row("Bench", 1, 135, 5, "a"),
                                     row("Bench", 2, 145, 5, "c")}
            << QStringList{"Bench 155 2026-06-01 b 180.8"};
        // Both rows weigh 200, and the day-5 row wins because it comes first in the list, not
        // because of its date.
        QTest::newRow("a tie keeps the first in table order")
            << QList<WeightedLogRow>{row("Squat", 5, 200, 3, "first"),
                                     row("Squat", 1, 200, 3, "earlier day")}
            << QStringList{"Squat 200 2026-06-06 first 220"};
        // Squat's later 210 replaces its 200 without moving Squat from first place.
        QTest::newRow("exercises in order of first entry")
            << QList<WeightedLogRow>{row("Squat", 0, 200), row("Bench", 1, 100),
                                     row("Squat", 2, 210), row("Curl", 3, 40)}
            << QStringList{"Squat 210 2026-06-03  245", "Bench 100 2026-06-02  116.7",
                           "Curl 40 2026-06-04  46.7"};
        // The best estimate may come from a lighter set than the heaviest.
        QTest::newRow("best estimate")
            << QList<WeightedLogRow>{row("Bench", 0, 100, 1), row("Bench", 1, 90, 10),
                                     row("Bench", 2, 120, 12), row("Bench", 3, 95, 7)}
            << QStringList{"Bench 120 2026-06-03  120"};
        // Neither 30 nor 0 reps is in range, so there is no estimate, yet the 25 set with 0 reps
        // still counts as the best weight.
        QTest::newRow("no set of 1 to 10")
            << QList<WeightedLogRow>{row("Plank", 0, 20, 30), row("Plank", 1, 25, 0)}
            << QStringList{"Plank 25 2026-06-02  -"};
    }

    void bests()
    {
        QFETCH(QList<WeightedLogRow>, rows);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(Bests(rows)), expected);
    }

    // Only the trainee's rows with a weight other than 0 count: cardio rows
    // (no weight) and rows of weight 0 never appear.
    void weightedRowsOnly()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addLog("Bob", kDay, "Bench", 5, 0);
        addLog("Bob", kDay, "Run", QVariant(), QVariant());
        // Ann's heavier 300 must not show up in Bob's bests.
        addLog("Ann", kDay, "Bench", 5, 300);
        addLog("Bob", kDay.addDays(1), "Bench", 5, 150, "Felt strong");
        const QList<WeightedLogRow> rows = WeightedLogRows(Tables().database(), "Bob");
        QCOMPARE(describe(Bests(rows)), QStringList{"Bench 150 2026-06-02 Felt strong 175"});
        Tables().close();
    }

    void noWeightsLogged()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addLog("Bob", kDay, "Run", QVariant(), QVariant());
        {
            // With no weighted rows, building the window prompts once and leaves the model empty.
            frmPersonalBest window("Bob");
            QCOMPARE(env.prompt().texts(), QStringList{"There are no exercises logged for Bob."});
            QCOMPARE(window.model()->rowCount(), 0);
        }
        Tables().close();
    }

    // Header clicks flip the order; weights sort as numbers, dates as dates.
    void columnsSortByValue()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addLog("Bob", QDate(2026, 12, 1), "Bench", 5, 155);
        addLog("Bob", QDate(2027, 2, 3), "Curl", 10, 95, "Slow");
        addLog("Bob", QDate(2026, 9, 15), "Leg press", 8, 1000);
        frmPersonalBest window("Bob");
        QVERIFY(env.prompt().asked.isEmpty());
        QStandardItemModel* model = window.model();
        // The Best column joins exercise, weight and " lb", while the Value column holds the bare
        // number.
        QCOMPARE(column(model, Best),
                 (QStringList{"Bench 155 lb", "Curl 95 lb", "Leg press 1000 lb"}));
        QCOMPARE(column(model, EstimatedMax), (QStringList{"180.8", "126.7", "1266.7"}));
        QCOMPARE(column(model, Description), (QStringList{"", "Slow", ""}));

        // The direction flips on every click, even when the column changes: Value ascending, Value
        // descending, date ascending, estimate descending, estimate ascending; a text sort would
        // have put "1000" before "155".
        window.lvPersonalBest_ColumnClick(Value);
        QCOMPARE(column(model, Value), (QStringList{"95", "155", "1000"}));
        window.lvPersonalBest_ColumnClick(Value);
        QCOMPARE(column(model, Value), (QStringList{"1000", "155", "95"}));
        window.lvPersonalBest_ColumnClick(WorkoutDate);
        QCOMPARE(column(model, Exercise), (QStringList{"Leg press", "Bench", "Curl"}));
        window.lvPersonalBest_ColumnClick(EstimatedMax);
        QCOMPARE(column(model, Exercise), (QStringList{"Leg press", "Bench", "Curl"}));
        window.lvPersonalBest_ColumnClick(EstimatedMax);
        QCOMPARE(column(model, Exercise), (QStringList{"Curl", "Bench", "Leg press"}));
        Tables().close();
    }

    void views()
    {
        TestEnv env;
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        addLog("Bob", kDay, "Bench", 5, 155);
        frmPersonalBest window("Bob");
        auto* views = window.findChild<QStackedWidget*>();
        auto* report = window.findChild<QTreeView*>("lvPersonalBest");
        auto* icons = window.findChild<QListView*>("lvPersonalBestIcons");
        QVERIFY(icons);
        QCOMPARE(views->currentWidget(), report);
        // Collects the data of every checked toolbar action, so each comparison also proves
        // exactly one button is pressed.
        const auto pressed = [&window] {
            QStringList keys;
            for (QAction* a : window.findChildren<QAction*>())
                if (a->isChecked())
                    keys << a->data().toString();
            return keys;
        };
        QCOMPARE(pressed(), QStringList{"List"});
        // "Large" shows the icon page in IconMode; "Small" stays on that page but switches to
        // ListMode.
        window.Toolbar1_ButtonClick("Large");
        QCOMPARE(views->currentWidget(), icons);
        QCOMPARE(icons->viewMode(), QListView::IconMode);
        QCOMPARE(pressed(), QStringList{"Large"});
        window.Toolbar1_ButtonClick("Small");
        QCOMPARE(icons->viewMode(), QListView::ListMode);
        QCOMPARE(pressed(), QStringList{"Small"});
        Tables().close();
    }
};

QTEST_MAIN(tst_personalbest)
#include "tst_personalbest.moc"
