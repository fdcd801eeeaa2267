#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Database;

// The queries on a trainee's lifts: the entries of their log (setsAndReps)
// that carry a weight, read by the personal bests and the lift chart.
// Names compare exactly; the empty trainee matches no row.

// One entry of the log with a weight other than 0.
struct WeightedLogRow
{
    QString exercise; // ExerciseNickName
    QDate date;       // null when the field is Null
    double weight = 0;
    std::optional<double> reps; // nothing where Null
    QString description;        // empty where Null
};

// The trainee's entries whose Weight is neither 0 nor Null, in table order.
// Throws DbError.
QList<WeightedLogRow> WeightedLogRows(Database& db, const QString& trainee);

// The date of the trainee's earliest log entry of any exercise; a null date
// when they have none. Throws DbError.
QDate FirstLogDate(Database& db, const QString& trainee);
