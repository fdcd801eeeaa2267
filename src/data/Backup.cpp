/*
 * Works on database files directly through the SQLite C API. Small deleters close connections and
 * finalize statements. Each SQLite failure is thrown as a Failure carrying a Problem and the
 * engine's message, and each public function catches it and turns it into a Result or an empty
 * answer. check() runs its tests in a fixed order and stops at the first that fails. copy() writes
 * a sibling .partial file from one read transaction, verifies it, then renames it onto the
 * destination; the dated-name helpers list and prune daily backups in a folder.
 */
#include "data/Backup.h"

#include "data/Schema.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace {

// How long a copy waits for the program's own connection to finish a write.
constexpr int BusyTimeoutMs = 10'000;

// Deleters that release a connection or statement on every way out, the throws included.
struct CloseConnection
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

struct FinishStatement
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

QString engineText(sqlite3* db, int code)
{
    // Prefers the connection's own last message; without a connection it falls back to the generic
    // text for the code.
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return QString::fromUtf8(message ? message : sqlite3_errstr(code));
}

Backup::Problem problemOf(int code, Backup::Problem otherwise)
{
    // Only the primary result code counts: the low byte drops the extended part, so an extended
    // corruption code still reads as Damaged.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return Backup::Problem::NotADatabase;
    case SQLITE_CORRUPT:
        return Backup::Problem::Damaged;
    default:
        return otherwise;
    }
}

// A failure of SQLite, carried up to the function that reports it.
struct Failure
{
    Backup::Problem problem;
    QString detail;
};

Connection connect(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // The handle is wrapped before the code is checked, since SQLite can hand back a handle even
    // when opening fails, and it must still be closed.
    Connection db(raw);
    if (code != SQLITE_OK)
        throw Failure{Backup::Problem::CannotRead, engineText(db.get(), code)};
    // A busy lock makes SQLite retry for up to ten seconds before it returns the busy error.
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
    return db;
}

// Opens an existing file for reading (for writing too when `writable`, which
// lets SQLite roll back what a crashed writer left half-done).
Connection openExisting(const QString& path, bool writable = false)
{
    // A path that is not a regular file, a directory or a missing one, is refused before SQLite
    // sees it.
    if (!QFileInfo(path).isFile())
        throw Failure{Backup::Problem::CannotRead, QStringLiteral("no such file")};
    return connect(path, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
}

Statement prepare(sqlite3* db, const QString& sql, Backup::Problem onFailure)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK)
        throw Failure{problemOf(code, onFailure), engineText(db, code)};
    return statement;
}

// The first column of every row of `sql`, as text.
QStringList column(sqlite3* db, const QString& sql,
                   Backup::Problem onFailure = Backup::Problem::CannotRead)
{
    Statement statement = prepare(db, sql, onFailure);
    QStringList values;
    int code = SQLITE_ROW;
    // Steps until something other than a row comes back; only SQLITE_DONE means every row was
    // read, and any other code throws.
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // A Null reads as an empty string here, unlike rows(), which keeps it as a null QString.
        values << QString::fromUtf8(text ? text : "");
    }
    if (code != SQLITE_DONE)
        throw Failure{problemOf(code, onFailure), engineText(db, code)};
    return values;
}

// Every row of `sql` with `values` bound, as text (a Null as a null string).
QList<QStringList> rows(sqlite3* db, const QString& sql, const QStringList& values)
{
    Statement statement = prepare(db, sql, Backup::Problem::CannotRead);
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray value = values.at(i).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `value` is
        // destroyed at the end of each pass.
        sqlite3_bind_text(statement.get(), i + 1, value.constData(), int(value.size()),
                          SQLITE_TRANSIENT);
    }
    QList<QStringList> result;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c));
            row << (text ? QString::fromUtf8(text) : QString());
        }
        result << row;
    }
    if (code != SQLITE_DONE)
        throw Failure{problemOf(code, Backup::Problem::CannotRead), engineText(db, code)};
    return result;
}

// True when the journal of a write that never finished lies beside `path`
// (SQLite's own rule: a journal whose first byte is not zero): the file alone
// is not what the writer meant it to be.
bool unfinishedWrite(const QString& path)
{
    // A journal that cannot be opened, or an empty one, counts as no unfinished write.
    QFile journal(path + QStringLiteral("-journal"));
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    const QByteArray first = journal.read(1);
    return !first.isEmpty() && first.at(0) != '\0';
}

void run(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    // Runs SQL that returns no rows; the message SQLite allocates is freed before any throw.
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
    if (code != SQLITE_OK)
        throw Failure{problemOf(code, Backup::Problem::CannotRead), text};
}

QString quoted(const QString& name)
{
    // Quotes an identifier and doubles any quote inside it, so my"tab becomes "my""tab".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QMap<QString, qint64> countRows(sqlite3* db)
{
    QMap<QString, qint64> counts;
    // The ESCAPE clause makes the underscore literal, since in LIKE it matches any one character,
    // so only names starting sqlite_ are left out.
    const QStringList tables = column(
        db,
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
            "ESCAPE '\\' ORDER BY name"));
    // value(0) is an empty string when no row came back, which toLongLong reads as 0.
    for (const QString& table : tables)
        counts.insert(table, column(db, QStringLiteral("SELECT count(*) FROM ") + quoted(table))
                                 .value(0)
                                 .toLongLong());
    return counts;
}

// Faults found by the integrity check; empty when the file is intact.
QString integrityFaults(sqlite3* db)
{
    // A failure of the check itself is reported as Damaged, not as CannotRead.
    const QStringList report =
        column(db, QStringLiteral("PRAGMA integrity_check"), Backup::Problem::Damaged);
    // A sound file answers a single row "ok"; otherwise at most the first three faults are kept.
    if (report == QStringList{QStringLiteral("ok")})
        return {};
    return report.mid(0, 3).join(QLatin1Char('\n'));
}

void removeCopy(const QString& path)
{
    // Failed removals, such as of files that are not there, are ignored.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

Backup::Result Backup::check(const QString& path)
{
    try {
        // A leftover journal is tested first, before the file is opened at all; then come
        // integrity, tables, version and shapes.
        if (QFileInfo(path).isFile() && unfinishedWrite(path))
            return {Problem::Unfinished, QStringLiteral("a journal lies beside it")};
        Connection db = openExisting(path);
        const QString faults = integrityFaults(db.get());
        if (!faults.isEmpty())
            return {Problem::Damaged, faults};
        QStringList present =
            column(db.get(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        // Table names compare without case, as SQLite's own names do.
        for (QString& name : present)
            name = name.toLower();
        QStringList missing;
        for (const QString& table : Schema::tables())
            if (!present.contains(table.toLower()))
                missing << table;
        // All tables missing is told apart from some missing: the first gives a general detail,
        // the second names each missing table.
        if (missing.size() == Schema::tables().size())
            return {Problem::NotLiftwise, QStringLiteral("it has none of the Liftwise tables")};
        if (!missing.isEmpty())
            return {Problem::NotLiftwise,
                    QStringLiteral("no table ") + missing.join(QStringLiteral(", "))};
        const int version =
            column(db.get(), QStringLiteral("PRAGMA user_version")).value(0).toInt();
        // Only a newer version is refused; an older one goes on to the shape comparison.
        if (version > CurrentSchemaVersion())
            return {Problem::NewerSchema, QStringLiteral("schema version %1, this program knows %2")
                                              .arg(version)
                                              .arg(CurrentSchemaVersion())};
        const QStringList differing = SchemaDifferences(
            Schema::readShape([&db](const QString& sql, const QStringList& values) {
                return rows(db.get(), sql, values);
            }));
        if (!differing.isEmpty())
            return {Problem::OtherSchema, differing.join(QStringLiteral("; "))};
        return {};
    } catch (const Failure& failure) {
        return {failure.problem, failure.detail};
    } catch (const DbError& error) {
        return {Problem::CannotRead, error.text()};
    }
}

Backup::Result Backup::copy(const QString& source, const QString& target)
{
    // A target that is a link (a log kept on another disk, say) stays one:
    // the file it leads to is replaced, so that the link goes on finding it.
    const QFileInfo linkInfo(target);
    // canonicalFilePath is empty for a dangling link; then the link itself is the destination and
    // the rename replaces it.
    const QString destination = linkInfo.isSymLink() && !linkInfo.canonicalFilePath().isEmpty()
                                    ? linkInfo.canonicalFilePath()
                                    : target;
    // The partial copy lies beside the destination, so the final rename stays on one file system;
    // removeCopy first clears what an earlier failed copy left.
    const QString partial = destination + QStringLiteral(".partial");
    removeCopy(partial);
    try {
        // The source is opened for writing only when its permissions allow it; otherwise it is
        // read-only.
        Connection from = openExisting(source, QFileInfo(source).isWritable());
        // One read transaction: the counts and the pages copied are of one
        // moment, however the program's own connection writes meanwhile.
        run(from.get(), "BEGIN");
        const QMap<QString, qint64> counts = countRows(from.get());
        {
            // The inner scope closes the target connection before COMMIT and before the copy is
            // reopened for checking.
            Connection to;
            try {
                to = connect(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            } catch (const Failure& failure) {
                // Any failure to create the target counts as a write problem, whatever code SQLite
                // gave.
                throw Failure{Problem::CannotWrite, failure.detail};
            }
            // A copy of the log is the user's alone, whatever the umask; the
            // engine's journal beside it takes the same permissions.
            QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
            if (!backup)
                throw Failure{Problem::CannotWrite,
                              engineText(to.get(), sqlite3_errcode(to.get()))};
            // -1 copies every page in one step. Finish runs even after a failed step and releases
            // the backup object, so both codes are taken before either is tested.
            const int stepped = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
                const int code = stepped != SQLITE_DONE ? stepped : finished;
                // A corruption code is reported as Damaged and a not-a-database code as
                // NotADatabase; every other code counts as CannotWrite.
                const Problem problem =
                    (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB
                        ? problemOf(code, Problem::CannotRead)
                        : Problem::CannotWrite;
                throw Failure{problem, engineText(to.get(), code)};
            }
        }
        // COMMIT ends the read transaction, and the reset closes the source before the copy is
        // examined.
        run(from.get(), "COMMIT");
        from.reset();

        // The copy is reopened read-only and checked as a file of its own.
        Connection written = openExisting(partial);
        const QString faults = integrityFaults(written.get());
        if (!faults.isEmpty())
            throw Failure{Problem::Damaged, faults};
        const QMap<QString, qint64> copied = countRows(written.get());
        written.reset();
        // Rows are compared per table. A table missing from the copy reads -1 in the test, so it
        // always differs, and 0 in the message: "log: 12 rows, the copy 0".
        if (copied != counts) {
            QStringList differing;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (copied.value(it.key(), -1) != it.value())
                    differing << QStringLiteral("%1: %2 rows, the copy %3")
                                     .arg(it.key())
                                     .arg(it.value())
                                     .arg(copied.value(it.key(), 0));
            throw Failure{Problem::Differs, differing.join(QStringLiteral("; "))};
        }

        // A journal left by a crash beside the file replaced would be applied
        // to the copy: it belongs to the file that goes.
        QFile::remove(destination + QStringLiteral("-journal"));
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                                QFile::encodeName(destination).toStdString(), error);
        // On failure the catch below removes the partial file, and the destination's old journal
        // is already gone.
        if (error)
            throw Failure{Problem::CannotWrite, QString::fromStdString(error.message())};
        return {};
    } catch (const Failure& failure) {
        // Every Failure inside the try removes the partial file and its journal before it is
        // answered.
        removeCopy(partial);
        return {failure.problem, failure.detail};
    }
}

QMap<QString, qint64> Backup::rowCounts(const QString& path)
{
    try {
        Connection db = openExisting(path);
        return countRows(db.get());
    } catch (const Failure&) {
        // An unreadable file and one with no tables both answer an empty map.
        return {};
    }
}

bool Backup::holdsTrainees(const QString& path)
{
    try {
        Connection db = openExisting(path);
        // A file without a user table fails the query and so answers false as well.
        return !column(db.get(), QStringLiteral("SELECT 1 FROM user LIMIT 1")).isEmpty();
    } catch (const Failure&) {
        return false;
    }
}

QString Backup::dailyFolderName(const QDate& date)
{
    // yyyy-MM-dd pads month and day to two digits, so the names sort in date order.
    return QStringLiteral("bodybuild-%1").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString Backup::dailyFileName(const QDate& date)
{
    return dailyFolderName(date) + QStringLiteral(".MDB");
}

QStringList Backup::dailyBackups(const QString& folder)
{
    // The glob finds candidates, and these patterns keep only the exact dated names: files with
    // the .MDB suffix in that case, and folders without it.
    static const QRegularExpression file(QStringLiteral("^bodybuild-\\d{4}-\\d{2}-\\d{2}\\.MDB$"));
    static const QRegularExpression dir(QStringLiteral("^bodybuild-\\d{4}-\\d{2}-\\d{2}$"));
    QStringList names;
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("bodybuild-*")},
                                   QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : found) {
        const QString name = info.fileName();
        // Links are skipped, so pruning never follows or removes one.
        if (info.isSymLink())
            continue;
        if ((info.isFile() && file.match(name).hasMatch()) ||
            (info.isDir() && dir.match(name).hasMatch()))
            names << name;
    }
    return names;
}

QStringList Backup::prune(const QString& folder, int keep, const QDate& today)
{
    // The names sort by their dates; those dated after today are left alone.
    QStringList backups = dailyBackups(folder);
    const QString todays = dailyFolderName(today);
    // The date prefix is compared as text: a name whose first characters sort after today's folder
    // name is dated later. The .MDB suffix lies past the prefix, so a file and a folder of the
    // same date compare alike.
    backups.removeIf([&todays](const QString& name) { return name.left(todays.size()) > todays; });
    QStringList removed;
    // Removes from the oldest while more than `keep` remain: with 10 backups and keep 7, indices 0
    // to 2 go. A keep of 0 or less removes all, and a file and a folder of one date count as two.
    for (qsizetype i = 0; i + keep < backups.size(); ++i) {
        const QString path = QDir(folder).filePath(backups.at(i));
        const bool gone =
            QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        // A backup that could not be removed is still passed over, but left out of the answer.
        if (gone)
            removed << backups.at(i);
    }
    return removed;
}
