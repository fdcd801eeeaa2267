#pragma once

#include "data/Database.h"

#include <QString>

class QWidget;

// The one schema upgrade of bodybuild.MDB: the location, duration and course
// fields of the workout log, with the Locations and Courses tables.

// True when any field of any table is named exactly "Location" (case counts).
bool HasLocationUpgrade(const Database& db);

// The upgrade itself, all of it or none of it: the three fields, the two tables
// with their seed rows, and the indexes the program's lookups use.
void ApplyLocationUpgrade(Database& db);

// The question asked before upgrading.
QString UpgradeQuestionText();

// Opens the database at `path`, and when it lacks the upgrade asks whether to
// apply it. Returns the location and course feature flag: true when the
// database has (or now has) the upgrade, false when the user declined. Leaves
// the database closed. Throws DbError on any engine failure.
bool UpgradeDatabaseSchema(const QString& path, QWidget* parent = nullptr,
                           Database::Mode mode = Database::Mode::ReadWrite);
