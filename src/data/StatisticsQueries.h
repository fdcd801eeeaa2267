#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The queries behind the workout statistics: each gathers one figure of a
// trainee's log (the setsAndReps rows with exactly that LikesToBeCalled) in
// one statement. A workout is one day among the trainee's rows: several
// exercises logged on one date are one workout, and a date stored with a time
// of day falls on its day. The empty trainee matches no row. Every function
// throws DbError.
//
// Totals are summed as the engine's doubles and counts come as 64-bit
// integers, so that no log is too long for them.

// The distinct workout dates in [from, until), in date order.
QList<QDate> WorkoutDates(Database& db, const QString& trainee, const QDate& from,
                          const QDate& until);

// The number of workout days in the whole log.
qint64 WorkoutDayCount(Database& db, const QString& trainee);

// The day of the trainee's earliest log row; an invalid date for an empty log.
QDate FirstWorkoutDate(Database& db, const QString& trainee);

// The StartDate of the trainee's first user row: nothing when they have no
// user row, an invalid date when the field is Null or not a date.
std::optional<QDate> TraineeStartDate(Database& db, const QString& trainee);

// The number of rows of `routine` whose program is "off" or "repeat".
qint64 RestDayCount(Database& db, const QString& routine);

// The exercises logged on `day`, each once, in the order they were first
// logged that day.
QStringList ExercisesOnDate(Database& db, const QString& trainee, const QDate& day);

// The workouts that have a duration: for each day, the Duration of its first
// row (table order) that has one.
struct DurationTotals
{
    qint64 workouts = 0; // dates with a duration
    qint64 minutes = 0;  // the sum of those durations
};
DurationTotals WorkoutDurations(Database& db, const QString& trainee);

// Sets and repetitions of the rows that have a number of sets: all of them,
// and those with a weight other than 0. A row's Reps are the repetitions of
// each of its sets, so its repetitions are Sets x Reps.
struct SetTotals
{
    double sets = 0;
    double reps = 0; // the sum of Sets x Reps
    double weightedSets = 0;
    double weightedReps = 0;
};
SetTotals SetAndRepTotals(Database& db, const QString& trainee);

// A name with a count or a total, in order of first appearance in the log.
struct NamedCount
{
    QString name;
    qint64 count = 0;
};
struct NamedTotal
{
    QString name;
    double total = 0;
};

// Each location (neither empty nor "(none)") with its number of workout days
// there.
QList<NamedCount> WorkoutDaysByLocation(Database& db, const QString& trainee);

// Each equipment type with the sets logged on its exercises. A logged
// exercise takes the type of its first catalogue row; rows of exercises the
// catalogue does not hold are left out, and a Null type reads as empty text.
QList<NamedTotal> SetsByEquipment(Database& db, const QString& trainee);

// Each course (neither empty nor "(none)") run, with the number of runs and
// their times.
struct CourseTotals
{
    QString course;
    qint64 times = 0;
    double totalTime = 0;
    std::optional<double> bestTime; // the shortest time; nothing when no run has one
};
QList<CourseTotals> CardioByCourse(Database& db, const QString& trainee);

// The rows with a weight other than 0, gathered by the muscle group of every
// catalogue row of their exercise: the sets, repetitions (sets x repetitions
// per set) and weight x sets x repetitions. Every group the catalogue names is
// reported, in no set order.
struct MuscleGroupTotals
{
    QString group;
    double sets = 0;
    double reps = 0; // the sum of Sets x Reps
    double weight = 0;
};
QList<MuscleGroupTotals> WeightedTotalsByMuscleGroup(Database& db, const QString& trainee);

// The volume (sets x repetitions x weight) of each workout day in
// [from, until) by muscle group, each exercise counting for the group of every
// catalogue row it has (as WeightedTotalsByMuscleGroup). A day whose rows carry
// no weight appears once with an empty group and volume 0, so every workout in
// the range is reported. In date order.
struct DayVolume
{
    QDate date;
    QString group;
    double volume = 0;
};
QList<DayVolume> VolumeByDate(Database& db, const QString& trainee, const QDate& from,
                              const QDate& until);
