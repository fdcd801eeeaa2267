#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Database;

// The queries of the starting sets window: startingSetsAndReps (one row per
// set of an exercise at a level) and the level descriptions.

// A row as stored: Level and Reps are null for Null.
struct StartingSetRow
{
    QVariant level;
    QVariant reps;
};

// The rows whose Exercise is `exercise`, in table order.
QList<StartingSetRow> StartingSetRows(Database& db, const QString& exercise);

// Deletes every row of the exercise and adds one row per set given, in the
// order given (Weight left Null), in one transaction: all of it or none of
// it. Throws DbError.
void ReplaceStartingSets(Database& db, const QString& exercise, const QList<StartingSetRow>& sets);
