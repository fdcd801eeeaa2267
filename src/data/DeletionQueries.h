#pragma once

#include <QString>
#include <QStringList>

class Database;

// The queries of the deletion window: the names it lists and the deletion of
// one routine, program or exercise with the rows that depend on it. A trainee
// is deleted by DeleteTraineeRows (data/TraineeQueries.h). Names compare
// exactly (case and blanks count); the empty name matches no row.

// The names of one kind of item, in table order; Null and empty names are
// left out. Throw DbError.
QStringList ExerciseNamesToDelete(Database& db); // exercises.Exercise
QStringList ProgramNamesToDelete(Database& db);  // programNames.ProgramName
QStringList RoutineNamesToDelete(Database& db);  // routineNames.Routine

// The first trainee (user table order, named trainees only) whose routine is
// `routine`; empty when no trainee uses it.
QString RoutineUsedBy(Database& db, const QString& routine);
// The first trainee (user table order, named trainees only) whose routine
// plans `program` on some day; empty when no trainee's routine has it.
QString ProgramUsedBy(Database& db, const QString& program);

// What a deletion did: `usedBy` names the trainee who uses the item, in which
// case nothing was deleted.
struct DeletionResult
{
    QString usedBy;
    bool refused() const { return !usedBy.isEmpty(); }
};

// Each deletion is one transaction: every row goes, or (on a DbError, which is
// thrown) none does. The shared cursors of the tables named are to be
// requeried by the caller afterwards.
//
// The first exercises row whose Exercise is `exercise`, and every program row
// of that exercise: the exercise leaves every program, the programs stay. The
// log (setsAndReps) and the starting sets and repetitions stay.
void DeleteExerciseRows(Database& db, const QString& exercise);
// Refused while a trainee's routine plans the program. Otherwise the first
// programNames row, every program row of the program, and every routine row
// that plans it (the program leaves the routines no trainee uses).
DeletionResult DeleteProgramRows(Database& db, const QString& program);
// Refused while a trainee follows the routine. Otherwise the first
// routineNames row, every routine row of the routine, and every workoutWizard
// rule that proposes it to a new trainee.
DeletionResult DeleteRoutineRows(Database& db, const QString& routine);
