#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// The queries of the exercise log grid: a trainee's rows of setsAndReps with
// every field, corrected and deleted one row at a time.

struct ExerciseLogTable
{
    QStringList fields;       // every field of setsAndReps, in the table's order
    QList<qint64> rowids;     // per row
    QList<QVariantList> rows; // per row, one value per field (dates as QDate)
    QStringList numberFields; // the fields that hold numbers
    QStringList dateFields;   // the fields that hold dates
    // Number fields that keep whole numbers from -32768 to 32767.
    QStringList shortWholeFields;
    // Text fields with a size: the most characters each takes.
    QHash<QString, int> textSizes;
};

// The trainee's rows ("SELECT * From SetsAndReps Where [LikesToBeCalled] = ?"),
// in table order, or ascending by `orderBy`, a field of the table (ties in
// table order). The empty trainee matches no row. Throws DbError
// (ItemNotFound for a field the table does not have).
ExerciseLogTable ExerciseLogRows(Database& db, const QString& trainee, const QString& orderBy = {});

// Every row of the log (all trainees), as ExerciseLogRows, by trainee in table
// order.
ExerciseLogTable AllExerciseLogRows(Database& db);

// Writes the given fields of one row, each checked against its field's type
// and size. Throws DbError (TypeConversion, Overflow, FieldTooSmall, ...;
// NoCurrentRecord when the row is gone).
void UpdateExerciseLogRow(Database& db, qint64 rowid, const QHash<QString, QVariant>& values);

// The values of one row as they are stored now; empty when the row is gone.
QVariantList ExerciseLogRow(Database& db, qint64 rowid);

// Deletes one row.
void DeleteExerciseLogRow(Database& db, qint64 rowid);

// Adds rows, each a map of field to value, checked as UpdateExerciseLogRow
// checks them, all in one transaction: every row or none. `newTrainees` are
// added first in the same transaction, each with no routine ("(none)") and
// `startDate`. Throws DbError.
void AddExerciseLogRows(Database& db, const QList<QHash<QString, QVariant>>& rows,
                        const QStringList& newTrainees = {}, const QDate& startDate = {});

// The exercise nicknames of the catalogue.
QStringList CatalogueExerciseNames(Database& db);
