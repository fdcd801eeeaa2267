#pragma once

#include <QList>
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

// What a database file is made of, as the engine describes it: the tables with
// their columns, the unique indexes, and the triggers and views.
struct Column
{
    QString name;
    QString type; // as declared
    bool notNull = false;
    QString defaultValue;
    bool key = false;
};

struct TableShape
{
    QString name; // as stored
    QList<Column> columns;
    QStringList uniqueIndexes;
};

struct Shape
{
    QList<TableShape> tables;
    QStringList triggers; // "name (on table)"
    QStringList views;
    int recordedVersion = 0; // PRAGMA user_version

    const TableShape* table(const QString& name) const; // any case; null when none
    // The version the file is at: the recorded one, or for a file that records
    // none, 1 when a field of any table is named exactly "Location".
    int version() const;
};

// Runs a read of the schema with its bound values and answers every row as
// text (a Null as a null string).
using ShapeReader =
    std::function<QList<QStringList>(const QString& sql, const QStringList& values)>;
Shape readShape(const ShapeReader& read);

// How `found` differs from `expected`, in words: a table or column that is
// missing or has another type or constraint, a column, unique index, trigger
// or view that `expected` does not have. Tables `expected` does not have are
// left alone. Empty when they match.
QStringList differences(const Shape& expected, const Shape& found);

} // namespace Schema
