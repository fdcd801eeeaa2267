#pragma once

#include <QString>

class Database;

// Copies the shipped report templates (resources/reports of the source tree)
// into the folder "reports" of a test's program directory. False when the
// source tree is unknown (LIFTWISE_SOURCE_DIR unset).
bool CopyReportTemplates(const QString& programDir);

// A small workout world for the reports and the log grid:
//  - trainees, in this order: Bob (level 2), Jo's (level 1), Jo (level 2),
//    all on the routine "Test split";
//  - "Test split": day 1 program "Test push" (Test press, Test fly), day 2
//    off, day 3 program "Test pull" (Test row), day 4 repeat;
//  - starting sets of Test row: level 1 two sets (15, 12), level 2 three sets
//    (12, 10, 8); Test press level 2 one set (10);
//  - log rows: Bob 2 (2024-01-02 Test press, 2024-01-01 Test row), Jo's 3
//    (2024-02-01, 2024-02-03 Test press, 2024-02-02 Test row), Jo 1.
void AddReportFixture(Database& db);
