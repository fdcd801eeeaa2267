// The workout statistics window's pages: the figures each page gathers when
// its tab is first chosen, through the named statistics queries, against the
// same statements run directly (the floor) answering the same figure. "Today"
// is the last day of the generated logs.
#include "Generator.h"
#include "Harness.h"
#include "ui/statistics/WorkoutStatistics.h"

#include <QDate>

#include <functional>

namespace Bench {

namespace {

// Each page's operation uses this as its prepare step, so the shared tables are open before either
// side reads them.
void openTables(BenchContext& c)
{
    c.openTables();
}

// A fresh statistics object for each run, with "today" set to lastLogDate(), the same day the
// floors build their date ranges from, so both sides look at the same window of days.
WorkoutStatistics statistics(BenchContext& c)
{
    return WorkoutStatistics(c.database(), c.trainee, lastLogDate(), Units::current());
}

// The first printed line that begins with `prefix`.
QVariant lineStarting(const StatisticsPage& page, const QString& prefix)
{
    // Returns the whole line, prefix included, so a floor must build the same full text; when no
    // line matches, the answer is a null QVariant.
    for (const QString& line : page.lines)
        if (line.startsWith(prefix))
            return line;
    return {};
}

// Runs a statement on the floors' connection and reads every row; returns
// the first column of the first row.
QVariant drain(BenchContext& c, const QString& sql, const QVariantList& values)
{
    // Every row is fetched, not just the first, so the floor pays for reading the whole result as
    // the page does; with no rows the answer is a null QVariant.
    QSqlQuery q = c.directQuery(sql, values);
    QVariant first;
    bool any = false;
    while (q.next()) {
        // The flag, not first.isNull(), marks the first row, so a NULL in the first row is kept
        // rather than replaced by a later row's value.
        if (!any)
            first = q.value(0);
        any = true;
    }
    return first;
}

// Dates are compared as ISO text in SQL, so a bound such as '2024-05-17' includes '2024-05-17
// 08:00', and '< next day' excludes the next day.
QString iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// A page's operation: `run` gathers the page as the window does and
// `floor` runs its statements directly; both answer the line that begins
// with `prefix`.
void addPage(Registry& registry, const QString& name,
             std::function<StatisticsPage(const WorkoutStatistics&)> run, const QString& prefix,
             std::function<QVariant(BenchContext&)> floor)
{
    // Operation names read like "statistics: calendar page".
    Operation& op = registry.add(QStringLiteral("statistics: ") + name);
    op.prepare = openTables;
    // `run` and `prefix` are captured by value because the operation outlives this call.
    op.run.body = [run, prefix](BenchContext& c) {
        return lineStarting(run(statistics(c)), prefix);
    };
    op.floor.body = std::move(floor);
}

// A half-open range [from, to) of the trainee's distinct log dates, used for the month's marks and
// the six-month span.
const QString kDistinctDates =
    QStringLiteral("SELECT DISTINCT Date FROM setsAndReps WHERE LikesToBeCalled = ? AND "
                   "Date >= ? AND Date < ? ORDER BY Date");

// Keeps the first catalogue row of each nickname, so a nickname listed twice in exercises is not
// counted twice by a join.
const QString kFirstExerciseRows =
    QStringLiteral("(SELECT ExerciseNickName, EquipmentType, MuscleGroup FROM exercises "
                   "WHERE rowid IN (SELECT min(rowid) FROM exercises GROUP BY ExerciseNickName))");

} // namespace

void addStatisticsOperations(Registry& registry)
{
    // Opening the window: the month's marks, today's exercises and the
    // calendar page's figures.
    addPage(
        registry, QStringLiteral("calendar page"),
        [](const WorkoutStatistics& s) {
            // The first two results are thrown away: they are gathered only so the timed run does
            // what opening the window does, and only the calendar page answers.
            s.workoutDaysOfMonth(s.today().year(), s.today().month());
            s.exerciseList(s.today());
            return s.calendarPage();
        },
        QStringLiteral("\tTotal workouts logged..."),
        [](BenchContext& c) {
            // With today 2024-05-17, month is 2024-05-01, the month's marks cover [2024-05-01,
            // 2024-06-01) and today's exercises cover [2024-05-17, 2024-05-18).
            const QDate today = lastLogDate();
            const QDate month(today.year(), today.month(), 1);
            drain(c, kDistinctDates, {c.trainee, iso(month), iso(month.addMonths(1))});
            drain(c,
                  QStringLiteral("SELECT ExerciseNickName FROM setsAndReps WHERE "
                                 "LikesToBeCalled = ? AND Date >= ? AND Date < ? ORDER BY rowid"),
                  {c.trainee, iso(today), iso(today.addDays(1))});
            // Five months back gives [2023-12-01, 2024-06-01) in that example, six calendar
            // months.
            drain(c, kDistinctDates,
                  {c.trainee, iso(month.addMonths(-5)), iso(month.addMonths(1))});
            const QVariant routine =
                drain(c,
                      QStringLiteral("SELECT Routine FROM user WHERE LikesToBeCalled = ? "
                                     "ORDER BY rowid LIMIT 1"),
                      {c.trainee});
            drain(c,
                  QStringLiteral("SELECT count(*) FROM routine WHERE Routine = ? AND "
                                 "(ProgramName = 'off' OR ProgramName = 'repeat')"),
                  {routine});
            drain(c,
                  QStringLiteral("SELECT StartDate FROM user WHERE LikesToBeCalled = ? "
                                 "ORDER BY rowid LIMIT 1"),
                  {c.trainee});
            drain(c,
                  QStringLiteral("SELECT min(Date) FROM setsAndReps WHERE LikesToBeCalled = ? "
                                 "AND Date IS NOT NULL"),
                  {c.trainee});
            // A date with a time of day counts only when no row of the trainee falls from that
            // day's midnight up to it: with '2024-05-17' and '2024-05-17 08:00' logged, the second
            // is dropped and the count is 1.
            return QVariant(
                QStringLiteral("\tTotal workouts logged...") +
                drain(c,
                      QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT Date AS d FROM "
                                     "setsAndReps WHERE LikesToBeCalled = ? AND Date IS NOT "
                                     "NULL) WHERE length(d) <= 10 OR NOT EXISTS (SELECT 1 FROM "
                                     "setsAndReps WHERE LikesToBeCalled = ? AND Date >= "
                                     "substr(d, 1, 10) AND Date < d)"),
                      {c.trainee, c.trainee})
                    .toString());
        });

    addPage(
        registry, QStringLiteral("intensity page"),
        [](const WorkoutStatistics& s) { return s.intensityPage(); },
        QStringLiteral("\ttotal sets..."),
        [](BenchContext& c) {
            // In SQLite, a bare column beside min() comes from the row holding the minimum, so
            // each day contributes the Duration of its first logged row.
            drain(c,
                  QStringLiteral("SELECT count(*), total(d) FROM (SELECT min(rowid), Duration AS d "
                                 "FROM setsAndReps WHERE LikesToBeCalled = ? AND Duration IS NOT "
                                 "NULL GROUP BY substr(Date, 1, 10))"),
                  {c.trainee});
            // total() gives 0.0 rather than NULL on no rows, so the figure is 0 for an empty log;
            // only the first column (total sets) is compared.
            const QVariant sets =
                drain(c,
                      QStringLiteral("SELECT total(Sets), total(Sets * Reps), total(CASE WHEN "
                                     "Weight <> 0 THEN Sets END), total(CASE WHEN Weight <> 0 THEN "
                                     "Sets * Reps END) FROM setsAndReps WHERE LikesToBeCalled = ? "
                                     "AND Sets IS NOT NULL"),
                      {c.trainee});
            return QVariant(QStringLiteral("\ttotal sets...") +
                            QString::number(qRound64(sets.toDouble())));
        });

    addPage(
        registry, QStringLiteral("location page"),
        [](const WorkoutStatistics& s) { return s.locationPage(); }, QStringLiteral("\t"),
        [](BenchContext& c) {
            // Locations are ordered by their first logged row, so the first row is the location
            // the page lists first; the loop still reads every row.
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT Location, count(DISTINCT substr(Date, 1, 10)), min(rowid) "
                               "AS first FROM "
                               "setsAndReps WHERE LikesToBeCalled = ? AND Location <> '' AND "
                               "Location <> '(none)' GROUP BY Location ORDER BY first"),
                {c.trainee});
            QVariant first;
            while (q.next())
                if (first.isNull())
                    first = QStringLiteral("\t%1... %2")
                                .arg(q.value(0).toString(), q.value(1).toString());
            return first;
        });

    addPage(
        registry, QStringLiteral("equipment page"),
        [](const WorkoutStatistics& s) { return s.equipmentPage(); }, QStringLiteral("\t"),
        [](BenchContext& c) {
            // The unary plus on ExerciseNickName keeps SQLite from using an index for that
            // grouping; a missing equipment type becomes ''. Unlike the location line, this one
            // has no space after the dots.
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT coalesce(e.EquipmentType, '') AS type, total(l.sets), "
                               "min(l.first) AS first FROM (SELECT ExerciseNickName AS nick, "
                               "total(Sets) AS sets, min(rowid) AS first FROM setsAndReps "
                               "WHERE LikesToBeCalled = ? GROUP BY +ExerciseNickName) l JOIN ") +
                    kFirstExerciseRows +
                    QStringLiteral(" e ON e.ExerciseNickName = l.nick GROUP BY type ORDER BY "
                                   "first"),
                {c.trainee});
            QVariant first;
            while (q.next())
                if (first.isNull())
                    first = QStringLiteral("\t%1...%2")
                                .arg(q.value(0).toString(),
                                     QString::number(qRound64(q.value(1).toDouble())));
            return first;
        });

    addPage(
        registry, QStringLiteral("cardio page"),
        [](const WorkoutStatistics& s) { return s.cardioPage(); },
        QStringLiteral("  number of times..."),
        [](BenchContext& c) {
            // Courses are ordered by their first logged row; only the first course is answered,
            // but every count goes into the total.
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT Course, count(*), total(Time), min(Time), min(rowid) AS "
                               "first FROM setsAndReps WHERE LikesToBeCalled = ? AND Course <> "
                               "'' AND Course <> '(none)' GROUP BY Course ORDER BY first"),
                {c.trainee});
            QList<qint64> times;
            qint64 all = 0;
            while (q.next()) {
                times << q.value(1).toLongLong();
                all += times.constLast();
            }
            if (times.isEmpty())
                return QVariant();
            // With 30 times for the first course out of 120, the line ends "30 (25.00%)"; no
            // course at all gives a null answer.
            return QVariant(
                QStringLiteral("  number of times...%1 (%2%)")
                    .arg(times.first())
                    .arg(static_cast<double>(times.first()) * 100.0 / static_cast<double>(all), 0,
                         'f', 2));
        });

    addPage(
        registry, QStringLiteral("muscle groups page"),
        [](const WorkoutStatistics& s) { return s.muscleGroupsPage(); },
        QStringLiteral("\tchest..."),
        [](BenchContext& c) {
            // Only weighted rows count; sets, repetitions and volume are summed per exercise, then
            // per muscle group.
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT e.MuscleGroup, total(l.sets), total(l.reps), "
                               "total(l.weight) FROM (SELECT ExerciseNickName AS nick, "
                               "total(Sets) AS sets, total(Sets * Reps) AS reps, total(Weight * "
                               "Sets * Reps) AS weight FROM setsAndReps WHERE LikesToBeCalled = ? "
                               "AND Weight <> 0 GROUP BY +ExerciseNickName) l JOIN exercises e "
                               "ON e.ExerciseNickName = l.nick GROUP BY e.MuscleGroup"),
                {c.trainee});
            // Stays 0 when no group is named "chest", so the answer is then "\tchest...0".
            double chest = 0;
            while (q.next())
                if (q.value(0).toString() == QLatin1String("chest"))
                    chest = q.value(1).toDouble();
            return QVariant(QStringLiteral("\tchest...") + QString::number(qRound64(chest)));
        });

    addPage(
        registry, QStringLiteral("volume page"),
        [](const WorkoutStatistics& s) { return s.volumePage(); },
        QStringLiteral("Total volume..."),
        [](BenchContext& c) {
            const QDate today = lastLogDate();
            // dayOfWeek runs 1 (Monday) to 7 (Sunday), so % 7 steps back to the latest Sunday
            // (today itself on a Sunday), and 77 days more starts the span 11 weeks earlier:
            // Wednesday 2024-05-15 gives Sunday 2024-05-12, then 2024-02-25.
            const QDate first = today.addDays(-(today.dayOfWeek() % 7)).addDays(-77);
            // The Weight <> 0 test sits in the join condition, so unweighted rows keep a NULL
            // muscle group and fail the group check below instead of dropping out.
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT substr(s.Date, 1, 10) AS day, e.MuscleGroup, "
                               "total(s.Weight * s.Sets * s.Reps) FROM setsAndReps s LEFT JOIN "
                               "exercises e ON e.ExerciseNickName = s.ExerciseNickName AND "
                               "s.Weight <> 0 WHERE s.LikesToBeCalled = ? AND s.Date >= ? AND "
                               "s.Date < ? GROUP BY day, e.MuscleGroup ORDER BY day"),
                {c.trainee, iso(first), iso(today.addDays(1))});
            const QStringList groups = WorkoutStatistics::weightGroups();
            double total = 0;
            while (q.next())
                if (groups.contains(q.value(1).toString()))
                    total += q.value(2).toDouble();
            // The unit comes from Units::current(), the same units the run's statistics object is
            // built with.
            return QVariant(QStringLiteral("Total volume...") + QString::number(qRound64(total)) +
                            u' ' + Units::current().weight());
        });
}

} // namespace Bench
