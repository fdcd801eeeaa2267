/*
 * Adds the backup and restore commands to the maintenance menu and carries them out for the main
 * window. Back up suggests a time-stamped name in the backups folder and lets the user choose a
 * target. It then copies the data there through DataFolder while the busy pointer shows. Restore
 * lets the user pick a database file and asks DataFolder whether it may be restored. After the
 * user confirms and the open diary is let go, it replaces the data and reloads the main window
 * from the new database.
 */
#include "ui/main/MaintenanceActions.h"

#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/Hourglass.h"
#include "app/Prompt.h"
#include "data/Backup.h"
#include "ui/diary/DiaryView.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

// The restore dialog's filter: databases by their .MDB ending first, any file as the second
// choice.
const QString kDatabaseFilter = QStringLiteral("Liftwise databases (*.MDB);;All files (*)");

// After the database was replaced: the main window shows what the new one holds.
void reloadMainWindow(frmTrainees* main)
{
    main->ReloadFromDatabase();
}

} // namespace

void AddMaintenanceActions(frmTrainees* main, QMenu* mnuMaintenance)
{
    mnuMaintenance->addSeparator();
    QAction* backUp = mnuMaintenance->addAction(QStringLiteral("&Back up the database now..."));
    backUp->setObjectName(QStringLiteral("mnuBackUpNow"));
    // With main as the connection's context, the action stops calling the lambda once main is
    // destroyed.
    QObject::connect(backUp, &QAction::triggered, main, [main] { mnuBackUpNow_Click(main); });
    QAction* restore = mnuMaintenance->addAction(QStringLiteral("&Restore from a backup..."));
    restore->setObjectName(QStringLiteral("mnuRestoreBackup"));
    QObject::connect(restore, &QAction::triggered, main, [main] { mnuRestoreBackup_Click(main); });
}

void mnuBackUpNow_Click(frmTrainees* main)
{
    // The backups folder is created first, so the suggested path points into a folder that exists.
    QDir().mkpath(DataFolder::backupsPath());
    // A name of its own, never the day's automatic backup.
    const QString suggested =
        QDir(DataFolder::backupsPath())
            .filePath(QStringLiteral("Liftwise backup %1")
                          .arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH.mm"))));
    QString target = Prompt::current().saveFileName(
        main, QStringLiteral("Back up the log and diaries to a new folder"), suggested,
        QStringLiteral("Liftwise backup folders (*)"));
    if (target.isEmpty())
        return;
    // A chosen name ending in .MDB, in any case, loses those four characters, so "Monday.MDB"
    // backs up to the folder "Monday".
    if (target.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive))
        target.chop(4);
    Backup::Result result;
    {
        // The inner block ends the busy pointer's scope before any message box opens.
        BusyPointer busy;
        result = DataFolder::backUpTo(target);
    }
    if (result.ok())
        ShowInformation(main, QStringLiteral("The workout log, the diaries and your report "
                                             "templates were backed up to the folder %1.")
                                  .arg(QDir::toNativeSeparators(target)));
    else
        ShowError(main,
                  QStringLiteral("Liftwise could not back up to %1: %2\n\n"
                                 "Your database was not changed.")
                      .arg(QDir::toNativeSeparators(target), DataFolder::problemText(result)));
}

void mnuRestoreBackup_Click(frmTrainees* main)
{
    // A backup folder's log is the bodybuild.MDB in it; a file of its own is
    // an earlier version's backup.
    const QString file = Prompt::current().openFileName(
        main, QStringLiteral("Restore from a backup (open its folder, choose bodybuild.MDB)"),
        DataFolder::backupsPath(), kDatabaseFilter);
    if (file.isEmpty())
        return;
    QString refusal;
    {
        BusyPointer busy;
        // An empty refusal means the file may be restored; any other text is shown as the error,
        // and nothing is replaced.
        refusal = DataFolder::restoreRefusal(file);
    }
    if (!refusal.isEmpty()) {
        ShowError(main, refusal);
        return;
    }
    if (!AskYesNo(main,
                  QStringLiteral("Replace the workout log with the backup %1?\n\n"
                                 "A backup folder's diaries and report templates replace yours "
                                 "too. Everything it replaces is kept as a backup in %2 first.")
                      .arg(QDir::toNativeSeparators(file),
                           QDir::toNativeSeparators(DataFolder::backupsPath())),
                  QStringLiteral("Restore?")))
        return;
    // The diary being written is saved (or let go) first: the restore may
    // put the backup's diary in its place.
    main->diary()->DropDiary();
    // If the diary still reports changes after DropDiary, the restore stops here and the database
    // is left alone.
    if (main->diary()->changed())
        return;
    const DataFolder::RestoreOutcome outcome = DataFolder::restore(file);
    // The main window reloads whether or not the restore succeeded; only the kind of message
    // depends on outcome.restored.
    reloadMainWindow(main);
    if (outcome.restored)
        ShowInformation(main, outcome.message);
    else
        ShowError(main, outcome.message);
}
