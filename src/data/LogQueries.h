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
