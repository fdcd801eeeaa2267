#include "data/StatisticsQueries.h"

#include "data/Database.h"
#include "data/NoneItem.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// A Date field as stored (ISO text, perhaps with a time after it) as a date;
// an invalid date for anything else.
QDate dateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

QVariant name(const QString& trainee)
{
    return Database::nameValue(trainee);
}

// The day of a Date field as SQL: the date part of the stored text, so that a
// date stored with a time of day falls on its day.
const char* const kDay = "substr([Date], 1, 10)";

// The first catalogue row of each exercise nickname: a logged exercise takes
// its equipment and muscle group from there, as a lookup by name does.
const char* const kFirstExerciseRows =
    "(SELECT [ExerciseNickName], [EquipmentType], [MuscleGroup] From Exercises "
    "Where rowid IN (SELECT min(rowid) From Exercises Group by [ExerciseNickName]))";

} // namespace

QList<QDate> WorkoutDates(Database& db, const QString& trainee, const QDate& from,
                          const QDate& until)
{
    // Half-open on the text: a date stored with a time still falls on its day.
    QSqlQuery q = db.select(QStringLiteral("SELECT DISTINCT [Date] From SetsAndReps "
                                           "Where [LikesToBeCalled] = ? AND [Date] >= ? "
                                           "AND [Date] < ? Order by [Date]"),
                            {name(trainee), from, until});
    QList<QDate> dates;
    while (db.nextRow(q)) {
        const QDate date = dateOf(q.value(0));
        if (date.isValid() && (dates.isEmpty() || dates.constLast() != date))
            dates << date;
    }
    return dates;
}

qint64 WorkoutDayCount(Database& db, const QString& trainee)
{
    // The distinct dates as stored, read in index order; a date with a time of
    // day counts only when no earlier date of the log falls on its day. Dates
    // with a time are rare: this keeps the cost of counting the stored dates.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT count(*) From (SELECT DISTINCT [Date] AS d From SetsAndReps "
                       "Where [LikesToBeCalled] = ? AND [Date] IS NOT NULL) "
                       "Where length(d) <= 10 OR NOT EXISTS (SELECT 1 From SetsAndReps "
                       "Where [LikesToBeCalled] = ? AND [Date] >= substr(d, 1, 10) "
                       "AND [Date] < d)"),
        {name(trainee), name(trainee)});
    const qint64 count = db.nextRow(q) ? q.value(0).toLongLong() : 0;
    db.endRead(q);
    return count;
}

QDate FirstWorkoutDate(Database& db, const QString& trainee)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT min([Date]) From SetsAndReps "
                                           "Where [LikesToBeCalled] = ? AND [Date] IS NOT NULL"),
                            {name(trainee)});
    const QDate first = db.nextRow(q) && !q.isNull(0) ? dateOf(q.value(0)) : QDate();
    db.endRead(q);
    return first;
}

std::optional<QDate> TraineeStartDate(Database& db, const QString& trainee)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT [StartDate] From [User] "
                                           "Where [LikesToBeCalled] = ? Order by rowid LIMIT 1"),
                            {name(trainee)});
    if (!db.nextRow(q))
        return std::nullopt;
    const QDate start = q.isNull(0) ? QDate() : dateOf(q.value(0));
    db.endRead(q);
    return start;
}

qint64 RestDayCount(Database& db, const QString& routine)
{
    QSqlQuery q =
        db.select(QStringLiteral("SELECT count(*) From [Routine] Where [Routine] = ? "
                                 "AND ([ProgramName] = ? OR [ProgramName] = ?)"),
                  {Database::nameValue(routine), QStringLiteral("off"), QStringLiteral("repeat")});
    const qint64 count = db.nextRow(q) ? q.value(0).toLongLong() : 0;
    db.endRead(q);
    return count;
}

QStringList ExercisesOnDate(Database& db, const QString& trainee, const QDate& day)
{
    QStringList exercises;
    if (!day.isValid())
        return exercises;
    QSqlQuery q = db.select(QStringLiteral("SELECT [ExerciseNickName] From SetsAndReps "
                                           "Where [LikesToBeCalled] = ? AND [Date] >= ? "
                                           "AND [Date] < ? Order by rowid"),
                            {name(trainee), day, day.addDays(1)});
    QSet<QString> seen;
    while (db.nextRow(q)) {
        if (q.isNull(0))
            continue;
        const QString exercise = q.value(0).toString();
        if (!seen.contains(exercise)) {
            seen.insert(exercise);
            exercises << exercise;
        }
    }
    return exercises;
}

DurationTotals WorkoutDurations(Database& db, const QString& trainee)
{
    // With min() as its only aggregate, SQLite takes the bare Duration from
    // the row that holds the smallest rowid of each day.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT count(*), total(minutes) From (SELECT min(rowid), "
                       "[Duration] AS minutes From SetsAndReps Where [LikesToBeCalled] = ? "
                       "AND [Duration] IS NOT NULL Group by %1)")
            .arg(QLatin1String(kDay)),
        {name(trainee)});
    DurationTotals totals;
    if (db.nextRow(q)) {
        totals.workouts = q.value(0).toLongLong();
        totals.minutes = static_cast<qint64>(q.value(1).toDouble());
    }
    db.endRead(q);
    return totals;
}

SetTotals SetAndRepTotals(Database& db, const QString& trainee)
{
    QSqlQuery q =
        db.select(QStringLiteral("SELECT total([Sets]), total([Sets] * [Reps]), "
                                 "total(CASE WHEN [Weight] <> 0 THEN [Sets] END), "
                                 "total(CASE WHEN [Weight] <> 0 THEN [Sets] * [Reps] END) "
                                 "From SetsAndReps Where [LikesToBeCalled] = ? "
                                 "AND [Sets] IS NOT NULL"),
                  {name(trainee)});
    SetTotals totals;
    if (db.nextRow(q)) {
        totals.sets = q.value(0).toDouble();
        totals.reps = q.value(1).toDouble();
        totals.weightedSets = q.value(2).toDouble();
        totals.weightedReps = q.value(3).toDouble();
    }
    db.endRead(q);
    return totals;
}

QList<NamedCount> WorkoutDaysByLocation(Database& db, const QString& trainee)
{
    QSqlQuery q =
        db.select(QStringLiteral("SELECT [Location], count(DISTINCT %1), min(rowid) AS first "
                                 "From SetsAndReps Where [LikesToBeCalled] = ? AND [Location] <> ? "
                                 "AND [Location] <> ? Group by [Location] Order by first")
                      .arg(QLatin1String(kDay)),
                  {name(trainee), QStringLiteral(""), NoneItem()});
    QList<NamedCount> locations;
    while (db.nextRow(q))
        locations.append({q.value(0).toString(), q.value(1).toLongLong()});
    return locations;
}

QList<NamedTotal> SetsByEquipment(Database& db, const QString& trainee)
{
    // "+" keeps the grouping off the index by exercise: the trainee's rows are
    // then read in table order, next to each other in the file, rather than
    // jumping about it.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT coalesce(e.[EquipmentType], ?) AS type, total(l.sets), "
                       "min(l.first) AS first From (SELECT [ExerciseNickName] AS nick, "
                       "total([Sets]) AS sets, min(rowid) AS first From SetsAndReps "
                       "Where [LikesToBeCalled] = ? Group by +[ExerciseNickName]) l JOIN ") +
            QLatin1String(kFirstExerciseRows) +
            QStringLiteral(" e ON e.[ExerciseNickName] = l.nick Group by type Order by first"),
        {QStringLiteral(""), name(trainee)});
    QList<NamedTotal> types;
    while (db.nextRow(q))
        types.append({q.value(0).toString(), q.value(1).toDouble()});
    return types;
}

QList<CourseTotals> CardioByCourse(Database& db, const QString& trainee)
{
    QSqlQuery q = db.select(
        QStringLiteral("SELECT [Course], count(*), total([Time]), min([Time]), "
                       "min(rowid) AS first From SetsAndReps Where [LikesToBeCalled] = ? "
                       "AND [Course] <> ? AND [Course] <> ? Group by [Course] Order by first"),
        {name(trainee), QStringLiteral(""), NoneItem()});
    QList<CourseTotals> courses;
    while (db.nextRow(q)) {
        CourseTotals course;
        course.course = q.value(0).toString();
        course.times = q.value(1).toLongLong();
        course.totalTime = q.value(2).toDouble();
        if (!q.isNull(3))
            course.bestTime = q.value(3).toDouble();
        courses << course;
    }
    return courses;
}

QList<MuscleGroupTotals> WeightedTotalsByMuscleGroup(Database& db, const QString& trainee)
{
    // Every catalogue row of an exercise counts, not only its first.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT e.[MuscleGroup], total(l.sets), total(l.reps), total(l.weight) "
                       "From (SELECT [ExerciseNickName] AS nick, total([Sets]) AS sets, "
                       "total([Sets] * [Reps]) AS reps, total([Weight] * [Sets] * [Reps]) "
                       "AS weight From SetsAndReps Where [LikesToBeCalled] = ? AND [Weight] <> 0 "
                       "Group by +[ExerciseNickName]) l JOIN Exercises e "
                       "ON e.[ExerciseNickName] = l.nick Group by e.[MuscleGroup]"),
        {name(trainee)});
    QList<MuscleGroupTotals> groups;
    while (db.nextRow(q))
        groups.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                       q.value(3).toDouble()});
    return groups;
}

QList<DayVolume> VolumeByDate(Database& db, const QString& trainee, const QDate& from,
                              const QDate& until)
{
    // Every catalogue row of an exercise counts, as on the muscle-group page.
    QSqlQuery q = db.select(
        QStringLiteral("SELECT substr(s.[Date], 1, 10) AS day, e.[MuscleGroup], "
                       "total(s.[Weight] * s.[Sets] * s.[Reps]) From SetsAndReps s "
                       "LEFT JOIN Exercises e ON e.[ExerciseNickName] = s.[ExerciseNickName] "
                       "AND s.[Weight] <> 0 Where s.[LikesToBeCalled] = ? AND s.[Date] >= ? "
                       "AND s.[Date] < ? Group by day, e.[MuscleGroup] Order by day"),
        {name(trainee), from, until});
    QList<DayVolume> volumes;
    while (db.nextRow(q)) {
        const QDate date = dateOf(q.value(0));
        if (!date.isValid())
            continue;
        volumes.append({date, q.isNull(1) ? QString() : q.value(1).toString(),
                        q.isNull(1) ? 0.0 : q.value(2).toDouble()});
    }
    return volumes;
}
