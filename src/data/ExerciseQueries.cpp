/*
 * Serves the exercise wizards with column readers for the reference lists, a lookup of one
 * exercise by nickname, and the adding or rewriting of an exercise. Reads go through db.select and
 * nextRow. Writes go through a RecordSet, so each value is checked against its field as it is set.
 * textOf reads Null as a null QString and stored turns a null QString back into Null, so a field
 * read as Null is written back as Null and not as empty text.
 */
#include "data/ExerciseQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The non-Null values of the first column of a query, in the order read.
QStringList column(Database& db, const QString& sql, const QVariantList& values = {})
{
    QStringList names;
    QSqlQuery rows = db.select(sql, values);
    while (db.nextRow(rows))
        if (!rows.isNull(0))
            names << rows.value(0).toString();
    return names;
}

QString textOf(const QSqlQuery& row, int index)
{
    // isNull is tested first so that callers can tell Null by QString::isNull().
    return row.isNull(index) ? QString() : row.value(index).toString();
}

// A text as stored: a null text is Null.
QVariant stored(const QString& text)
{
    // Only a null QString becomes Null; an empty one is written as empty text.
    return text.isNull() ? QVariant() : QVariant(text);
}

} // namespace

RecordSet EmptySetOf(Database& db, const QString& table)
{
    // No row has rowid 0: the set starts empty, and rows added join it.
    return RecordSet(db, QStringLiteral("SELECT * From [%1] Where rowid = 0").arg(table));
}

QStringList MuscleNames(Database& db)
{
    return column(db, QStringLiteral("SELECT [Muscle] From [muscles] Order by rowid"));
}

QStringList MusclesOfGroup(Database& db, const QString& group)
{
    return column(
        db, QStringLiteral("SELECT [Muscle] From [muscles] Where [MuscleGroup] = ? Order by rowid"),
        {Database::nameValue(group)});
}

QStringList EquipmentNames(Database& db)
{
    return column(db, QStringLiteral("SELECT [Description] From [equipment] Order by rowid"));
}

QStringList PositionNames(Database& db)
{
    return column(db, QStringLiteral("SELECT [Position] From [position] Order by rowid"));
}

QStringList ExerciseNickNames(Database& db)
{
    return column(db, QStringLiteral("SELECT [ExerciseNickName] From [exercises] Order by rowid"));
}

QStringList ExerciseNames(Database& db)
{
    return column(db, QStringLiteral("SELECT [Exercise] From [exercises] Order by rowid"));
}

QStringList ExercisesOfGroup(Database& db, const QString& group)
{
    return column(db,
                  QStringLiteral("SELECT [ExerciseNickName] From [exercises] "
                                 "Where [MuscleGroup] = ? Order by rowid"),
                  {Database::nameValue(group)});
}

bool ExerciseNameExists(Database& db, const QString& name)
{
    QSqlQuery row =
        db.select(QStringLiteral("SELECT 1 From [exercises] Where [Exercise] = ? LIMIT 1"),
                  {Database::nameValue(name)});
    // The result is true as soon as one row is read; LIMIT 1 stops the query there.
    return db.nextRow(row);
}

std::optional<ExerciseRecord> FindExercise(Database& db, const QString& nickName)
{
    QSqlQuery row = db.select(
        QStringLiteral("SELECT rowid, [Exercise], [ExerciseNickName], [MuscleGroup], [Muscle], "
                       "[EquipmentType], [Position], [Description], [Benefit] From [exercises] "
                       "Where [ExerciseNickName] = ? Order by rowid LIMIT 1"),
        {Database::nameValue(nickName)});
    // A nickname with no row gives nullopt and not an error.
    if (!db.nextRow(row))
        return std::nullopt;
    ExerciseRecord record;
    // These indexes follow the SELECT list: 0 is rowid, and 1 to 8 are the fields in the order
    // they are assigned here.
    record.rowid = row.value(0).toLongLong();
    record.exercise = textOf(row, 1);
    record.nickName = textOf(row, 2);
    record.muscleGroup = textOf(row, 3);
    record.muscle = textOf(row, 4);
    record.equipmentType = textOf(row, 5);
    record.position = textOf(row, 6);
    record.description = textOf(row, 7);
    record.benefit = textOf(row, 8);
    db.endRead(row);
    return record;
}

// The row's fields from `record`, under `name` as both Exercise and
// ExerciseNickName. Field by field, so that the engine checks each value
// against its field.
static void setExerciseFields(RecordSet& exercises, const ExerciseRecord& record,
                              const QString& name)
{
    // Both name fields get the same text; AddExercise passes record.exercise, and UpdateExercise
    // passes record.nickName.
    exercises.setValue(QStringLiteral("Exercise"), stored(name));
    exercises.setValue(QStringLiteral("ExerciseNickName"), stored(name));
    exercises.setValue(QStringLiteral("MuscleGroup"), stored(record.muscleGroup));
    exercises.setValue(QStringLiteral("Muscle"), stored(record.muscle));
    exercises.setValue(QStringLiteral("EquipmentType"), stored(record.equipmentType));
    exercises.setValue(QStringLiteral("Position"), stored(record.position));
    exercises.setValue(QStringLiteral("Description"), stored(record.description));
    exercises.setValue(QStringLiteral("Benefit"), stored(record.benefit));
}

void AddExercise(Database& db, const ExerciseRecord& record)
{
    DbTransaction transaction(db);
    // Each set starts empty, so every addNew and update pair appends exactly one row.
    RecordSet exercises = EmptySetOf(db, QStringLiteral("exercises"));
    exercises.addNew();
    setExerciseFields(exercises, record, record.exercise);
    exercises.update();

    RecordSet sets = EmptySetOf(db, QStringLiteral("startingSetsAndReps"));
    // This writes five rows, levels 1 to 5, each with 1 repetition at weight 0, all under
    // record.exercise.
    for (int level = 1; level <= 5; ++level) {
        sets.addNew();
        sets.setValue(QStringLiteral("Exercise"), stored(record.exercise));
        sets.setValue(QStringLiteral("Level"), level);
        sets.setValue(QStringLiteral("Reps"), 1);
        sets.setValue(QStringLiteral("Weight"), 0);
        sets.update();
    }
    // The commit comes after both tables are written, so a failure in either one leaves neither
    // committed.
    transaction.commit();
}

void UpdateExercise(Database& db, const ExerciseRecord& record)
{
    // The row is found by rowid, not by name, so a rename still reaches it; rowid 0 (a record not
    // yet stored) finds no row and throws below.
    RecordSet exercises(db, QStringLiteral("SELECT * From [exercises] Where rowid = ?"),
                        {record.rowid});
    if (exercises.eof())
        throw DbError(DbErrorCode::NoCurrentRecord);
    exercises.edit();
    try {
        setExerciseFields(exercises, record, record.nickName);
        exercises.update();
    } catch (...) {
        exercises.cancelUpdate();
        throw;
    }
}

int ExerciseNameSize(Database& db)
{
    // The size is read from the table's definition on every call.
    return db.field(QStringLiteral("exercises"), QStringLiteral("Exercise")).size;
}
