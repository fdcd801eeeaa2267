#include "data/RoutineQueries.h"

#include "data/Database.h"

#include <QSqlQuery>

QList<RoutineRow> RoutineRows(Database& db, const QString& routine)
{
    // The routine's rows with a LEFT JOIN on their programs: a routine row
    // gives one row per exercise, or one with a Null exercise when its program
    // has none.
    QSqlQuery rows =
        db.select(QStringLiteral(
                      "SELECT r.rowid, r.[Day], r.[ProgramName], p.[ExerciseNickName] "
                      "From [Routine] r LEFT JOIN [Program] p ON p.[ProgramName] = r.[ProgramName] "
                      "Where r.[Routine] = ? Order by r.rowid, p.rowid"),
                  {Database::nameValue(routine)});
    QList<RoutineRow> result;
    qint64 routineRow = 0;
    while (db.nextRow(rows)) {
        const qint64 rowid = rows.value(0).toLongLong();
        if (result.isEmpty() || rowid != routineRow) {
            routineRow = rowid;
            result.append({rows.isNull(1) ? QVariant() : rows.value(1),
                           rows.isNull(2) ? QVariant() : rows.value(2),
                           {}});
        }
        if (!rows.isNull(3))
            result.last().exercises << rows.value(3).toString();
    }
    return result;
}
