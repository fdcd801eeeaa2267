/*
 * Reads and writes a program's catalogue entry: one programNames row names and describes the
 * program, and program rows list its exercises in rowid order. Reads go through Database::select
 * with names bound by Database::nameValue. Writes insert rows through a RecordSet made by
 * EmptySetOf, and AddProgram and UpdateProgram each wrap their whole write in one DbTransaction
 * that is committed only after every row is written.
 */
#include "data/ProgramQueries.h"

#include "data/Database.h"
#include "data/ExerciseQueries.h"
#include "data/RecordSet.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

void addProgramRows(Database& db, const QString& name, const QStringList& exercises, int level)
{
    // Each addNew, setValue, update cycle inserts one row, so rowid order follows the list's
    // order; an empty list writes no program row.
    RecordSet program = EmptySetOf(db, QStringLiteral("program"));
    for (const QString& exercise : exercises) {
        program.addNew();
        program.setValue(QStringLiteral("ProgramName"), name);
        program.setValue(QStringLiteral("ExerciseNickName"), exercise);
        program.setValue(QStringLiteral("Level"), level);
        program.update();
    }
}

} // namespace

QStringList ProgramNames(Database& db)
{
    QStringList names;
    QSqlQuery rows =
        db.select(QStringLiteral("SELECT [ProgramName] From [programNames] Order by rowid"));
    while (db.nextRow(rows))
        if (!rows.isNull(0))
            names << rows.value(0).toString();
    return names;
}

bool ProgramNameExists(Database& db, const QString& name)
{
    QSqlQuery row =
        db.select(QStringLiteral("SELECT 1 From [programNames] Where [ProgramName] = ? LIMIT 1"),
                  {Database::nameValue(name)});
    // Only whether a first row exists matters; LIMIT 1 stops the search at the first match.
    return db.nextRow(row);
}

std::optional<QString> ProgramDescription(Database& db, const QString& name)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT [Description] From [programNames] "
                                             "Where [ProgramName] = ? Order by rowid LIMIT 1"),
                              {Database::nameValue(name)});
    if (!db.nextRow(row))
        return std::nullopt;
    // A Null description becomes a null QString, unlike a missing program, which returns nullopt
    // before anything is read.
    const QString description = row.isNull(0) ? QString() : row.value(0).toString();
    db.endRead(row);
    return description;
}

QStringList ProgramExercises(Database& db, const QString& name)
{
    QStringList exercises;
    QSqlQuery rows = db.select(QStringLiteral("SELECT [ExerciseNickName] From [program] "
                                              "Where [ProgramName] = ? Order by rowid"),
                               {Database::nameValue(name)});
    while (db.nextRow(rows))
        if (!rows.isNull(0))
            exercises << rows.value(0).toString();
    return exercises;
}

void AddProgram(Database& db, const QString& name, const QString& description,
                const QStringList& exercises)
{
    DbTransaction transaction(db);
    RecordSet names = EmptySetOf(db, QStringLiteral("programNames"));
    names.addNew();
    names.setValue(QStringLiteral("ProgramName"), name);
    names.setValue(QStringLiteral("Description"), description);
    names.update();
    addProgramRows(db, name, exercises, 1);
    transaction.commit();
}

void UpdateProgram(Database& db, const QString& name, const QString& description,
                   const QStringList& exercises)
{
    DbTransaction transaction(db);
    RecordSet names(db, QStringLiteral("SELECT * From [programNames] Where [ProgramName] = ?"),
                    {Database::nameValue(name)});
    // When no programNames row has the name, the description is left as it is, but the exercise
    // rows are still replaced.
    if (!names.eof()) {
        names.edit();
        names.setValue(QStringLiteral("Description"), description);
        names.update();
    }
    // Deleting before re-adding keeps the rowid order equal to the new list's order.
    db.exec(QStringLiteral("DELETE From [program] Where [ProgramName] = ?"),
            {Database::nameValue(name)});
    addProgramRows(db, name, exercises, 0);
    transaction.commit();
}

int ProgramNameSize(Database& db)
{
    return db.field(QStringLiteral("programNames"), QStringLiteral("ProgramName")).size;
}
