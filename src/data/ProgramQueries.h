#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The queries of the program wizards: programNames (one row per program) and
// program (one row per exercise of a program). Names compare exactly; the
// empty name matches no row.

// Every programNames.ProgramName in table order, Null ones left out.
QStringList ProgramNames(Database& db);
// True when some programNames row has this name.
bool ProgramNameExists(Database& db, const QString& name);
// The Description of the first programNames row (table order) of the program:
// a null text for a Null description, nothing when there is no such row.
std::optional<QString> ProgramDescription(Database& db, const QString& name);
// The ExerciseNickName of every program row of the program, in table order.
QStringList ProgramExercises(Database& db, const QString& name);

// Adds the program's programNames row and one program row per exercise, in
// the order given, with Level 1; all in one transaction. Throws DbError.
void AddProgram(Database& db, const QString& name, const QString& description,
                const QStringList& exercises);

// Sets the description of the program's first programNames row and replaces
// all its program rows by one per exercise, in the order given, with Level 0;
// all in one transaction. Routines that name the program keep naming it.
// Throws DbError.
void UpdateProgram(Database& db, const QString& name, const QString& description,
                   const QStringList& exercises);

// The largest number of characters the program name field takes (0 for no
// limit).
int ProgramNameSize(Database& db);
