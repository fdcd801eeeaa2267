#include "ui/main/MaintenanceActions.h"

#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/Hourglass.h"
#include "app/Prompt.h"
#include "data/Backup.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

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
    QObject::connect(backUp, &QAction::triggered, main, [main] { mnuBackUpNow_Click(main); });
    QAction* restore = mnuMaintenance->addAction(QStringLiteral("&Restore from a backup..."));
    restore->setObjectName(QStringLiteral("mnuRestoreBackup"));
    QObject::connect(restore, &QAction::triggered, main, [main] { mnuRestoreBackup_Click(main); });
}

void mnuBackUpNow_Click(frmTrainees* main)
{
    QDir().mkpath(DataFolder::backupsPath());
    const QString suggested =
        QDir(DataFolder::backupsPath()).filePath(Backup::dailyFileName(Clock::today()));
    const QString target = Prompt::current().saveFileName(
        main, QStringLiteral("Back up the database"), suggested, kDatabaseFilter);
    if (target.isEmpty())
        return;
    Backup::Result result;
    {
        BusyPointer busy;
        result = DataFolder::backUpTo(target);
    }
    if (result.ok())
        ShowInformation(main, QStringLiteral("The database was backed up to %1.")
                                  .arg(QDir::toNativeSeparators(target)));
    else
        ShowError(main,
                  QStringLiteral("Liftwise could not back up the database to %1: %2\n\n"
                                 "Your database was not changed.")
                      .arg(QDir::toNativeSeparators(target), DataFolder::problemText(result)));
}

void mnuRestoreBackup_Click(frmTrainees* main)
{
    const QString file = Prompt::current().openFileName(
        main, QStringLiteral("Restore from a backup"), DataFolder::backupsPath(), kDatabaseFilter);
    if (file.isEmpty())
        return;
    QString refusal;
    {
        BusyPointer busy;
        refusal = DataFolder::restoreRefusal(file);
    }
    if (!refusal.isEmpty()) {
        ShowError(main, refusal);
        return;
    }
    if (!AskYesNo(main,
                  QStringLiteral("Replace the workout log with the backup %1?\n\n"
                                 "The current database is kept as a backup in %2 first.")
                      .arg(QDir::toNativeSeparators(file),
                           QDir::toNativeSeparators(DataFolder::backupsPath())),
                  QStringLiteral("Restore?")))
        return;
    const DataFolder::RestoreOutcome outcome = DataFolder::restore(file);
    reloadMainWindow(main);
    if (outcome.restored)
        ShowInformation(main, outcome.message);
    else
        ShowError(main, outcome.message);
}
