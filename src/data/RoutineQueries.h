#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// The queries on routines (the routine table with the programs it plans).

// One row of a routine with the exercises of the program it names.
struct RoutineRow
{
    QVariant day;     // the Day as stored (a number or a text); null for Null
    QVariant program; // the ProgramName; null for Null
    // The program's exercises in the order of the program table; Null ones
    // left out.
    QStringList exercises;
};

// The rows of `routine` in table order, each with its program's exercises, read
// in one statement. The empty routine matches no row. Throws DbError.
QList<RoutineRow> RoutineRows(Database& db, const QString& routine);

// A program as the routine wizards list it.
struct ProgramListEntry
{
    QString name;
    QVariant description; // null for Null
};

// The programNames rows in table order; rows without a name left out.
// Throws DbError.
QList<ProgramListEntry> ProgramList(Database& db);

// The routine names of routineNames in table order; Null and empty names left
// out. Throws DbError.
QStringList RoutineNames(Database& db);

// True when some routineNames row has exactly this name.
bool RoutineNameExists(Database& db, const QString& routine);

// The largest number of characters the routine name field takes (0 for no
// limit). Throws DbError.
int RoutineNameSize(Database& db);

// The Description of the first routineNames row (table order) of `routine`:
// an empty text for Null, nothing when the routine has no row. Throws DbError.
std::optional<QString> RoutineDescription(Database& db, const QString& routine);

// The Day and ProgramName of the routine's rows in table order (no
// exercises). Throws DbError.
QList<RoutineRow> RoutineEntries(Database& db, const QString& routine);

// Adds a routine: its routineNames row, then one routine row per entry of each
// of the seven days (element d - 1 is day d), in one transaction: all of it or
// none of it. Throws DbError (FieldTooSmall for a name too long for its field).
void AddRoutine(Database& db, const QString& routine, const QString& description,
                const QList<QStringList>& days);

// Changes a routine: the Description of its first routineNames row, and its
// routine rows replaced by those of `days`, in one transaction. Throws DbError.
void ReplaceRoutine(Database& db, const QString& routine, const QString& description,
                    const QList<QStringList>& days);

// Sets the Routine of the trainee's first user row (table order), in one
// transaction. Throws DbError; answers false when the trainee has no row.
bool AssignRoutine(Database& db, const QString& trainee, const QString& routine);
