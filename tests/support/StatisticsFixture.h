#pragma once

#include <QDate>

class Database;

// One small log for the statistics tests, written into `db` (a shipped
// database): exercises of its own, trainees with their user and routine rows,
// and their workouts. The figures it gives are worked out by hand beside the
// tests that use them.
//
// Ann: starts 2024-01-01, routine "Ann's week" with three "off" days; worked
//   out on 2023-06-10, 2024-05-20, 06-01, 06-03, 06-05 and 06-10 (strength and
//   cardio, at the club, at home, at "(none)" and at no location).
// Bob: one workout on 2024-06-02 (it must never count for Ann).
// Cy: routine "(none)", no start date; two exercises and a run of 28.5
//   minutes on 2024-06-01.
// Di: no routine; a leg workout at home every day from 2024-06-01 to 06-03.
// Flo: one workout at home on 2024-06-01, its second row stored with a time
//   of day; "T dip" has two catalogue rows, chest and arms.
// Eve: no user row and no log.
void WriteStatisticsFixture(Database& db);

// The day the fixture's figures are worked out for.
inline QDate FixtureToday()
{
    return QDate(2024, 6, 15);
}
