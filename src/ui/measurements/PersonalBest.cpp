/*
 * Reduces a trainee's weighted log rows to one personal-best entry per exercise, and turns
 * weights, estimates, column ids and messages into the texts the list shows. Bests keeps a hash
 * from each exercise to its entry's position, so every later row of that exercise updates the
 * entry in place while the list keeps first-occurrence order.
 */
#include "ui/measurements/PersonalBest.h"

#include "ui/measurements/GrowthChart.h"

#include <QHash>
#include <cmath>

namespace PersonalBest {

QList<Entry> Bests(const QList<WeightedLogRow>& rows)
{
    QList<Entry> entries;
    // Maps an exercise to its index in entries; the indices stay valid because entries are only
    // ever appended, never removed or reordered.
    QHash<QString, qsizetype> index;
    for (const WeightedLogRow& row : rows) {
        // A zero-weight row is skipped entirely: it neither starts an entry nor offers an
        // estimate.
        if (row.weight == 0)
            continue;
        std::optional<double> estimate;
        // A row without a repetition count gives no estimate, but its weight still counts toward
        // the heaviest.
        if (row.reps)
            estimate = GrowthChart::EstimatedMaximum(row.weight, *row.reps);
        const auto found = index.constFind(row.exercise);
        if (found == index.constEnd()) {
            index.insert(row.exercise, entries.size());
            entries << Entry{row.exercise, row.weight, row.date, row.description, estimate};
            continue;
        }
        Entry& entry = entries[*found];
        if (row.weight > entry.weight) {
            entry.weight = row.weight;
            entry.date = row.date;
            entry.note = row.description;
        }
        // The best estimate is tracked apart from the heaviest weight, so a lighter set with more
        // repetitions can hold it while the date and note stay with the heaviest row.
        if (estimate && (!entry.bestEstimate || *estimate > *entry.bestEstimate))
            entry.bestEstimate = estimate;
    }
    return entries;
}

QString WeightText(double weight)
{
    // The comparison is true for both zeros, so a negative zero prints as "0". Format 'g' with 15
    // significant digits drops trailing zeros: 155.0 gives "155" and 137.50 gives "137.5".
    return QString::number(weight == 0 ? 0.0 : weight, 'g', 15);
}

QString EstimateText(double estimate)
{
    // Rounds to a tenth before formatting: 103.333 becomes 1033.33, rounds to 1033, and divides
    // back to 103.3.
    return WeightText(std::round(estimate * 10) / 10);
}

QString ItemText(const Entry& entry)
{
    return entry.exercise + QLatin1Char(' ') + WeightText(entry.weight);
}

QString ColumnTitle(int column)
{
    switch (column) {
    case Best:
        return QStringLiteral("Best");
    case WorkoutDate:
        return QStringLiteral("WorkoutDate");
    case Exercise:
        return QStringLiteral("Exercise");
    case Value:
        return QStringLiteral("Value");
    case EstimatedMax:
        return QStringLiteral("Estimated max");
    case Description:
        return QStringLiteral("Description");
    default:
        return QString();
    }
}

QString NoExercisesMessage(const QString& trainee)
{
    return QStringLiteral("There are no exercises logged for ") + trainee + QLatin1Char('.');
}

QString ErrorMessage()
{
    return QStringLiteral("There is an error displaying the values.");
}

} // namespace PersonalBest
