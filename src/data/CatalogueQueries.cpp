/*
 * Looks up catalogue rows, each function running one query with bound values through Database and
 * reading either the first matching row or every row. Names go through Database::nameValue, so an
 * empty name binds Null and matches no row.
 */
#include "data/CatalogueQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

std::optional<QString> ExerciseMuscleGroup(Database& db, const QString& exercise)
{
    RecordSet rows(db, QStringLiteral("SELECT * From Exercises Where [ExerciseNickName] = ?"),
                   {Database::nameValue(exercise)});
    if (rows.eof())
        return std::nullopt;
    // A Null group gives an empty text rather than nullopt, so callers can tell a missing exercise
    // from one without a group.
    return rows.isNull(QStringLiteral("MuscleGroup")) ? QString()
                                                      : rows.text(QStringLiteral("MuscleGroup"));
}

bool ProgramExists(Database& db, const QString& program)
{
    QSqlQuery row =
        db.select(QStringLiteral("SELECT 1 From [program] Where [ProgramName] = ? LIMIT 1"),
                  {Database::nameValue(program)});
    // nextRow gives true on a first row; otherwise it ends the read and throws any engine error.
    return db.nextRow(row);
}

std::optional<QString> WizardRoutineFor(Database& db, int ageGroup, int goal, int equipment)
{
    RecordSet rule(
        db,
        QStringLiteral(
            "SELECT * From WorkoutWizard Where [Age] = ? AND [Goal] = ? AND [Equipment] = ?"),
        {ageGroup, goal, equipment});
    // Unlike ExerciseMuscleGroup, a Null routine counts the same as no rule.
    if (rule.eof() || rule.isNull(QStringLiteral("WizardRoutine")))
        return std::nullopt;
    return rule.text(QStringLiteral("WizardRoutine"));
}

QStringList WizardRoutines(Database& db)
{
    QStringList routines;
    RecordSet rules(db, QStringLiteral("workoutWizard"));
    for (; !rules.eof(); rules.moveNext())
        if (!rules.isNull(QStringLiteral("WizardRoutine")))
            routines << rules.text(QStringLiteral("WizardRoutine"));
    return routines;
}
