#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

// Copies of bodybuild.MDB: backups, restores and the move of a log to another
// folder. A copy is taken with SQLite's online backup, page by page from one
// read transaction, so it is consistent even while the program writes to the
// database through its own connection. Every copy is written under a temporary
// name beside its target, checked, and only then renamed into place; a copy
// that fails leaves no file behind and never touches its source.
//
// These functions use SQLite directly, not the QtSql connections, so they may
// run on a thread of their own.
namespace Backup {

enum class Problem
{
    None,
    CannotRead,   // the file is missing or cannot be opened or read
    NotADatabase, // the file is not a database
    Damaged,      // the integrity check found faults
    NotLiftwise,  // a database without the Liftwise tables
    OtherSchema,  // the Liftwise tables, but not as Liftwise makes them
    Unfinished,   // a copy taken while a write was under way (its journal beside it)
    NewerSchema,  // written by a newer Liftwise
    CannotWrite,  // the copy could not be written (a full disk, no permission)
    Differs,      // the copy does not hold the rows of its source
};

struct Result
{
    Problem problem = Problem::None;
    QString detail; // the engine's own words, or what differed
    bool ok() const { return problem == Problem::None; }
};

// Checks that `path` is an intact Liftwise database this program can open:
// no unfinished write is beside it, the integrity check passes, every Liftwise
// table is there as this program makes it (columns, types, no trigger or view
// of its own) and its schema version is not newer than this program's.
Result check(const QString& path);

// Copies the database at `source` to `target`, replacing `target` when it
// exists. The copy is verified (integrity check, and the row count of every
// table against the source as it was copied) before it takes `target`'s name.
// The copy is readable and writable by its owner alone. When `target` is a
// link to a file, that file is replaced and the link stays.
Result copy(const QString& source, const QString& target);

// The number of rows of every table of `path` (names as stored); empty when
// the file cannot be read.
QMap<QString, qint64> rowCounts(const QString& path);

// True when the database at `path` can be read and holds at least one trainee.
bool holdsTrainees(const QString& path);

// The daily backups in a backup folder: "bodybuild-YYYY-MM-DD", a folder
// holding the database and the user's other files (DataFolder writes them),
// or "bodybuild-YYYY-MM-DD.MDB", the database alone, as earlier versions
// kept them.
QString dailyFolderName(const QDate& date);
QString dailyFileName(const QDate& date);
// The daily backups in `folder` of either form, oldest first.
QStringList dailyBackups(const QString& folder);
// Removes the oldest daily backups of `folder` dated up to `today` beyond the
// newest `keep`; answers the names removed. Backups dated after `today` (taken
// before the clock was set back) are neither counted nor removed, so today's
// backup is always one of those kept.
QStringList prune(const QString& folder, int keep, const QDate& today);

} // namespace Backup
