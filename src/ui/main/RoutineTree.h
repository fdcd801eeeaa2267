#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// What the routine tree shows for one trainee: the seven days of the assigned
// routine, each with its programs and each program with its exercises.
struct RoutineTreeProgram
{
    QString name;
    QString key;           // the program name followed by its day's key, e.g. Chest'3'
    QStringList exercises; // in the order of the program table
};

struct RoutineTreeDay
{
    int day = 0;  // 1 to 7
    QString key;  // '1' to '7'
    QString text; // "Day 1" to "Day 7"
    QList<RoutineTreeProgram> programs;
};

struct RoutineTreeData
{
    bool traineeFound = false;
    QString routine; // the trainee's routine, empty when the trainee has no row
    QList<RoutineTreeDay> days;
};

// The seven empty days.
QList<RoutineTreeDay> EmptyRoutineDays();

// The seven days of `routine` read from the routine and program tables. Days
// marked "off" or "repeat" stay empty; a program planned on several days shows
// under each of them, and a program listed twice on one day shows twice, the
// second node's key numbered (Chest'1'#2); rows naming a day outside 1 to 7 are
// left out.
QList<RoutineTreeDay> ReadRoutineDays(Database& db, const QString& routine);

// Reads the routine tree of `trainee`: their routine from the user table, and
// its days as ReadRoutineDays gives them. A trainee whose routine is "(none)"
// has no routine: seven empty days.
RoutineTreeData ReadRoutineTree(Database& db, const QString& trainee);

// The day (1 to 7) that a routine row's Day stands for, rounded to the
// nearest whole day; 0 for a value that is no day of the week (outside 0.5 to
// 7.5, infinite or NaN).
int RoutineDay(double day);
// The same for a Day as stored: a number, or a text that reads as one (any
// other text throws DbError TypeConversion).
int RoutineRowDay(const QVariant& stored);
