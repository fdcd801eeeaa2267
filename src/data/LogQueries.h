#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

class Database;

// The queries on a trainee's log (the setsAndReps table).

// The values of one log entry as the log panel shows them: each number and the
// description as text (nothing where the field is Null), the date without its
// time (null when the field is Null or not a date).
struct LogEntryValues
{
    QDate date;
    std::optional<QString> sets;
    std::optional<QString> reps;
    std::optional<QString> weight;
    std::optional<QString> time;
    std::optional<QString> distance;
    std::optional<QString> description;
    std::optional<QString> course; // nothing also where the log has no Course column
};

// The entry of `exercise` that `trainee` logged last, in table order (the
// highest rowid of their rows of that exercise); nothing when there is none.
// The empty trainee or exercise matches no row. Throws DbError.
std::optional<LogEntryValues> LatestLogEntry(Database& db, const QString& trainee,
                                             const QString& exercise);

// Where AddLogEntry stopped when the engine refused the entry: the column whose
// value was being set (empty when the row itself was refused) and that
// column's text size (0 for unlimited, another type, or no column).
struct LogEntryRefusal
{
    QString column;
    int columnSize = 0;
};

// Appends a setsAndReps row with `fields` (column and value, set in this
// order). The log's rows are not read for it (the shared cursor reads them
// again when next asked for). Each value is checked against
// its column as it is set; a refused one (DbError FieldTooSmall, Overflow,
// TypeConversion) writes nothing, and `refusal`, when given, tells where the
// entry stopped. Throws DbError.
void AddLogEntry(Database& db, const QList<std::pair<QString, QVariant>>& fields,
                 LogEntryRefusal* refusal = nullptr);

// One row of a trainee's log of an exercise, with the numbers the log panel
// compares between sessions (nothing where a field is Null).
struct LogSessionRow
{
    QDate date;
    std::optional<double> sets;
    std::optional<double> reps;
    std::optional<double> weight;
    std::optional<double> time;
    std::optional<double> distance;
    QString course; // empty where it is Null or the log has no Course column
};

// The rows of `exercise` that `trainee` logged on their `sessions` latest
// dates: newest date first, the rows of one date in table order. Rows without
// a date are left out. The empty trainee or exercise matches no row. One read
// over the index on trainee, exercise and date. Throws DbError.
QList<LogSessionRow> LastSessionRows(Database& db, const QString& trainee, const QString& exercise,
                                     int sessions);

// What the log panel needs to know of an exercise beyond its muscle group.
struct ExerciseTrainingFacts
{
    QString equipmentType;   // the exercises row's EquipmentType ("barbell")
    QList<double> levelReps; // the starting repetitions of the trainee's level, per set
};

// The facts of the exercise whose ExerciseNickName is `exercise` (the first
// such row), for `trainee`'s expertise level. Empty parts where nothing is
// stored. Throws DbError.
ExerciseTrainingFacts TrainingFacts(Database& db, const QString& trainee, const QString& exercise);
