#pragma once

class QMenu;
class frmTrainees;

// The database's own care under Utilities > Maintenance: "Back up the
// database now..." and "Restore from a backup...".
void AddMaintenanceActions(frmTrainees* main, QMenu* mnuMaintenance);

// The actions themselves (the menu items call these).
void mnuBackUpNow_Click(frmTrainees* main);
void mnuRestoreBackup_Click(frmTrainees* main);
