/*
 * Prepares, backs up and restores the data folder that holds the database file, the diaries and
 * the report templates. prepare() runs at start-up: it creates the folder, may move a log found in
 * the earlier folder, builds a database when none exists, copies the shipped templates and
 * tightens permissions. Copies are written under a ".partial" name and renamed only when whole,
 * which is what removeLeftoverCopies() looks for after an interruption. restore() first keeps the
 * current files with backUpEverything(), closes the shared tables before copying over the
 * database, and reopens them through reopenTables(), putting the kept copy back when the restored
 * one will not open. DailyBackup calls takeDailyBackup() on a worker thread after a delay.
 */
#include "app/DataFolder.h"

#include "app/Clock.h"
#include "app/Hourglass.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SharedTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <filesystem>
#include <optional>

namespace {

// A function-local static, built on first use; earlierLogFolder() treats its empty value as "use
// the application's folder".
QString& earlierLogOverride()
{
    static QString path;
    return path;
}

// Folders get owner read, write and search (0700), files owner read and write (0600); links are
// skipped, and anything that is neither a file nor a folder is left as it is.
void makePrivate(const QFileInfo& info)
{
    if (info.isSymLink())
        return;
    if (info.isDir())
        QFile::setPermissions(info.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
    else if (info.isFile())
        QFile::setPermissions(info.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Existing paths compare by canonical path, which resolves links and "..". canonicalFilePath() is
// empty for a missing file, so when either is missing the cleaned absolute paths are compared
// instead.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// Opening a uniquely named temporary file proves the folder is writable; QTemporaryFile deletes it
// when `probe` goes out of scope, so nothing is left behind.
bool canWriteIn(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".liftwise-XXXXXX")));
    return probe.open();
}

// Always answers false, so callers can return its result straight after the message is shown.
bool refuseFolder(QWidget* parent, const QString& folder, const QString& why)
{
    ShowError(parent,
              QStringLiteral("Liftwise cannot use its data folder %1: %2.\n\n"
                             "Check that you may create and write files there, or name another "
                             "folder with XDG_DATA_HOME or LIFTWISE_HOME.")
                  .arg(native(folder), why));
    return false;
}

// A database for a first start: a copy of the pristine one of the
// installation, or one built from the seed SQL when the installation's file
// is missing or already holds a log (a build folder used before the data
// folder existed).
Backup::Result createDatabase(const QString& database)
{
    const QString pristine = ProgramDirectory::file(Schema::databaseFileName());
    // The installation's copy is used only when it is a different file from the target and holds
    // no trainees; a failed copy falls through to building from the seed SQL instead of failing.
    if (QFileInfo(pristine).isFile() && !sameFile(pristine, database) &&
        !Backup::holdsTrainees(pristine)) {
        const Backup::Result copied = Backup::copy(pristine, database);
        if (copied.ok())
            return copied;
    }
    // Building under a part name and renaming at the end keeps a half-built database from ever
    // carrying the real name; a part file from an interrupted earlier start is removed first.
    const QString partial = database + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        Schema::createShippedDatabase(partial);
    } catch (const DbError& error) {
        QFile::remove(partial);
        return {Backup::Problem::CannotWrite, error.text()};
    }
    // QFile::rename refuses to overwrite an existing file, so whatever is at `database` is removed
    // before the rename.
    QFile::remove(database);
    if (!QFile::rename(partial, database)) {
        QFile::remove(partial);
        return {Backup::Problem::CannotWrite, QStringLiteral("the file cannot be renamed")};
    }
    return {};
}

// Copies `source` over `target` through a part file beside it, so that
// `target` is either the old file or the whole new one.
bool replaceFile(const QString& source, const QString& target, QString* error)
{
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile in(source);
    // QFile::copy does not overwrite, hence the removal of an old part file above. On failure the
    // source is opened only to tell the causes apart: if it reads, writing the part file is
    // blamed; otherwise the source's own error is reported.
    if (!QFile::copy(source, partial)) {
        *error = in.open(QIODevice::ReadOnly)
                     ? QStringLiteral("%1 cannot be written").arg(native(partial))
                     : in.errorString();
        QFile::remove(partial);
        return false;
    }
    // The part file is made 0600 before it takes the target's name, so the finished target is
    // never readable by others.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code failed;
    // std::filesystem::rename replaces an existing target, where QFile::rename would refuse; the
    // error code form reports failure without throwing.
    std::filesystem::rename(partial.toStdString(), target.toStdString(), failed);
    if (failed) {
        *error = QString::fromStdString(failed.message());
        QFile::remove(partial);
        return false;
    }
    return true;
}

// Copies `pattern` files of `from` that `to` lacks; answers the names that
// could not be copied.
QStringList copyMissing(const QString& from, const QString& to, const QString& pattern)
{
    QStringList failed;
    // Copying a folder onto itself is skipped outright, since every target would already exist.
    if (sameFile(from, to))
        return failed;
    const QStringList names = QDir(from).entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString target = QDir(to).filePath(name);
        // Files already present in `to` are kept, so a template or diary the user has there is not
        // overwritten.
        if (QFileInfo::exists(target))
            continue;
        QString error;
        if (!replaceFile(QDir(from).filePath(name), target, &error))
            failed << name;
    }
    return failed;
}

// Where a backup keeps the user's files beside its database.
const QString kBackupDiaries = QStringLiteral("diaries");
const QString kReportsFolder = QStringLiteral("reports");

// The files of `pattern` in `folder`, links left out: a backup or a data
// folder holds the user's own files, not links to others.
QStringList plainFiles(const QString& folder, const QString& pattern)
{
    QStringList names;
    // QDir::Hidden brings dot files into the listing and name order keeps the result stable; links
    // are dropped below.
    const QFileInfoList found =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : found)
        if (!info.isSymLink())
            names << info.fileName();
    return names;
}

// The user's files a backup holds besides the database: the diaries of the
// data folder and its report templates, as (folder in the backup, name).
QList<std::pair<QString, QString>> userFilesToBackUp()
{
    QList<std::pair<QString, QString>> files;
    // Diaries come from the top of the data folder and templates from its reports folder; the
    // first element of each pair is the backup's sub-folder, which dataFolderPlace() maps back.
    for (const QString& name : plainFiles(ProgramDirectory::dataPath(), QStringLiteral("*.rtf")))
        files.append({kBackupDiaries, name});
    for (const QString& name :
         plainFiles(ProgramDirectory::dataFile(kReportsFolder), QStringLiteral("*.rpt")))
        files.append({kReportsFolder, name});
    return files;
}

// Where a file of the backup's `sub` folder goes back to in the data folder.
QString dataFolderPlace(const QString& sub, const QString& name)
{
    // Any sub-folder other than diaries maps to reports; e.g. ("diaries", "a.rtf") goes to the
    // data folder's a.rtf and ("reports", "b.rpt") to reports/b.rpt.
    return sub == kBackupDiaries ? ProgramDirectory::dataFile(name)
                                 : QDir(ProgramDirectory::dataFile(kReportsFolder)).filePath(name);
}

// The backup folder `file` is the database of, when it is one: a
// bodybuild.MDB with a diaries or reports folder beside it. Empty otherwise
// (a database file alone, as earlier versions backed up).
QString backupFolderOf(const QString& file)
{
    const QFileInfo info(file);
    // Only a file with exactly the database's name can be the database of a backup folder; a
    // single-file backup with another name yields empty.
    if (info.fileName() != Schema::databaseFileName())
        return {};
    const QDir folder = info.absoluteDir();
    if (QFileInfo(folder.filePath(kBackupDiaries)).isDir() ||
        QFileInfo(folder.filePath(kReportsFolder)).isDir())
        return folder.absolutePath();
    return {};
}

// A free name for the moved-away file: bodybuild.MDB.moved, .moved-2, ...
QString movedName(const QString& path)
{
    // Tries ".moved", then ".moved-2", ".moved-3" and so on; e.g. with ".moved" and ".moved-2"
    // already taken, answers ".moved-3".
    QString name = path + QStringLiteral(".moved");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".moved-%1").arg(n);
    return name;
}

void moveEarlierLog(QWidget* parent, const QString& earlier, const QString& database)
{
    const QString folder = QFileInfo(database).absolutePath();
    // The earlier log is checked before anything is copied; a failed check skips the copy, and the
    // message below reports its problem the same way a failed copy would be reported.
    Backup::Result copied = Backup::check(earlier);
    if (copied.ok())
        copied = Backup::copy(earlier, database);
    if (!copied.ok()) {
        ShowExclamation(parent,
                        QStringLiteral("Liftwise could not move the workout log %1 to %2: %3\n\n"
                                       "The log was left where it is. Liftwise starts with a fresh "
                                       "catalogue and offers the move again at its next start.")
                            .arg(native(earlier), native(folder), DataFolder::problemText(copied)));
        return;
    }
    // Diaries follow only once the log itself is in place, and only those the data folder lacks.
    const QStringList diaries =
        copyMissing(QFileInfo(earlier).absolutePath(), folder, QStringLiteral("*.rtf"));
    // Renaming rather than deleting keeps the old log on disk, and because prepare() looks only
    // for the exact database name, the move is not offered again.
    const QString moved = movedName(earlier);
    const bool renamed = QFile::rename(earlier, moved);
    QStringList notes;
    if (!diaries.isEmpty())
        notes << QStringLiteral("These diaries could not be copied: %1.")
                     .arg(diaries.join(QStringLiteral(", ")));
    if (!renamed)
        notes << QStringLiteral("The old file %1 could not be renamed; you may delete it.")
                     .arg(native(earlier));
    // A move with no trouble shows no message; uncopied diaries and a failed rename are gathered
    // into one.
    if (!notes.isEmpty())
        ShowExclamation(parent, QStringLiteral("The workout log was moved to %1.\n\n%2")
                                    .arg(native(folder), notes.join(QLatin1Char('\n'))));
}

// Opens the shared cursors on `database` as start-up does, without questions:
// a log without the location and course tables gets them when the log it
// replaced had them (the user accepted that upgrade before). Answers the
// engine's words when the log will not open (the tables stay closed), and
// nothing when it is open.
std::optional<QString> reopenTables(const QString& database, bool hadLocationFeature)
{
    try {
        bool locationFeature = false;
        {
            // `db` lives only in this block, so it is gone before Tables() opens the same file.
            Database db = Database::open(database);
            CheckSchema(db);
            locationFeature = HasLocationUpgrade(db);
            // The upgrade steps run only when the replaced log had the location feature; a log
            // that never had it stays as it is.
            if (!locationFeature && hadLocationFeature) {
                ApplySchemaSteps(db);
                locationFeature = true;
            }
        }
        Tables().open(database, locationFeature, Database::Mode::ReadWrite);
        return std::nullopt;
    } catch (const DbError& error) {
        // Whichever step threw, the shared tables end closed rather than half open, and the
        // engine's text is answered.
        Tables().close();
        return error.text();
    }
}

} // namespace

bool DataFolder::prepare(QWidget* parent)
{
    // With one folder for everything nothing is created, moved or made private here.
    if (ProgramDirectory::isSingleFolder())
        return true;
    const QString folder = ProgramDirectory::dataPath();
    // Remembered so that a refusal removes the folder only when this call created it.
    const bool existed = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder))
        return refuseFolder(parent, folder, QStringLiteral("the folder cannot be created"));
    const QString database = databasePath();
    const bool hasDatabase = QFileInfo::exists(database);
    // An existing database in a folder that cannot be written opens read-only;
    // a first start has to write.
    if (!hasDatabase && !canWriteIn(folder)) {
        // QDir::rmdir removes only an empty folder, so nothing the folder held can be lost here.
        if (!existed)
            QDir().rmdir(folder);
        return refuseFolder(parent, folder, QStringLiteral("files cannot be written there"));
    }

    const QString earlier = QDir(earlierLogFolder()).filePath(Schema::databaseFileName());
    // The move is offered only when the earlier log is a different file holding trainees and the
    // data folder's log, if there is one, holds none; a "no" leaves both where they are.
    if (QFileInfo(earlier).isFile() && !sameFile(earlier, database) &&
        !(hasDatabase && Backup::holdsTrainees(database)) && Backup::holdsTrainees(earlier) &&
        AskYesNo(parent,
                 QStringLiteral("Liftwise found a workout log in %1. Move it to %2?")
                     .arg(native(QFileInfo(earlier).absolutePath()), native(folder)),
                 QStringLiteral("Move the workout log?")))
        moveEarlierLog(parent, earlier, database);

    // Tested again rather than reusing hasDatabase, because a successful move has just created the
    // database.
    if (!QFileInfo::exists(database)) {
        const Backup::Result created = createDatabase(database);
        if (!created.ok()) {
            if (!existed)
                QDir().rmdir(folder);
            return refuseFolder(
                parent, folder,
                QStringLiteral("its database cannot be created (%1)").arg(created.detail));
        }
    }
    // The shipped report templates, which the user may then adjust.
    const QString reports = QStringLiteral("reports");
    // Templates are copied only when the installation has a reports folder; failures to copy are
    // not reported and do not stop the start.
    if (QFileInfo(ProgramDirectory::file(reports)).isDir() &&
        QDir().mkpath(QDir(folder).filePath(reports)))
        copyMissing(ProgramDirectory::file(reports), QDir(folder).filePath(reports),
                    QStringLiteral("*.rpt"));
    // Runs last so the database and templates made above are covered as well.
    keepAllPrivate();
    return true;
}

void DataFolder::keepPrivate(const QString& path)
{
    const QString folder = QDir(ProgramDirectory::dataPath()).absolutePath();
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // The "/" after the folder keeps a sibling from matching; e.g. with the folder
    // /home/u/liftwise, /home/u/liftwise-old/x is left alone. QFileInfo answers paths with "/" on
    // every platform.
    if (absolute == folder || absolute.startsWith(folder + QLatin1Char('/')))
        makePrivate(info);
}

void DataFolder::keepAllPrivate()
{
    // With one folder for everything it is the user's own choice of folder,
    // which may hold other things: only the program's files are made private,
    // as they are written.
    if (ProgramDirectory::isSingleFolder())
        return;
    // The folder and every entry below it, hidden and system ones included, are made private; the
    // iterator does not follow links and makePrivate() skips them.
    const QString folder = ProgramDirectory::dataPath();
    makePrivate(QFileInfo(folder));
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        makePrivate(entries.nextFileInfo());
}

QStringList DataFolder::removeLeftoverCopies()
{
    const QString partial = QStringLiteral(".partial");
    const QString journal = QStringLiteral(".partial-journal");
    // Each place pairs a folder with the patterns of part files and the engine's journals beside
    // them, e.g. bodybuild.MDB.partial and bodybuild.MDB.partial-journal.
    const QList<std::pair<QString, QStringList>> places = {
        {ProgramDirectory::dataPath(),
         {Schema::databaseFileName() + partial, Schema::databaseFileName() + journal,
          QStringLiteral("*.rtf") + partial, QStringLiteral("*.rtf") + journal}},
        {ProgramDirectory::dataFile(kReportsFolder), {QStringLiteral("*.rpt") + partial}},
        {backupsPath(),
         {QStringLiteral("bodybuild*.MDB") + partial, QStringLiteral("bodybuild*.MDB") + journal}},
    };
    QStringList failed;
    for (const auto& [folder, names] : places) {
        const QDir dir(folder);
        // CaseSensitive keeps the match to the exact names the program writes.
        const QFileInfoList found =
            dir.entryInfoList(names, QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot | QDir::CaseSensitive);
        for (const QFileInfo& leftover : found)
            if (!QFile::remove(leftover.filePath()))
                failed << leftover.filePath();
    }
    // A backup folder cut short: "bodybuild-....partial" in the backup folder
    // (a database's part file, ".MDB.partial", is never such a folder).
    const QFileInfoList folders = QDir(backupsPath())
                                      .entryInfoList({QStringLiteral("bodybuild*") + partial},
                                                     QDir::Dirs | QDir::NoDotAndDotDot |
                                                         QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QFileInfo& leftover : folders) {
        if (leftover.fileName().endsWith(QStringLiteral(".MDB") + partial))
            continue;
        // The whole half-written backup folder goes; links were left out of the listing, so no
        // folder outside the backups is emptied through one.
        if (!QDir(leftover.filePath()).removeRecursively())
            failed << leftover.filePath();
    }
    return failed;
}

QString DataFolder::earlierLogFolder()
{
    // An empty override selects the application's own folder.
    return earlierLogOverride().isEmpty() ? QCoreApplication::applicationDirPath()
                                          : earlierLogOverride();
}

void DataFolder::setEarlierLogFolder(const QString& path)
{
    earlierLogOverride() = path;
}

QString DataFolder::databasePath()
{
    return ProgramDirectory::dataFile(Schema::databaseFileName());
}

QString DataFolder::backupsPath()
{
    return ProgramDirectory::dataFile(QStringLiteral("backups"));
}

QString DataFolder::problemText(const Backup::Result& result)
{
    // NotADatabase and NotLiftwise share one message, and Unfinished ignores the detail; the
    // return after the switch covers a value outside the listed cases with the bare detail.
    switch (result.problem) {
    case Backup::Problem::None:
        return {};
    case Backup::Problem::CannotRead:
        return QStringLiteral("the file cannot be read (%1).").arg(result.detail);
    case Backup::Problem::NotADatabase:
    case Backup::Problem::NotLiftwise:
        return QStringLiteral("the file is not a Liftwise database (%1).").arg(result.detail);
    case Backup::Problem::OtherSchema:
        return QStringLiteral("the file is not made as Liftwise makes its database (%1).")
            .arg(result.detail);
    case Backup::Problem::Unfinished:
        return QStringLiteral("the file is a copy taken while Liftwise was writing; it cannot "
                              "be used.");
    case Backup::Problem::Damaged:
        return QStringLiteral("the file is damaged (%1).").arg(result.detail);
    case Backup::Problem::NewerSchema:
        return QStringLiteral("the file was written by a newer version of Liftwise (%1).")
            .arg(result.detail);
    case Backup::Problem::CannotWrite:
        return QStringLiteral("the copy could not be written (%1). The partial copy was removed.")
            .arg(result.detail);
    case Backup::Problem::Differs:
        return QStringLiteral(
                   "the copy did not hold the rows of the original (%1). The copy was removed.")
            .arg(result.detail);
    }
    return result.detail;
}

Backup::Result DataFolder::takeDailyBackup(const QDate& today, bool* taken)
{
    // Cleared first, so every early return leaves it false.
    if (taken)
        *taken = false;
    // A log without trainees holds nothing of the user's yet.
    if (!Backup::holdsTrainees(databasePath()))
        return {};
    const QString folder = backupsPath();
    if (!QDir().mkpath(folder))
        return {Backup::Problem::CannotWrite,
                QStringLiteral("the folder %1 cannot be created").arg(native(folder))};
    keepPrivate(folder);
    const QDir backups(folder);
    // Either today's folder or a single-file backup of the same date counts as already taken, so
    // at most one copy is made per date.
    if (QFileInfo::exists(backups.filePath(Backup::dailyFolderName(today))) ||
        QFileInfo::exists(backups.filePath(Backup::dailyFileName(today))))
        return {};
    const Backup::Result copied =
        backUpEverything(backups.filePath(Backup::dailyFolderName(today)));
    if (!copied.ok())
        return copied;
    if (taken)
        *taken = true;
    // Pruning runs only after a new copy, so a day that was skipped or failed never removes older
    // backups.
    Backup::prune(folder, DailyBackupsKept, today);
    return {};
}

Backup::Result DataFolder::backUpEverything(const QString& target)
{
    // Cleaned and made absolute so ".partial" is appended to a real name; e.g. "a/../x/" becomes
    // "<current folder>/x" and its part folder "<current folder>/x.partial".
    const QString folder = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    // QFileInfo::exists is false for a dangling link, hence the separate isSymLink() test.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return {Backup::Problem::CannotWrite,
                QStringLiteral("%1 exists already; choose a new name").arg(native(folder))};
    const QString partial = folder + QStringLiteral(".partial");
    // Both a leftover folder and a leftover file with the part name are removed, since either
    // would make mkpath fail.
    QDir(partial).removeRecursively();
    QFile::remove(partial);
    // Every failure from here on removes the part folder, so only a finished backup ever carries
    // the target's name.
    auto fail = [&](const Backup::Result& result) {
        QDir(partial).removeRecursively();
        return result;
    };
    if (!QDir().mkpath(partial))
        return fail({Backup::Problem::CannotWrite,
                     QStringLiteral("the folder %1 cannot be created").arg(native(folder))});
    makePrivate(QFileInfo(partial));
    const Backup::Result copied =
        Backup::copy(databasePath(), QDir(partial).filePath(Schema::databaseFileName()));
    if (!copied.ok())
        return fail(copied);
    // The first file that fails abandons the whole backup rather than keeping one that lacks some
    // of the user's files.
    for (const auto& [sub, name] : userFilesToBackUp()) {
        const QDir place(QDir(partial).filePath(sub));
        QString error;
        if (!QDir().mkpath(place.path()) ||
            !replaceFile(dataFolderPlace(sub, name), place.filePath(name), &error))
            return fail({Backup::Problem::CannotWrite,
                         QStringLiteral("%1 could not be copied: %2").arg(name, error)});
        makePrivate(QFileInfo(place.path()));
    }
    // Renaming is the last step: until it succeeds no folder named `target` exists.
    if (!QDir().rename(partial, folder))
        return fail(
            {Backup::Problem::CannotWrite,
             QStringLiteral("%1 cannot be renamed to %2").arg(native(partial), native(folder))});
    return {};
}

Backup::Result DataFolder::backUpTo(const QString& target)
{
    // A target that is the database file or the data folder itself is refused before anything is
    // written.
    if (sameFile(target, databasePath()) || sameFile(target, ProgramDirectory::dataPath()))
        return {Backup::Problem::CannotWrite, QStringLiteral("that is the data folder's own log")};
    return backUpEverything(target);
}

QString DataFolder::restoreRefusal(const QString& file)
{
    // The cheap checks come first; Backup::check() reads the file only when they pass.
    if (sameFile(file, databasePath()))
        return QStringLiteral("%1 is the workout log Liftwise has open, not a backup of it. "
                              "Choose a backup to restore from.\n\nYour database was not changed.")
            .arg(native(file));
    if (Tables().isOpen() && Tables().readOnly())
        return QStringLiteral("The database is read-only, so nothing was restored.");
    const Backup::Result checked = Backup::check(file);
    if (!checked.ok())
        return QStringLiteral("Liftwise cannot restore %1: %2\n\nYour database was not changed.")
            .arg(native(file), problemText(checked));
    return {};
}

DataFolder::RestoreOutcome DataFolder::restore(const QString& file)
{
    BusyPointer busy;
    const QString database = databasePath();
    RestoreOutcome outcome;
    outcome.message = restoreRefusal(file);
    if (!outcome.message.isEmpty())
        return outcome;

    const QString folder = backupsPath();
    QDir().mkpath(folder);
    keepPrivate(folder);
    // Everything the restore replaces is kept first, as a backup of its own.
    const QString keptFolder =
        QDir(folder).filePath(QStringLiteral("bodybuild-before-restore-%1")
                                  .arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
    // The timestamp to the second keeps two restores on one day apart; backUpEverything() refuses
    // a target that exists.
    const Backup::Result kept = backUpEverything(keptFolder);
    if (!kept.ok()) {
        outcome.message =
            QStringLiteral("Liftwise could not keep the current database in %1: %2\n\n"
                           "Nothing was restored; your database was not changed.")
                .arg(native(keptFolder), problemText(kept));
        return outcome;
    }
    // The database inside the kept folder is what a failed restore copies back.
    outcome.keptAs = QDir(keptFolder).filePath(Schema::databaseFileName());

    // Read while the tables are still open; reopenTables() uses it to reapply the upgrade to a
    // restored log that lacks it.
    const bool hadLocationFeature = Tables().locationFeature();
    Tables().close();
    // Its result is judged only after reopening, so a failed copy still ends with the tables open
    // again on whatever file is at `database`.
    const Backup::Result replaced = Backup::copy(file, database);
    if (const std::optional<QString> refused = reopenTables(database, hadLocationFeature)) {
        // The restored file would not open: put back the one it replaced. The
        // copy kept before the restore stays where it is whatever happens.
        const QString notOpened =
            QStringLiteral("Liftwise could not open the restored database: %1").arg(*refused);
        // Copies back from the kept folder, which stays in place whatever happens next.
        const Backup::Result putBack = Backup::copy(outcome.keptAs, database);
        if (!putBack.ok()) {
            outcome.message =
                QStringLiteral("%1\n\nThe database it replaced could not be put back: %2\n\n"
                               "It is kept, unchanged, as %3. Close Liftwise and copy it to %4 "
                               "to go on with it.")
                    .arg(notOpened, problemText(putBack), native(outcome.keptAs), native(database));
            return outcome;
        }
        // The put-back database must also open; otherwise the user is told to restart, with the
        // kept copy named.
        if (const std::optional<QString> again = reopenTables(database, hadLocationFeature)) {
            outcome.message =
                QStringLiteral("%1\n\nThe database it replaced was put back, but it could not "
                               "be opened again: %2\n\nIt is also kept as %3. Close Liftwise "
                               "and start it again.")
                    .arg(notOpened, *again, native(outcome.keptAs));
            return outcome;
        }
        outcome.message = notOpened + QStringLiteral("\n\nThe database it replaced was put back.");
        return outcome;
    }
    // Reached only when the tables reopened, so a failed copy leaves the program running on the
    // database it had.
    if (!replaced.ok()) {
        outcome.message =
            QStringLiteral("Liftwise could not restore %1: %2\n\nYour database was not changed.")
                .arg(native(file), problemText(replaced));
        return outcome;
    }
    outcome.restored = true;
    outcome.message = QStringLiteral("The workout log was restored from %1.").arg(native(file));
    // The diaries and report templates of a backup folder follow the log.
    // The user's files the backup lacks stay as they are.
    if (const QString backup = backupFolderOf(file); !backup.isEmpty()) {
        // Counted per kind for the message; e.g. three diaries and one template give "With it came
        // 3 diaries and 1 report templates."
        int diaries = 0;
        int templates = 0;
        QStringList failed;
        for (const QString& sub : {kBackupDiaries, kReportsFolder}) {
            const QString from = QDir(backup).filePath(sub);
            const QString pattern =
                sub == kBackupDiaries ? QStringLiteral("*.rtf") : QStringLiteral("*.rpt");
            // Only plain files of the backup's folders are copied back, each through a part file;
            // data folder files the backup lacks are left as they are.
            for (const QString& name : plainFiles(from, pattern)) {
                const QString target = dataFolderPlace(sub, name);
                QString error;
                if (QDir().mkpath(QFileInfo(target).absolutePath()) &&
                    replaceFile(QDir(from).filePath(name), target, &error))
                    ++(sub == kBackupDiaries ? diaries : templates);
                else
                    failed << QStringLiteral("%1 (%2)").arg(name, error);
            }
        }
        outcome.message += QStringLiteral(" With it came %1 diaries and %2 report templates.")
                               .arg(diaries)
                               .arg(templates);
        if (!failed.isEmpty())
            outcome.message += QStringLiteral("\n\nThese could not be put back: %1.")
                                   .arg(failed.join(QStringLiteral(", ")));
    }
    // Names the kept folder rather than its database, since it holds the replaced diaries and
    // templates too.
    outcome.message += QStringLiteral("\n\nWhat it replaced was kept in %1.")
                           .arg(native(QFileInfo(outcome.keptAs).absolutePath()));
    return outcome;
}

DailyBackup::DailyBackup(QObject* parent) : QObject(parent) {}

// Destroying a QThread while it runs aborts the program, so the destructor blocks until the backup
// ends.
DailyBackup::~DailyBackup()
{
    if (m_thread)
        m_thread->wait();
}

void DailyBackup::start(int delayMs)
{
    // Today is read when start() is called, not when the timer fires, so the backup is dated by
    // the day the program started it.
    const QDate today = Clock::today();
    QTimer::singleShot(delayMs, this, [this, today] {
        // m_thread is never reset, so once a thread exists later timers do nothing and each
        // DailyBackup takes at most one backup.
        if (m_thread)
            return;
        // Shared by the worker and the finished handler: the worker writes it before its thread
        // ends and the handler reads it only after finished.
        auto message = std::make_shared<QString>();
        m_thread.reset(QThread::create([today, message] {
            const Backup::Result result = DataFolder::takeDailyBackup(today);
            if (!result.ok())
                *message =
                    QStringLiteral("Liftwise could not take today's backup of its database: %1\n\n"
                                   "Your database was not changed.")
                        .arg(DataFolder::problemText(result));
        }));
        // `this` lives on the starting thread, so the handler runs there and finished() is emitted
        // outside the worker.
        connect(m_thread.get(), &QThread::finished, this,
                [this, message] { emit finished(*message); });
        // Low priority keeps the copy from competing with the main window's own reads.
        m_thread->start(QThread::LowPriority);
    });
}
