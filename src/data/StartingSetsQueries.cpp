/*
 * Reads and rewrites one exercise's startingSetsAndReps rows; ReplaceStartingSets swaps the whole
 * list instead of editing rows in place.
 */
#include "data/StartingSetsQueries.h"

#include "data/Database.h"
#include "data/ExerciseQueries.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

QList<StartingSetRow> StartingSetRows(Database& db, const QString& exercise)
{
    QList<StartingSetRow> sets;
    QSqlQuery rows = db.select(QStringLiteral("SELECT [Level], [Reps] From [startingSetsAndReps] "
                                              "Where [Exercise] = ? Order by rowid"),
                               {Database::nameValue(exercise)});
    // Null fields stay invalid QVariants, so callers can tell Null from 0.
    while (db.nextRow(rows))
        sets.append({rows.isNull(0) ? QVariant() : rows.value(0),
                     rows.isNull(1) ? QVariant() : rows.value(1)});
    return sets;
}

void ReplaceStartingSets(Database& db, const QString& exercise, const QList<StartingSetRow>& sets)
{
    // The delete and the inserts share this transaction: if an update throws before commit, the
    // deleted rows are not lost.
    DbTransaction transaction(db);
    db.exec(QStringLiteral("DELETE From [startingSetsAndReps] Where [Exercise] = ?"),
            {Database::nameValue(exercise)});
    // With an empty list the exercise is left with no rows.
    RecordSet rows = EmptySetOf(db, QStringLiteral("startingSetsAndReps"));
    for (const StartingSetRow& set : sets) {
        rows.addNew();
        rows.setValue(QStringLiteral("Exercise"), exercise);
        rows.setValue(QStringLiteral("Level"), set.level);
        rows.setValue(QStringLiteral("Reps"), set.reps);
        rows.update();
    }
    transaction.commit();
}
