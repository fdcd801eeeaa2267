/*
 * Serves the import of workout history. It reads the exercise catalogue, and it reads the
 * trainee's setsAndReps entries over a date range so they can be compared with the import.
 * AddImportedHistory then does all of its writing inside one DbTransaction: first the new
 * exercises, then each entry. Each entry's text lengths are checked against the table's field
 * sizes. A progress callback is consulted along the way, and a false answer rolls everything back.
 */
#include "data/HistoryImportQueries.h"

#include "data/Database.h"

#include <QSqlQuery>

QList<CatalogueExercise> CatalogueExercises(Database& db)
{
    QList<CatalogueExercise> out;
    QSqlQuery q = db.select(
        QStringLiteral("SELECT [ExerciseNickName], [MuscleGroup] From [exercises] Order by rowid"));
    // Rows with a Null nickname are dropped; a Null muscle group becomes the empty text.
    while (db.nextRow(q))
        if (!q.isNull(0))
            out.append({q.value(0).toString(), q.isNull(1) ? QString() : q.value(1).toString()});
    return out;
}

QList<LoggedEntry> LoggedEntriesBetween(Database& db, const QString& trainee, const QDate& first,
                                        const QDate& last)
{
    QList<LoggedEntry> out;
    QSqlQuery q = db.select(
        QStringLiteral("SELECT [Date], [ExerciseNickName], [Sets], [Reps], [Weight], [Time], "
                       "[Distance] From [setsAndReps] Where [LikesToBeCalled] = ? And [Date] >= ? "
                       "And [Date] <= ?"),
        {Database::nameValue(trainee), first, last});
    auto number = [&](int i) { return q.isNull(i) ? QVariant() : QVariant(q.value(i).toDouble()); };
    while (db.nextRow(q)) {
        LoggedEntry entry;
        // Only the first ten characters are parsed, so a stored date-time keeps just its
        // yyyy-MM-dd part. Text that does not parse gives an invalid QDate, and the entry is still
        // appended.
        entry.date = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        entry.exercise = q.value(1).toString();
        entry.sets = number(2);
        entry.reps = number(3);
        entry.weight = number(4);
        entry.time = number(5);
        entry.distance = number(6);
        out.append(entry);
    }
    return out;
}

bool AddImportedHistory(Database& db, const QString& trainee,
                        const QList<ExerciseRecord>& newExercises,
                        const QList<ImportedEntry>& entries, const ImportProgress& progress)
{
    // Opened before the exercises are added, so they are undone together with the entries when the
    // import is cancelled.
    DbTransaction transaction(db);
    for (const ExerciseRecord& exercise : newExercises)
        AddExercise(db, exercise);
    // The sizes the table gives its text fields.
    const int nameSize =
        db.field(QStringLiteral("setsAndReps"), QStringLiteral("ExerciseNickName")).size;
    const int descriptionSize =
        db.field(QStringLiteral("setsAndReps"), QStringLiteral("Description")).size;
    const QString insert = QStringLiteral(
        "INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], [ExerciseNickName], [Sets], "
        "[Reps], [Weight], [Time], [Distance], [Description]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // progress is asked at i = 0, 2000, 4000 and so on. With 4500 entries it sees (0, 4500),
    // (2000, 4500) and (4000, 4500), then (4500, 4500) once all rows are inserted.
    constexpr qsizetype every = 2000;
    const qsizetype total = entries.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (progress && i % every == 0 && !progress(i, total)) {
            transaction.rollback();
            return false;
        }
        const ImportedEntry& e = entries[i];
        if ((nameSize > 0 && e.exercise.size() > nameSize) ||
            (descriptionSize > 0 && e.description.toString().size() > descriptionSize))
            throw DbError(DbErrorCode::FieldTooSmall);
        db.execRepeated(insert, {Database::nameValue(trainee), e.date, e.exercise, e.sets, e.reps,
                                 e.weight, e.time, e.distance, e.description});
    }
    // This last call lets a cancel still undo everything after every row has been inserted but
    // before commit.
    if (progress && !progress(total, total)) {
        transaction.rollback();
        return false;
    }
    transaction.commit();
    return true;
}
