// The measurements windows' queries: the growth rows the wizard and the chart
// read, the same-day check, and the weighted log rows behind the personal
// bests and the lift chart, each against the bare SQL that gives its answer.
#include "Harness.h"
#include "data/GrowthQueries.h"
#include "data/PersonalBestQueries.h"
#include "ui/measurements/GrowthChart.h"
#include "ui/measurements/PersonalBest.h"

namespace Bench {

namespace {

void openTables(BenchContext& c)
{
    c.openTables();
}

// The trainee's latest recording date, the same-day check's day.
QDate latestGrowthDate(BenchContext& c)
{
    return QDate::fromString(
        c.directValue(QStringLiteral("SELECT [Date] FROM growth WHERE LikesToBeCalled = ? "
                                     "ORDER BY rowid DESC LIMIT 1"),
                      {c.trainee})
            .toString()
            .left(10),
        Qt::ISODate);
}

} // namespace

void addMeasurementOperations(Registry& registry)
{
    // The wizard's pre-fill: the trainee's last recording in table order.
    {
        Operation& op = registry.add(QStringLiteral("LatestGrowthRow"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const std::optional<GrowthRow> row = LatestGrowthRow(c.database(), c.trainee);
            return row ? QVariant(row->date.toString(Qt::ISODate)) : QVariant();
        };
        op.floor.body = [](BenchContext& c) {
            const QVariant date =
                c.directValue(QStringLiteral("SELECT [Date] FROM growth WHERE LikesToBeCalled = "
                                             "? ORDER BY rowid DESC LIMIT 1"),
                              {c.trainee});
            return date.isNull() ? QVariant() : QVariant(date.toString().left(10));
        };
    }

    // The wizard's same-day check, on the day of the trainee's last recording.
    {
        Operation& op = registry.add(QStringLiteral("HasGrowthRowOn"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(HasGrowthRowOn(c.database(), c.trainee, latestGrowthDate(c)));
        };
        op.floor.body = [](BenchContext& c) {
            const QDate day = latestGrowthDate(c);
            return QVariant(!c.directValue(QStringLiteral("SELECT 1 FROM growth WHERE "
                                                          "LikesToBeCalled = ? AND substr(Date, "
                                                          "1, 10) = ? LIMIT 1"),
                                           {c.trainee, day.toString(Qt::ISODate)})
                                 .isNull());
        };
    }

    // The growth chart at load and its first chart (Calf).
    {
        Operation& op = registry.add(QStringLiteral("GrowthRows + MeasurementChart"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const QList<GrowthRow> rows = GrowthRows(c.database(), c.trainee);
            const GrowthChart::Chart chart =
                GrowthChart::MeasurementChart(rows, QStringLiteral("Calf"), {});
            return QVariant(chart.points.size());
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral("SELECT count(*) FROM growth WHERE "
                                                "LikesToBeCalled = ? AND CalfSize <> 0"),
                                 {c.trainee});
        };
    }

    // Personal bests: the trainee's weighted log rows and one entry per exercise.
    {
        Operation& op = registry.add(QStringLiteral("WeightedLogRows + Bests"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const QList<PersonalBest::Entry> bests =
                PersonalBest::Bests(WeightedLogRows(c.database(), c.trainee));
            double total = 0;
            for (const PersonalBest::Entry& e : bests)
                total += e.weight;
            return QVariant(QStringLiteral("%1 exercises, %2").arg(bests.size()).arg(total));
        };
        op.floor.body = [](BenchContext& c) {
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT count(*), sum(best) FROM (SELECT max(Weight) AS best FROM "
                               "setsAndReps WHERE LikesToBeCalled = ? AND Weight <> 0 GROUP BY "
                               "ExerciseNickName)"),
                {c.trainee});
            q.next();
            return QVariant(QStringLiteral("%1 exercises, %2")
                                .arg(q.value(0).toLongLong())
                                .arg(q.value(1).toDouble()));
        };
    }

    // The lift chart of the trainee's most logged exercise, estimated maxima.
    {
        Operation& op = registry.add(QStringLiteral("WeightedLogRows + LiftChart"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const QList<WeightedLogRow> rows = WeightedLogRows(c.database(), c.trainee);
            const GrowthChart::Chart chart =
                GrowthChart::LiftChart(rows, c.exercise, GrowthChart::Lift::EstimatedMaximum, {},
                                       FirstLogDate(c.database(), c.trainee));
            return QVariant(chart.points.size());
        };
        op.floor.body = [](BenchContext& c) {
            const qlonglong points =
                c.directValue(QStringLiteral("SELECT count(*) FROM setsAndReps WHERE "
                                             "LikesToBeCalled = ? AND ExerciseNickName = ? AND "
                                             "Weight > 0 AND Reps >= 1 AND Reps <= 10"),
                              {c.trainee, c.exercise})
                    .toLongLong();
            return QVariant(points >= 2 ? points : 0);
        };
    }
}

} // namespace Bench
