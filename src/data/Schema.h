#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The tables of bodybuild.MDB and the shipped database built from the checked-in
// seed SQL (src/data/seed, carried in the program as resources).
namespace Schema {

// The database file's name in the program directory.
QString databaseFileName();

// The table names, in the order the shared cursors are opened. The location
// and course tables exist only after the upgrade and are not listed here.
const QStringList& tables();

// Text of a seed script, e.g. "001_schema.sql".
QString seedScript(const QString& name);

// Creates the tables as they were before the location and course upgrade.
void createLegacyTables(Database& db);

// Builds a complete shipped database at `path`: the tables, the schema steps
// and the reference rows, in one transaction. The file must not exist yet.
void createShippedDatabase(const QString& path);

// Writes a new file for `path` through `build` (given a new file name in the
// same folder; createShippedDatabase, say) and only once it is complete puts
// it in place of `path`, replacing a file there in one step. When `build`
// throws, or the new file cannot be put in place, `path` is left as it was,
// the partial file is removed and the error is passed on.
void replaceDatabaseFile(const QString& path, const std::function<void(const QString&)>& build);

} // namespace Schema
