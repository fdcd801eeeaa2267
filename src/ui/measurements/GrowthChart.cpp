/*
 * Turns stored body measurements and weighted log rows into chart data: points, axis labels and
 * titles, with no widgets involved. MeasurementChart and LiftChart each collect qualifying rows
 * into points. Both clear the points and leave ok false when fewer than two remain. Otherwise they
 * fill in the titles and a label step. The remaining functions build the exercise list and the
 * printed and message texts that go with a chart.
 */
#include "ui/measurements/GrowthChart.h"

#include <QLocale>

#include <algorithm>

namespace GrowthChart {

namespace {

// Long series label every tenth point; short ones every point.
int labelStep(qsizetype points)
{
    // For example, 25 points label points 0, 10 and 20, while 10 points label every one.
    return points > 10 ? 10 : 1;
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString weightUnit(bool usWeights)
{
    return usWeights ? QStringLiteral("(lbs)") : QStringLiteral("(kg)");
}

} // namespace

const QStringList& MeasurementNames()
{
    static const QStringList names = {
        QStringLiteral("Height"), QStringLiteral("Weight"),    QStringLiteral("Chest"),
        QStringLiteral("Waist"),  QStringLiteral("Hips"),      QStringLiteral("Thigh"),
        QStringLiteral("Calf"),   QStringLiteral("Upper arm"), QStringLiteral("Forearm"),
    };
    return names;
}

int MeasurementIndex(const QString& name)
{
    // indexOf gives -1 for a name that is not in the list, and that is what callers test for.
    return static_cast<int>(MeasurementNames().indexOf(name));
}

QString PointLabel(const QDate& date)
{
    // An invalid date yields an empty label rather than "0/0"-style text.
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

Chart MeasurementChart(const QList<GrowthRow>& rows, const QString& item, const Units& units)
{
    Chart chart;
    // A name outside MeasurementNames() returns the default chart: no points and ok false.
    const int field = MeasurementIndex(item);
    if (field < 0)
        return chart;
    for (const GrowthRow& row : rows) {
        // QList::value returns an empty optional when the row has fewer values than `field`, so
        // short rows are skipped just like Null values.
        const std::optional<double> value = row.values.value(field);
        if (!value || *value == 0)
            continue;
        chart.points << Point{*value, row.date, PointLabel(row.date)};
    }
    // A single point cannot form a line, so one leftover point is also dropped; this keeps ok and
    // points in agreement.
    if (chart.points.size() < 2) {
        chart.points.clear();
        return chart;
    }
    chart.ok = true;
    chart.labelEvery = labelStep(chart.points.size());
    chart.title = item + QStringLiteral(" chart");
    // The earliest valid date is taken over all rows, including rows that gave no point for this
    // measurement, so the title can start before the first plotted point.
    QDate first;
    for (const GrowthRow& row : rows)
        if (row.date.isValid() && (!first.isValid() || row.date < first))
            first = row.date;
    chart.bottomTitle = QStringLiteral("Measurements from ") + shortDate(first);
    // Only Weight uses the weight unit; every other measurement is a length in inches or cm.
    if (field == MeasurementIndex(QStringLiteral("Weight")))
        chart.leftTitle = weightUnit(units.usWeights);
    else
        chart.leftTitle = units.usMeasures ? QStringLiteral("(inches)") : QStringLiteral("(cm)");
    return chart;
}

Chart LiftChart(const QList<WeightedLogRow>& rows, const QString& exercise, Lift lift,
                const Units& units, const QDate& firstLogDate)
{
    Chart chart;
    for (const WeightedLogRow& row : rows) {
        if (row.exercise != exercise || !row.reps)
            continue;
        // In single-repetition mode the plotted value is the weight itself and only reps == 1
        // counts; other sets are ignored rather than estimated.
        if (lift == Lift::SingleRepetition) {
            if (*row.reps == 1)
                chart.points << Point{row.weight, row.date, PointLabel(row.date)};
        } else if (const std::optional<double> estimate = EstimatedMaximum(row.weight, *row.reps)) {
            chart.points << Point{*estimate, row.date, PointLabel(row.date)};
        }
    }
    // Date order; entries of one day keep their table order.
    std::stable_sort(chart.points.begin(), chart.points.end(),
                     [](const Point& a, const Point& b) { return a.date < b.date; });
    if (chart.points.size() < 2) {
        chart.points.clear();
        return chart;
    }
    chart.ok = true;
    chart.labelEvery = labelStep(chart.points.size());
    chart.leftTitle = weightUnit(units.usWeights);
    chart.title = (lift == Lift::SingleRepetition ? QStringLiteral("Weight for ")
                                                  : QStringLiteral("Estimated maximum for ")) +
                  exercise;
    // The bottom title starts at the caller's first log date, not at the first point of this
    // exercise.
    chart.bottomTitle = QStringLiteral("Values from ") + shortDate(firstLogDate);
    return chart;
}

QStringList WeightedExercises(const QList<WeightedLogRow>& rows)
{
    QStringList exercises;
    for (const WeightedLogRow& row : rows)
        if (!row.exercise.isEmpty() && !exercises.contains(row.exercise))
            exercises << row.exercise;
    return SortedForList(exercises);
}

QStringList SortedForList(QStringList names)
{
    // Case-insensitive order first, then exact comparison to break ties: "Apple" sorts before
    // "apple" because 'A' < 'a'. The ties get a fixed order because std::sort is not stable.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString PrintTitle(const QString& item, const QString& trainee)
{
    return item + QStringLiteral(" chart for ") + trainee;
}

QString MeasurementCaption(const QString& item)
{
    return QStringLiteral("The points on the chart represent personal ") + item.toLower() +
           QStringLiteral(" measurements.");
}

QString LiftCaption(Lift lift)
{
    if (lift == Lift::SingleRepetition)
        return QStringLiteral(
            "The points on the chart represent the maximum weight lifted for a single "
            "repetition.");
    return QStringLiteral("The points on the chart represent the estimated maximum weight for a "
                          "single repetition: weight x (1 + repetitions / 30), from sets of 1 to "
                          "10 repetitions.");
}

QString PrintFooter(const QString& program, const QDate& today)
{
    // For example, "Program (printed on 3/5/24)", where the date follows the current locale's
    // short format.
    return program + QStringLiteral(" (printed on ") + shortDate(today) + QLatin1Char(')');
}

QString FailureMessage(Lift lift)
{
    const QString first =
        QStringLiteral("A chart can not be created. There may not be enough values.\n\n");
    if (lift == Lift::EstimatedMaximum)
        return first + QStringLiteral("Note: The estimated maximum only uses values from \n"
                                      "sets of 1 to 10 repetitions.");
    return first + QStringLiteral("Note: The weight lifting chart only uses values from \n"
                                  "sets with one repetition (maximum weight).");
}

QString ReadErrorMessage()
{
    return QStringLiteral("There was an error reading the values.");
}

} // namespace GrowthChart
