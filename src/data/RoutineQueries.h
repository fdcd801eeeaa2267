#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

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
