#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The queries on the catalogue: exercises, programs and the new trainee
// wizard's rules. Names compare exactly; the empty name matches no row.

// The muscle group of the first exercise (table order) whose nickname is
// `exercise`: an empty text when its group is Null, nothing when the catalogue
// has no such exercise. Throws DbError.
std::optional<QString> ExerciseMuscleGroup(Database& db, const QString& exercise);

// True when the program table has a row of the program `program`.
bool ProgramExists(Database& db, const QString& program);

// The WizardRoutine of the first workoutWizard rule (table order) for the age
// group, goal and equipment codes; nothing when there is no such rule or its
// routine is Null.
std::optional<QString> WizardRoutineFor(Database& db, int ageGroup, int goal, int equipment);

// The WizardRoutine of every workoutWizard rule, in table order; Null ones
// left out.
QStringList WizardRoutines(Database& db);
