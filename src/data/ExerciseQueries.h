#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;
class RecordSet;

// The queries of the exercise wizards: the exercise catalogue and the
// reference lists its entries are chosen from. Names compare exactly (case and
// blanks count); lists come in table order, Null entries left out.

// A record set over `table` that holds no row: for adding rows, each value
// checked against its field as it is set.
RecordSet EmptySetOf(Database& db, const QString& table);

// Every muscles.Muscle; of one group: those whose MuscleGroup is `group`.
QStringList MuscleNames(Database& db);
QStringList MusclesOfGroup(Database& db, const QString& group);
// Every equipment.Description and every position.Position.
QStringList EquipmentNames(Database& db);
QStringList PositionNames(Database& db);

// Every exercises.ExerciseNickName (the key other tables use), and every
// exercises.Exercise (the name the starting sets are kept under).
QStringList ExerciseNickNames(Database& db);
QStringList ExerciseNames(Database& db);
// The nicknames of the exercises whose MuscleGroup is `group`.
QStringList ExercisesOfGroup(Database& db, const QString& group);

// True when some exercises row has this Exercise name.
bool ExerciseNameExists(Database& db, const QString& name);

// One exercises row. A Null field is a null QString (isNull()).
struct ExerciseRecord
{
    qint64 rowid = 0; // 0 for a row not yet stored
    QString exercise;
    QString nickName;
    QString muscleGroup;
    QString muscle;
    QString equipmentType;
    QString position;
    QString description;
    QString benefit;
};

// The first row (table order) whose ExerciseNickName is `nickName`.
std::optional<ExerciseRecord> FindExercise(Database& db, const QString& nickName);

// Adds the exercise's row (Exercise and ExerciseNickName both `record.exercise`)
// and its five starting sets, one per level 1 to 5 with 1 repetition and
// weight 0, in one transaction: all of it or none of it. Throws DbError.
void AddExercise(Database& db, const ExerciseRecord& record);

// Rewrites the row `record.rowid` with the record's fields, Exercise and
// ExerciseNickName both set to `record.nickName`. Throws DbError.
void UpdateExercise(Database& db, const ExerciseRecord& record);

// The largest number of characters the exercise name field takes (0 for no
// limit).
int ExerciseNameSize(Database& db);
