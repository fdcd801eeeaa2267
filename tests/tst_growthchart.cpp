// The growth chart: the points and titles of the measurement and lift charts,
// the estimated maximum, the failure cases, and printing to one PDF page.
#include "app/Clock.h"
#include "app/Settings.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/PdfPrintSink.h"
#include "support/TestEnv.h"
#include "ui/measurements/GrowthChart.h"
#include "ui/measurements/frmGrowthChart.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

using namespace GrowthChart;

namespace {

// A recording whose every measurement is `value`.
GrowthRow recording(const QDate& date, std::optional<double> value)
{
    GrowthRow row;
    row.date = date;
    // Nine values, the same count addGrowth writes after the trainee and date. Every measurement
    // item therefore reads `value` from a recording.
    for (int i = 0; i < 9; ++i)
        row.values << value;
    return row;
}

WeightedLogRow lift(const QString& exercise, const QDate& date, double weight,
                    std::optional<double> reps)
{
    // The trailing field is left as an empty QString.
    return {exercise, date, weight, reps, QString()};
}

QList<double> values(const Chart& chart)
{
    QList<double> list;
    for (const Point& p : chart.points)
        list << p.value;
    return list;
}

QStringList labels(const Chart& chart)
{
    QStringList list;
    for (const Point& p : chart.points)
        list << p.label;
    return list;
}

QString shortDate(const QDate& date)
{
    // Uses the default locale, as the expected bottom titles do, so these checks hold on any
    // machine's locale.
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Compares with a tolerance of 1e-9 because estimates such as 185 × 31 / 30 have no exact binary
// value.
bool fuzzyEqual(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    return true;
}

void addGrowth(const QString& trainee, const QDate& date, double value)
{
    QVariantList row{trainee, date};
    for (int i = 0; i < 9; ++i)
        row << value;
    row << QVariant();
    // Twelve placeholders: trainee, date, the nine measurements and a trailing Null.
    Tables().database().exec("INSERT INTO growth VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
}

void addLog(const QString& trainee, const QDate& date, const QString& exercise, double reps,
            double weight)
{
    // Sets is always 1 here; only reps and weight vary between the logged rows.
    Tables().database().exec("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, "
                             "Sets, Reps, Weight) VALUES (?, ?, ?, 1, ?, ?)",
                             {trainee, date, exercise, reps, weight});
}

// Holds the temporary environment for a window test. It pins "today" to 2026-12-13 and opens the
// test database read-write so addGrowth and addLog can insert. The destructor closes the tables
// and sets the pinned date back to an invalid QDate.
struct Fixture
{
    TestEnv env;
    Fixture()
    {
        Clock::setToday(QDate(2026, 12, 13));
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
    }
    ~Fixture()
    {
        Tables().close();
        Clock::setToday(QDate());
    }
};

} // namespace

class tst_growthchart : public QObject
{
    Q_OBJECT

private slots:
    // Every recording that has the measurement is a point, the newest one
    // included; two are enough.
    void measurementPoints_data()
    {
        QTest::addColumn<QList<GrowthRow>>("rows");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<QStringList>("expectedLabels");
        const QDate d(2026, 3, 5);
        // A single recording draws nothing: the chart is not ok and has no points.
        QTest::newRow("one recording")
            << QList<GrowthRow>{recording(d, 80)} << QList<double>{} << QStringList{};
        // Labels are month/day without leading zeros. 30 days after 5 March is 4 April, so "4/4".
        QTest::newRow("two recordings")
            << QList<GrowthRow>{recording(d, 80), recording(d.addDays(30), 81.25)}
            << QList<double>{80, 81.25} << QStringList{"3/5", "4/4"};
        QTest::newRow("three recordings, the newest shows")
            << QList<GrowthRow>{recording(d, 80), recording(d.addDays(7), 79),
                                recording(d.addMonths(9), 77.5)}
            << QList<double>{80, 79, 77.5} << QStringList{"3/5", "3/12", "12/5"};
        // Recordings of 0 or Null are dropped before counting. The 78 on 8 March becomes the
        // second point.
        QTest::newRow("0 and Null are not measured")
            << QList<GrowthRow>{recording(d, 80), recording(d.addDays(1), 0),
                                recording(d.addDays(2), std::nullopt), recording(d.addDays(3), 78)}
            << QList<double>{80, 78} << QStringList{"3/5", "3/8"};
        // Two zeros leave one measured recording, which is too few, so again no points at all.
        QTest::newRow("only one measured")
            << QList<GrowthRow>{recording(d, 0), recording(d.addDays(1), 0),
                                recording(d.addDays(2), 78)}
            << QList<double>{} << QStringList{};
    }

    void measurementPoints()
    {
        QFETCH(QList<GrowthRow>, rows);
        QFETCH(QList<double>, expected);
        QFETCH(QStringList, expectedLabels);
        const Chart chart = MeasurementChart(rows, "Waist", Units{});
        // The chart is ok exactly when points are expected. A refused chart is also expected to
        // carry no points.
        QCOMPARE(chart.ok, !expected.isEmpty());
        QCOMPARE(values(chart), expected);
        QCOMPARE(labels(chart), expectedLabels);
        if (chart.ok) {
            QCOMPARE(chart.title, QStringLiteral("Waist chart"));
            // The bottom title dates from the first recording passed in, which in every ok row
            // here is also measured.
            QCOMPARE(chart.bottomTitle, "Measurements from " + shortDate(rows.first().date));
        }
    }

    // The body weight follows the weight unit, the lengths the length unit.
    void measurementUnits_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("usWeights");
        QTest::addColumn<bool>("usMeasures");
        QTest::addColumn<QString>("leftTitle");
        // Units is {US weights, US measures}. Only "Weight" follows the first flag, so it reads
        // (kg) while the inch setting is ignored.
        QTest::newRow("weight, kg and inches") << "Weight" << false << true << "(kg)";
        QTest::newRow("weight, lbs and cm") << "Weight" << true << false << "(lbs)";
        // Lengths follow the second flag only: US weights with metric measures still gives (cm).
        QTest::newRow("waist, lbs and cm") << "Waist" << true << false << "(cm)";
        QTest::newRow("calf, kg and inches") << "Calf" << false << true << "(inches)";
    }

    void measurementUnits()
    {
        QFETCH(QString, item);
        QFETCH(bool, usWeights);
        QFETCH(bool, usMeasures);
        QFETCH(QString, leftTitle);
        const QList<GrowthRow> rows{recording(QDate(2026, 1, 1), 80),
                                    recording(QDate(2026, 2, 1), 81)};
        QCOMPARE(MeasurementChart(rows, item, {usWeights, usMeasures}).leftTitle, leftTitle);
    }

    void estimatedMaximum_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("reps");
        // The estimate is weight × (30 + reps) / 30 for 1 to 10 repetitions. For example, 135 × 38
        // / 30 = 171 and 150 × 40 / 30 = 200.
        QTest::addColumn<double>("expected"); // -1: no estimate
        QTest::newRow("100 x 1") << 100.0 << 1.0 << 100.0 * 31 / 30;
        QTest::newRow("100 x 5") << 100.0 << 5.0 << 100.0 * 35 / 30;
        QTest::newRow("135 x 8") << 135.0 << 8.0 << 171.0;
        QTest::newRow("150 x 10") << 150.0 << 10.0 << 200.0;
        // Eleven repetitions, zero repetitions or a zero weight give no estimate.
        QTest::newRow("150 x 11") << 150.0 << 11.0 << -1.0;
        QTest::newRow("150 x 0") << 150.0 << 0.0 << -1.0;
        QTest::newRow("0 x 5") << 0.0 << 5.0 << -1.0;
    }

    void estimatedMaximum()
    {
        QFETCH(double, weight);
        QFETCH(double, reps);
        QFETCH(double, expected);
        const std::optional<double> estimate = EstimatedMaximum(weight, reps);
        QCOMPARE(estimate.has_value(), expected >= 0);
        if (estimate)
            QVERIFY(std::abs(*estimate - expected) < 1e-9);
    }

    void liftPoints_data()
    {
        QTest::addColumn<QList<WeightedLogRow>>("rows");
        QTest::addColumn<int>("lift");
        QTest::addColumn<QList<double>>("expected");
        const QDate d(2026, 5, 1);
        // The rows are out of date order and include another exercise, a set above 10 repetitions
        // and a set with unknown reps. This checks the chart's filtering and sorting.
        const QList<WeightedLogRow> mixed{
            lift("Bench", d.addDays(7), 200, 1),
            lift("Squat", d, 300, 1),
            lift("Bench", d, 185, 1),
            lift("Bench", d.addDays(3), 150, 10),
            lift("Bench", d.addDays(3), 160, 12),
            lift("Bench", d.addDays(5), 170, std::nullopt),
        };
        const int single = int(Lift::SingleRepetition);
        const int estimated = int(Lift::EstimatedMaximum);
        // Only Bench sets of exactly one repetition count, sorted by date: 185 on the 1st, then
        // 200 on the 8th.
        QTest::newRow("singles in date order") << mixed << single << QList<double>{185, 200};
        QTest::newRow("estimates of sets up to 10")
            << mixed << estimated << QList<double>{185.0 * 31 / 30, 200, 200.0 * 31 / 30};
        QTest::newRow("only sets of several repetitions")
            << QList<WeightedLogRow>{lift("Bench", d, 150, 5), lift("Bench", d, 155, 5)} << single
            << QList<double>{};
        // One qualifying point is too few, as with measurements.
        QTest::newRow("one single")
            << QList<WeightedLogRow>{lift("Bench", d, 150, 5), lift("Bench", d, 185, 1)} << single
            << QList<double>{};
        // The 15-repetition set has no estimate, which leaves only one point.
        QTest::newRow("one estimate")
            << QList<WeightedLogRow>{lift("Bench", d, 150, 15), lift("Bench", d, 185, 1)}
            << estimated << QList<double>{};
    }

    void liftPoints()
    {
        QFETCH(QList<WeightedLogRow>, rows);
        QFETCH(int, lift);
        QFETCH(QList<double>, expected);
        // The date passed in shows only in the bottom title. Units{false, true} means kilograms.
        const Chart chart =
            LiftChart(rows, "Bench", Lift(lift), Units{false, true}, QDate(2025, 1, 2));
        QCOMPARE(chart.ok, !expected.isEmpty());
        // On failure the message lists the point labels that were drawn.
        QVERIFY2(fuzzyEqual(values(chart), expected), qPrintable(labels(chart).join(',')));
        if (chart.ok) {
            QCOMPARE(chart.leftTitle, QStringLiteral("(kg)"));
            QCOMPARE(chart.title, Lift(lift) == Lift::SingleRepetition
                                      ? QStringLiteral("Weight for Bench")
                                      : QStringLiteral("Estimated maximum for Bench"));
            QCOMPARE(chart.bottomTitle, "Values from " + shortDate(QDate(2025, 1, 2)));
        }
    }

    void textsAndLabels()
    {
        QCOMPARE(MeasurementCaption("Waist"),
                 QStringLiteral("The points on the chart represent personal waist measurements."));
        QCOMPARE(PrintTitle("Upper arm", "Bob"), QStringLiteral("Upper arm chart for Bob"));
        QCOMPARE(PointLabel(QDate(2026, 11, 30)), QStringLiteral("11/30"));
        // Sorted alphabetically, the measurement names start with "Calf". The window's first item
        // is expected to be "Calf" too.
        QStringList sorted = MeasurementNames();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.first(), QStringLiteral("Calf"));
        // Exercise names are de-duplicated and sorted without regard to case: "bench" comes before
        // "Curl". A case-sensitive sort would put it last.
        QCOMPARE(WeightedExercises({lift("Squat", {}, 1, 1), lift("bench", {}, 1, 1),
                                    lift("Squat", {}, 2, 1), lift("Curl", {}, 1, 1)}),
                 (QStringList{"bench", "Curl", "Squat"}));
    }

    // The window: the chart of the first item at once, the message and no
    // chart with too few values, the lift list, and a printed page.
    void windowDrawsAndPrints()
    {
        Fixture f;
        // Metric weights and inch lengths, so the calf chart reads (inches) and the weight chart
        // reads (kg).
        Settings().USWeights = "N";
        Settings().USMeasures = "Y";
        addGrowth("Bob", QDate(2026, 10, 1), 80);
        addGrowth("Bob", QDate(2026, 11, 1), 81);
        addGrowth("Bob", QDate(2026, 12, 1), 79.5);
        // A run with no weight must stay out of the lift list, but its date still sets the start
        // of the lift charts' bottom title.
        addLog("Bob", QDate(2026, 9, 1), "Run", 0, 0);
        addLog("Bob", QDate(2026, 10, 1), "Bench press", 1, 200);
        addLog("Bob", QDate(2026, 11, 1), "Bench press", 1, 210);
        addLog("Bob", QDate(2026, 11, 1), "Curl", 8, 60);

        frmGrowthChart window("Bob");
        QCOMPARE(window.windowTitle(), QStringLiteral("Growth chart for Bob"));
        // Opening with enough values raises no message.
        QVERIFY(f.env.prompt().asked.isEmpty());
        auto* list = window.findChild<QListWidget*>("lstItemToChart");
        QVERIFY(list);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Calf"));
        // The first item is drawn as soon as the window opens, with all three recordings.
        QCOMPARE(window.chart().points.size(), 3);
        QChart* chart = window.chartControl();
        QCOMPARE(chart->title(), QStringLiteral("Calf chart"));
        QCOMPARE(static_cast<QLineSeries*>(chart->series().first())->count(), 3);
        QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QStringLiteral("(inches)"));
        // Selecting another item does not redraw by itself. The axis title changes only after
        // Redraw is clicked.
        list->setCurrentItem(list->findItems("Weight", Qt::MatchExactly).first());
        auto* frmRedraw = Child<QPushButton>(window, "frmRedraw");
        QVERIFY(frmRedraw);
        frmRedraw->click();
        QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QStringLiteral("(kg)"));
        QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(),
                 "Measurements from " + shortDate(QDate(2026, 10, 1)));

        // Printed: one page under the chart's title; the caption is put back.
        ScopedPdfPrintSink sink;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.PrintChart());
        // Printing puts the window caption back afterwards.
        QCOMPARE(window.windowTitle(), QStringLiteral("Growth chart for Bob"));
        QCOMPARE(sink->jobs.size(), 1);
        // The print job is titled from the item and the trainee.
        QCOMPARE(sink->jobs[0].title, QStringLiteral("Weight chart for Bob"));
        QCOMPARE(sink->jobs[0].pages, 1);
        // Without a printer the user names a PDF file; ".pdf" is added.
        sink->asks = true;
        // The name has no extension. The check below expects the file with ".pdf" added.
        const QString named = QDir(f.env.dir()).filePath(QStringLiteral("weight"));
        f.env.prompt().answerFile(named);
        QVERIFY(window.PrintChart());
        QCOMPARE(f.env.prompt().asked.last().kind, QStringLiteral("saveFile"));
        QCOMPARE(f.env.prompt().asked.last().message.title, QStringLiteral("Print to a PDF file"));
        QCOMPARE(PdfPageCount(named + QStringLiteral(".pdf")), 1);
        // Cancelled there: nothing printed, nothing said.
        QVERIFY(!window.PrintChart());
        // The cancelled print adds no job, leaving the printed one and the one sent to the named
        // file.
        QCOMPARE(sink->jobs.size(), 2);
        // A job that cannot be written is told in the chart's words.
        sink->asks = false;
        sink->failing = true;
        QVERIFY(!window.PrintChart());
        // A failed job shows exactly one message and still restores the caption.
        QCOMPARE(f.env.prompt().texts(),
                 QStringList{QStringLiteral("An error occurred printing the chart.")});
        QCOMPARE(window.windowTitle(), QStringLiteral("Growth chart for Bob"));
        // The messages are cleared so later checks can expect no prompt.
        f.env.prompt().asked.clear();

        // Lifts: the exercises with a weight; one single-repetition set is too few.
        window.optWhatToChart_Click(1);
        QStringList exercises;
        for (int i = 0; i < list->count(); ++i)
            exercises << list->item(i)->text();
        QCOMPARE(exercises, (QStringList{"Bench press", "Curl"}));
        window.DrawChart();
        QCOMPARE(chart->title(), QStringLiteral("Weight for Bench press"));
        // The bottom title starts from 1 September, the date of the "Run" log, not the first bench
        // press.
        QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(),
                 "Values from " + shortDate(QDate(2026, 9, 1)));
        QVERIFY(f.env.prompt().asked.isEmpty());
        // Row 1 is "Curl". Its only set has 8 repetitions, which gives no single-repetition point.
        list->setCurrentRow(1);
        window.DrawChart();
        QCOMPARE(f.env.prompt().last().text, FailureMessage());
        auto* graGrowth = Child<QChartView>(window, "graGrowth");
        QVERIFY(graGrowth);
        // After a refused chart the chart view is hidden, Print is disabled and PrintChart returns
        // false.
        QVERIFY(!graGrowth->isVisible());
        auto* cmdPrint = Child<QPushButton>(window, "cmdPrint");
        QVERIFY(cmdPrint);
        QVERIFY(!cmdPrint->isEnabled());
        QVERIFY(!window.PrintChart());
    }

    // Print prints the chart that is drawn: choosing another item, mode or
    // kind of lift disables it until Redraw draws the choice.
    void printIsOfTheChartDrawn()
    {
        Fixture f;
        addGrowth("Bob", QDate(2026, 10, 1), 80);
        addGrowth("Bob", QDate(2026, 11, 1), 81);
        addLog("Bob", QDate(2026, 10, 1), "Bench press", 1, 200);
        addLog("Bob", QDate(2026, 11, 1), "Bench press", 1, 210);
        frmGrowthChart window("Bob");
        auto* list = Child<QListWidget>(window, "lstItemToChart");
        auto* cmdPrint = Child<QPushButton>(window, "cmdPrint");
        auto* frmRedraw = Child<QPushButton>(window, "frmRedraw");
        auto* chkEstimated = Child<QCheckBox>(window, "chkEstimated");
        QVERIFY(list && cmdPrint && frmRedraw && chkEstimated);
        ScopedPdfPrintSink sink;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Right after opening, the drawn chart matches the choices, so Print is enabled.
        QVERIFY(cmdPrint->isEnabled());

        list->setCurrentItem(list->findItems("Weight", Qt::MatchExactly).first());
        QVERIFY(!cmdPrint->isEnabled());
        // Print is disabled but PrintChart still prints the chart on screen, "Calf", not the newly
        // selected item.
        QVERIFY(window.PrintChart());
        QCOMPARE(sink->jobs.last().title, QStringLiteral("Calf chart for Bob"));
        frmRedraw->click();
        QVERIFY(cmdPrint->isEnabled());
        QVERIFY(window.PrintChart());
        QCOMPARE(sink->jobs.last().title, QStringLiteral("Weight chart for Bob"));

        // Switching to lifts also disables Print, and the weight chart is still the one printed.
        window.optWhatToChart_Click(1);
        QVERIFY(!cmdPrint->isEnabled());
        QVERIFY(window.PrintChart());
        QCOMPARE(sink->jobs.last().title, QStringLiteral("Weight chart for Bob"));
        frmRedraw->click();
        QVERIFY(cmdPrint->isEnabled());
        // Ticking the estimate box counts as a new choice that has not been drawn yet.
        chkEstimated->setChecked(true);
        QVERIFY(!cmdPrint->isEnabled());
        frmRedraw->click();
        QVERIFY(cmdPrint->isEnabled());
        window.optWhatToChart_Click(0);
        QVERIFY(!cmdPrint->isEnabled());
        // Back on measurements, the lift chart last drawn is printed, and under the exercise's
        // name.
        QVERIFY(window.PrintChart());
        QCOMPARE(sink->jobs.last().title, QStringLiteral("Bench press chart for Bob"));
        // Two single sets make both lift charts drawable, so no message was shown.
        QVERIFY(f.env.prompt().asked.isEmpty());
    }

    void tooFewValues()
    {
        Fixture f;
        addGrowth("Bob", QDate(2026, 10, 1), 80);
        frmGrowthChart window("Bob");
        // With one recording the first chart fails while the window is being built, showing the
        // failure message once.
        QCOMPARE(f.env.prompt().texts(), QStringList{FailureMessage()});
        QVERIFY(!window.chart().ok);
        auto* cmdPrint = Child<QPushButton>(window, "cmdPrint");
        QVERIFY(cmdPrint);
        QVERIFY(!cmdPrint->isEnabled());
        // No weight logged: the lift list stays empty and the chart frame off.
        window.optWhatToChart_Click(1);
        // With no logged weights, switching to lifts reports a reading error instead of the
        // too-few-values message.
        QCOMPARE(f.env.prompt().last().text,
                 QStringLiteral("There was an error reading the values."));
        auto* fraChart = Child<QGroupBox>(window, "fraChart");
        QVERIFY(fraChart);
        QVERIFY(!fraChart->isEnabled());
        window.optWhatToChart_Click(0);
        // Returning to measurements re-enables the chart frame.
        QVERIFY(fraChart->isEnabled());
    }
};

// The window needs widgets, so a full application object is created, unlike the formula test.
QTEST_MAIN(tst_growthchart)
#include "tst_growthchart.moc"
