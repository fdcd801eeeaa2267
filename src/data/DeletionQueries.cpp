/*
 * Lists the names the deletion window offers, and deletes one exercise, program or routine
 * together with the rows that name it. namesOf collects one column and firstText reads the first
 * text of a query; the public functions are built on these two. Each deletion opens a
 * DbTransaction before its first read and commits only after its last DELETE returns, so a DbError
 * thrown midway never reaches the commit. Program and routine deletions first look for a trainee
 * who uses the item, and when one is found they return that name without writing anything.
 */
#include "data/DeletionQueries.h"

#include "data/Database.h"

#include <QSqlQuery>

namespace {

// The non-empty texts of `field` of `table`, in table order.
QStringList namesOf(Database& db, const QString& table, const QString& field)
{
    // Table and field are spliced into the SQL inside brackets, not bound, because placeholders
    // take values only; every caller passes a fixed name.
    QSqlQuery rows =
        db.select(QStringLiteral("SELECT [%1] From [%2] Order by rowid").arg(field, table));
    QStringList names;
    while (db.nextRow(rows)) {
        const QString name = rows.value(0).toString();
        // Null and empty values both come out of toString() empty, so neither gives an entry.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString firstText(Database& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery rows = db.select(sql, values);
    // With no row the result is a null QString, which DeletionResult reads as "not used".
    if (!db.nextRow(rows))
        return QString();
    const QString text = rows.value(0).toString();
    // Only the first row is wanted, so the read is ended here instead of stepping to the end.
    db.endRead(rows);
    return text;
}

} // namespace

QStringList ExerciseNamesToDelete(Database& db)
{
    return namesOf(db, QStringLiteral("exercises"), QStringLiteral("Exercise"));
}

QStringList ProgramNamesToDelete(Database& db)
{
    return namesOf(db, QStringLiteral("programNames"), QStringLiteral("ProgramName"));
}

QStringList RoutineNamesToDelete(Database& db)
{
    return namesOf(db, QStringLiteral("routineNames"), QStringLiteral("Routine"));
}

QString RoutineUsedBy(Database& db, const QString& routine)
{
    // The <> '' test keeps unnamed trainees out, so a routine used only by an unnamed trainee
    // counts as unused.
    return firstText(db,
                     QStringLiteral("SELECT [LikesToBeCalled] From [user] Where [Routine] = ? "
                                    "And [LikesToBeCalled] <> '' Order by rowid LIMIT 1"),
                     {Database::nameValue(routine)});
}

QString ProgramUsedBy(Database& db, const QString& program)
{
    // A trainee uses the program when some routine row of the trainee's routine has that
    // ProgramName; rowid order with LIMIT 1 picks the first such trainee.
    return firstText(
        db,
        QStringLiteral("SELECT [u].[LikesToBeCalled] From [user] AS [u] Where "
                       "[u].[LikesToBeCalled] <> '' And EXISTS (SELECT 1 From [routine] AS [r] "
                       "Where [r].[Routine] = [u].[Routine] And [r].[ProgramName] = ?) "
                       "Order by [u].rowid LIMIT 1"),
        {Database::nameValue(program)});
}

void DeleteExerciseRows(Database& db, const QString& exercise)
{
    const QVariant name = Database::nameValue(exercise);
    // The nickname is read before the exercises row goes; read after the delete, it would find
    // nothing.
    DbTransaction transaction(db);
    // Programs name an exercise by its nickname, which equals its name for
    // every exercise the program creates; rows of either leave the programs.
    const QString nickName =
        firstText(db,
                  QStringLiteral("SELECT [ExerciseNickName] From [exercises] Where [Exercise] = ? "
                                 "Order by rowid LIMIT 1"),
                  {name});
    // The subquery yields one rowid, so only the first row with a duplicated name is deleted and
    // the rest stay.
    db.exec(QStringLiteral("DELETE From [exercises] Where rowid = (SELECT rowid From [exercises] "
                           "Where [Exercise] = ? Order by rowid LIMIT 1)"),
            {name});
    // Both names are matched because they can differ: an exercise "Squat" with nickname "Back
    // squat" loses the program rows under either name.
    db.exec(QStringLiteral("DELETE From [program] Where [ExerciseNickName] = ? "
                           "Or [ExerciseNickName] = ?"),
            {name, Database::nameValue(nickName)});
    transaction.commit();
}

DeletionResult DeleteProgramRows(Database& db, const QString& program)
{
    const QVariant name = Database::nameValue(program);
    DbTransaction transaction(db);
    // A refusal returns before any DELETE runs and without a commit, so nothing has been written.
    DeletionResult result{ProgramUsedBy(db, program)};
    if (result.refused())
        return result;
    db.exec(QStringLiteral("DELETE From [programNames] Where rowid = (SELECT rowid From "
                           "[programNames] Where [ProgramName] = ? Order by rowid LIMIT 1)"),
            {name});
    db.exec(QStringLiteral("DELETE From [program] Where [ProgramName] = ?"), {name});
    // Routine rows that plan the program go too; the check above has already refused the case
    // where a named trainee's routine plans it.
    db.exec(QStringLiteral("DELETE From [routine] Where [ProgramName] = ?"), {name});
    transaction.commit();
    return result;
}

DeletionResult DeleteRoutineRows(Database& db, const QString& routine)
{
    const QVariant name = Database::nameValue(routine);
    DbTransaction transaction(db);
    DeletionResult result{RoutineUsedBy(db, routine)};
    if (result.refused())
        return result;
    db.exec(QStringLiteral("DELETE From [routineNames] Where rowid = (SELECT rowid From "
                           "[routineNames] Where [Routine] = ? Order by rowid LIMIT 1)"),
            {name});
    db.exec(QStringLiteral("DELETE From [routine] Where [Routine] = ?"), {name});
    // Workout wizard rules that propose the routine go as well, so no rule is left pointing at a
    // deleted routine.
    db.exec(QStringLiteral("DELETE From [workoutWizard] Where [WizardRoutine] = ?"), {name});
    transaction.commit();
    return result;
}
