#pragma once

#include "data/Database.h"
#include "data/Schema.h"

#include <QList>
#include <QString>
#include <functional>

// The versions of the schema of bodybuild.MDB, recorded in PRAGMA user_version:
//   0  the tables as the program first had them
//   1  the location and course upgrade of version 2.0: the location, duration
//      and course fields of the workout log, the Locations and Courses tables
// A file from before versions were recorded carries 0: with a field named
// exactly "Location" it is at version 1. Every later change of the schema is a
// numbered step, applied in order, each in one transaction that also records
// its number. The data layer asks no questions: start-up asks whether to apply
// the location upgrade (NeedsLocationUpgrade, UpgradeQuestionText), then calls
// UpgradeDatabaseFile.

struct SchemaStep
{
    int version; // the version the database is at once the step is applied
    std::function<void(Database&)> apply;
};

// The program's steps, in order of their versions.
const QList<SchemaStep>& SchemaSteps();
// The newest version this program knows: the last step's.
int CurrentSchemaVersion();

// The database's version: PRAGMA user_version, or for a file that records
// none, 1 when it has the location upgrade and 0 when it has not.
int SchemaVersion(const Database& db);

// True when any field of any table is named exactly "Location" (case counts).
bool HasLocationUpgrade(const Database& db);

// What the program itself makes a database at `version` of: the legacy tables
// and the steps up to that version, built once. Throws ItemNotFound for a
// version this program does not know.
const Schema::Shape& ExpectedShape(int version);

// What the database is made of, read through its connection.
Schema::Shape ShapeOf(const Database& db);

// How a file made of `found` differs from what this program makes (empty when
// it does not, and for a version newer than this program's).
QStringList SchemaDifferences(const Schema::Shape& found);

// Throws unless this program can use the database: UnrecognizedFormat when one
// of the program's tables is missing (no Liftwise database) or the file is not
// made as this program makes it (other columns or types, a trigger or view of
// its own), NewerVersion when its version is newer than `newest` (written by a
// newer program).
void CheckSchema(const Database& db, int newest = CurrentSchemaVersion());

// Opens the file and tells whether the location upgrade, the step the user is
// asked about, is still to be done. Writes nothing. Throws DbError: the open's
// errors, and CheckSchema's.
bool NeedsLocationUpgrade(const QString& path, Database::Mode mode = Database::Mode::ReadWrite);

// Applies, in order, every step whose version is above the database's, each in
// one transaction that also records the step's version: a step that fails is
// rolled back and leaves the database at the version before it. A database
// newer than the last step is refused (NewerVersion) before anything is written.
void ApplySchemaSteps(Database& db, const QList<SchemaStep>& steps = SchemaSteps());

// Opens the file, applies the steps it lacks (ApplySchemaSteps) and closes it.
void UpgradeDatabaseFile(const QString& path);

// The location upgrade (step 1), all of it or none of it: the three fields, the
// two tables with their seed rows, and the indexes the program's lookups use.
void ApplyLocationUpgrade(Database& db);

// Step 2: the index on trainee, exercise and date behind the log panel's last
// sessions of an exercise. It changes no result; no question is asked for it.
void AddLastSessionsIndex(Database& db);

// The question start-up asks before the location upgrade.
QString UpgradeQuestionText();
