#pragma once

#include <QDate>
#include <QString>
#include <optional>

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
};

// The entry of `exercise` that `trainee` logged last, in table order (the
// highest rowid of their rows of that exercise); nothing when there is none.
// The empty trainee or exercise matches no row. Throws DbError.
std::optional<LogEntryValues> LatestLogEntry(Database& db, const QString& trainee,
                                             const QString& exercise);
