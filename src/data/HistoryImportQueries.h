#pragma once

#include "data/ExerciseQueries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class Database;

// The queries of the import of other apps' workout history: the catalogue's
// exercises with their muscle groups, the trainee's entries already logged
// over the dates of a file, and the write of the whole import.

struct CatalogueExercise
{
    QString nickName;
    QString muscleGroup; // empty when Null
};

// Every exercise of the catalogue, in table order, Null nicknames left out.
QList<CatalogueExercise> CatalogueExercises(Database& db);

// One row of setsAndReps as the duplicate check compares it; a Null number
// is an invalid QVariant.
struct LoggedEntry
{
    QDate date;
    QString exercise;
    QVariant sets;
    QVariant reps;
    QVariant weight;
    QVariant time;
    QVariant distance;
};

// The trainee's entries dated from `first` to `last` (both included), read by
// one query. The empty trainee matches no row. Throws DbError.
QList<LoggedEntry> LoggedEntriesBetween(Database& db, const QString& trainee, const QDate& first,
                                        const QDate& last);

// One row to add; an invalid QVariant is stored as Null.
struct ImportedEntry
{
    QDate date;
    QString exercise;
    QVariant sets;
    QVariant reps;
    QVariant weight;
    QVariant time;
    QVariant distance;
    QVariant description;
};

// Told after every so many rows how many of `total` are written; answering
// false cancels the import.
using ImportProgress = std::function<bool(qsizetype written, qsizetype total)>;

// Adds the new exercises (as AddExercise adds one) and the trainee's entries,
// all in one transaction: everything or nothing. Answers false when
// `progress` cancelled it, with nothing written. Throws DbError, with nothing
// written either.
bool AddImportedHistory(Database& db, const QString& trainee,
                        const QList<ExerciseRecord>& newExercises,
                        const QList<ImportedEntry>& entries, const ImportProgress& progress = {});
