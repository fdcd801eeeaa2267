#pragma once

#include <QString>
#include <QStringList>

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

// Builds a complete shipped database at `path`: the tables, the upgrade and the
// reference rows, in one transaction. The file must not exist yet.
void createShippedDatabase(const QString& path);

} // namespace Schema
