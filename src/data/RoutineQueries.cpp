#include "data/RoutineQueries.h"

#include "data/Database.h"

QList<RoutineExerciseRow> RoutineExerciseRows(Database& db, const QString& routine)
{
    // One statement: the routine's rows with a LEFT JOIN on their programs.
    QSqlQuery rows =
        db.select(QStringLiteral(
                      "SELECT r.rowid, r.[Day], r.[ProgramName], p.[ExerciseNickName] "
                      "From [Routine] r LEFT JOIN [Program] p ON p.[ProgramName] = r.[ProgramName] "
                      "Where r.[Routine] = ? Order by r.rowid, p.rowid"),
                  {Database::nameValue(routine)});
    auto orNull = [&rows](int column) {
        return rows.isNull(column) ? QVariant() : rows.value(column);
    };
    QList<RoutineExerciseRow> result;
    while (rows.next())
        result.append({rows.value(0).toLongLong(), orNull(1), orNull(2), orNull(3)});
    return result;
}
