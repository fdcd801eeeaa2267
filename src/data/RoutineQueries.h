#pragma once

#include <QList>
#include <QVariant>

class Database;

// The queries on routines (the routine table with the programs it plans).

// One row of a routine joined with one exercise of its program: a routine row
// gives one of these per exercise of its program, in the order of the program
// table, or one with a Null exercise when its program has none.
struct RoutineExerciseRow
{
    qint64 routineRow = 0; // the routine row's rowid
    QVariant day;          // the Day as stored (a number, a text or Null)
    QVariant program;      // the ProgramName as stored (Null: a null QVariant)
    QVariant exercise;     // the ExerciseNickName, or a null QVariant
};

// The rows of `routine` in table order, each with its program's exercises.
// The empty routine matches no row. Throws DbError.
QList<RoutineExerciseRow> RoutineExerciseRows(Database& db, const QString& routine);
