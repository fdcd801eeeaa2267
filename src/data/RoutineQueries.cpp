/*
 * Reads and writes routines through Database. Each reader runs one SELECT and walks its rows with
 * nextRow, turning Null columns into null QVariants. Each writer opens a DbTransaction and adds or
 * edits rows through a RecordSet; on a throw it cancels the pending edit and passes the error on,
 * and it commits only after every write has gone through. AddRoutine and ReplaceRoutine share
 * addDayRows for the per-day routine rows. Every WHERE on a name binds that name through
 * Database::nameValue.
 */
#include "data/RoutineQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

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
    // The rowid of the routine row now being filled. The isEmpty test below starts the first group
    // whatever this starting value is.
    qint64 routineRow = 0;
    while (db.nextRow(rows)) {
        const qint64 rowid = rows.value(0).toLongLong();
        // The joined rows of one routine row are adjacent because of the ORDER BY r.rowid, so a
        // new RoutineRow starts only when the rowid changes. For example, rows (5, x), (5, y), (6,
        // Null) give two entries: one with exercises [x, y] and one with none.
        if (result.isEmpty() || rowid != routineRow) {
            routineRow = rowid;
            result.append({rows.isNull(1) ? QVariant() : rows.value(1),
                           rows.isNull(2) ? QVariant() : rows.value(2),
                           {}});
        }
        // A Null exercise is what the LEFT JOIN gives for a program with no exercise rows, so that
        // entry keeps an empty list.
        if (!rows.isNull(3))
            result.last().exercises << rows.value(3).toString();
    }
    return result;
}

namespace {

void addDayRows(Database& db, const QString& routine, const QList<QStringList>& days)
{
    // The RecordSet is used only to add rows, so its filter on the routine name only limits what
    // it reads.
    RecordSet rows(db, QStringLiteral("SELECT * From [Routine] Where [Routine] = ?"),
                   {Database::nameValue(routine)});
    // The list position gives the day: element 0 is written as Day 1. An empty day adds no rows.
    for (qsizetype d = 0; d < days.size(); ++d) {
        for (const QString& program : days.at(d)) {
            rows.addNew();
            try {
                rows.setValue(QStringLiteral("Routine"), routine);
                rows.setValue(QStringLiteral("ProgramName"), program);
                rows.setValue(QStringLiteral("Day"), static_cast<int>(d + 1));
                rows.update();
            } catch (...) {
                // Drops the half-made row before the error goes on to the caller, whose
                // transaction has not been committed.
                rows.cancelUpdate();
                throw;
            }
        }
    }
}

} // namespace

QList<ProgramListEntry> ProgramList(Database& db)
{
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT [ProgramName], [Description] From [ProgramNames] Order by rowid"));
    QList<ProgramListEntry> programs;
    while (db.nextRow(rows)) {
        const QString name = rows.value(0).toString();
        // A Null name reads as an empty string, so Null and empty names are both skipped.
        if (name.isEmpty())
            continue;
        programs.append({name, rows.isNull(1) ? QVariant() : rows.value(1)});
    }
    return programs;
}

QStringList RoutineNames(Database& db)
{
    QSqlQuery rows =
        db.select(QStringLiteral("SELECT [Routine] From [RoutineNames] Order by rowid"));
    QStringList names;
    while (db.nextRow(rows)) {
        const QString name = rows.value(0).toString();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool RoutineNameExists(Database& db, const QString& routine)
{
    QSqlQuery row =
        db.select(QStringLiteral("SELECT 1 From [RoutineNames] Where [Routine] = ? LIMIT 1"),
                  {Database::nameValue(routine)});
    // The LIMIT 1 lets the first matching row answer; no match means nextRow finds nothing.
    return db.nextRow(row);
}

int RoutineNameSize(Database& db)
{
    const FieldDef name = db.field(QStringLiteral("routineNames"), QStringLiteral("Routine"));
    // Only a text field carries a size here; a field of any other type counts as having no limit.
    return name.type == FieldType::Text ? name.size : 0;
}

std::optional<QString> RoutineDescription(Database& db, const QString& routine)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT [Description] From [RoutineNames] "
                                             "Where [Routine] = ? Order by rowid LIMIT 1"),
                              {Database::nameValue(routine)});
    if (!db.nextRow(row))
        return std::nullopt;
    // A Null Description becomes an empty text, which is kept apart from nullopt (no row at all).
    const std::optional<QString> description = row.isNull(0) ? QString() : row.value(0).toString();
    // Only the first row is read, so the query is ended here rather than by a further nextRow.
    db.endRead(row);
    return description;
}

QList<RoutineRow> RoutineEntries(Database& db, const QString& routine)
{
    QSqlQuery rows = db.select(QStringLiteral("SELECT [Day], [ProgramName] From [Routine] "
                                              "Where [Routine] = ? Order by rowid"),
                               {Database::nameValue(routine)});
    QList<RoutineRow> entries;
    while (db.nextRow(rows))
        entries.append({rows.isNull(0) ? QVariant() : rows.value(0),
                        rows.isNull(1) ? QVariant() : rows.value(1),
                        {}});
    return entries;
}

void AddRoutine(Database& db, const QString& routine, const QString& description,
                const QList<QStringList>& days)
{
    // The names row and the day rows are written under this transaction, and commit is reached
    // only when both steps succeed.
    DbTransaction transaction(db);
    RecordSet names(db, QStringLiteral("SELECT * From [RoutineNames] Where [Routine] = ?"),
                    {Database::nameValue(routine)});
    names.addNew();
    try {
        names.setValue(QStringLiteral("Routine"), routine);
        names.setValue(QStringLiteral("Description"), description);
        names.update();
    } catch (...) {
        names.cancelUpdate();
        throw;
    }
    addDayRows(db, routine, days);
    transaction.commit();
}

void ReplaceRoutine(Database& db, const QString& routine, const QString& description,
                    const QList<QStringList>& days)
{
    const QVariant name = Database::nameValue(routine);
    DbTransaction transaction(db);
    // Only the first row of the name (lowest rowid) gets the new Description. A routine with no
    // names row changes nothing here, yet its routine rows are still replaced.
    db.exec(QStringLiteral("UPDATE [RoutineNames] Set [Description] = ? Where rowid = "
                           "(SELECT rowid From [RoutineNames] Where [Routine] = ? "
                           "Order by rowid LIMIT 1)"),
            {description, name});
    // Every routine row of the name is removed before the new ones are added, so rows of the old
    // plan never mix with the new one.
    db.exec(QStringLiteral("DELETE From [Routine] Where [Routine] = ?"), {name});
    addDayRows(db, routine, days);
    transaction.commit();
}

bool AssignRoutine(Database& db, const QString& trainee, const QString& routine)
{
    DbTransaction transaction(db);
    RecordSet users(db, QStringLiteral("SELECT * From [User] Where [LikesToBeCalled] = ?"),
                    {Database::nameValue(trainee)});
    // Returns before any write and without committing, so nothing changes for an unknown trainee.
    if (users.recordCount() == 0)
        return false;
    // With several user rows of one name, only the first one read gets the routine.
    users.moveFirst();
    users.edit();
    try {
        users.setValue(QStringLiteral("Routine"), routine);
        users.update();
    } catch (...) {
        users.cancelUpdate();
        throw;
    }
    transaction.commit();
    return true;
}
