#pragma once

#include "data/Backup.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

class QWidget;

// The data folder at run time: made ready at start-up, backed up daily and on
// request, restored from a backup. The folders themselves are named by
// ProgramDirectory.
namespace DataFolder {

// Makes the data folder ready before the database is opened. On first start
// it creates the folder with a copy of the pristine database and of the
// shipped report templates; while the folder's log holds no trainee and the
// executable's folder holds a log that does (where earlier versions kept it),
// it offers to move that log. With one folder for everything (LIFTWISE_HOME)
// there is nothing to do. Answers false after telling the user why the folder
// cannot be used; nothing half-made is left behind.
bool prepare(QWidget* parent = nullptr);

// What the program keeps in the data folder is the user's alone: the folder
// and its folders are 0700, its files 0600, whatever the umask. `path` is made
// so when it is in the data folder (a file just written, say); links are left
// as they are. keepAllPrivate() does it for the whole folder (at start-up, for
// what earlier versions or a wide umask left readable).
void keepPrivate(const QString& path);
void keepAllPrivate();

// Removes the unfinished copies an interrupted copy (a backup, a restore, the
// copy kept before a restore) left behind: by the names the program gives
// them ("bodybuild.MDB.partial" and the diaries' ".rtf.partial" in the data
// folder, "bodybuild*.MDB.partial" in the backup folder, each with the
// engine's journal beside it), and nothing else. Answers the files that
// could not be removed.
QStringList removeLeftoverCopies();

// Where earlier versions kept the log: the executable's folder. Tests point it
// elsewhere; an empty path restores the default.
QString earlierLogFolder();
void setEarlierLogFolder(const QString& path);

// The database of the data folder, and the folder of its backups.
QString databasePath();
QString backupsPath();

// What a copy's problem means, in words for a message box.
QString problemText(const Backup::Result& result);

// A backup holds everything the user made: a folder with the database
// (bodybuild.MDB), the diaries (diaries/*.rtf) and the report templates the
// user keeps (reports/*.rpt). It is written as "<target>.partial", checked,
// and renamed to `target` only when whole; `target` must not exist yet.
Backup::Result backUpEverything(const QString& target);

// Today's backup folder in the backup folder, unless there is one already (or
// an earlier version's "bodybuild-YYYY-MM-DD.MDB"), then the oldest beyond the
// newest seven removed (Backup::prune: those dated after today are left alone
// and hold no place). A log without trainees is not backed up. `taken` tells
// whether a copy was made.
Backup::Result takeDailyBackup(const QDate& today, bool* taken = nullptr);
constexpr int DailyBackupsKept = 7;

// A backup folder at `target`, chosen by the user.
Backup::Result backUpTo(const QString& target);

// Why `file` cannot replace the database, in words for a message box: it is
// the database itself, the database is read-only, or Backup::check() refuses
// it. Empty when it can.
QString restoreRefusal(const QString& file);

struct RestoreOutcome
{
    bool restored = false;
    QString message; // what to tell the user
    QString keptAs;  // the copy of the database that was replaced, in its backup folder
};
// Replaces the database with the backup `file`, which must pass
// Backup::check(): keeps everything it replaces in a backup folder of its own
// first ("bodybuild-before-restore-<date and time>", `keptAs` is its
// database), closes the shared cursors, puts the copy in place and opens them
// again. When `file` is the database of a backup folder, the folder's diaries
// and report templates then replace those of the data folder; a restore from a
// database file alone (an earlier version's backup) leaves them as they are.
RestoreOutcome restore(const QString& file);

} // namespace DataFolder

// The daily backup, taken on a thread of its own a few seconds after start-up
// so that it neither delays the main window nor competes with its first reads.
class DailyBackup : public QObject
{
    Q_OBJECT
public:
    explicit DailyBackup(QObject* parent = nullptr);
    ~DailyBackup() override; // waits for a backup under way

    void start(int delayMs);
    bool running() const { return m_thread && m_thread->isRunning(); }

signals:
    // The backup ended; `message` is empty after success or when there was
    // nothing to do, and says why it failed otherwise.
    void finished(const QString& message);

private:
    void run();
    std::unique_ptr<QThread> m_thread;
};
