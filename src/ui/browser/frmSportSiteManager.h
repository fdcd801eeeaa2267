#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Assigns the ten items of the SportSites menu: click a slot, choose a site,
// Apply. Each Apply changes one slot at once (its setting and its menu item).
class frmSportSiteManager : public QDialog
{
    Q_OBJECT
public:
    explicit frmSportSiteManager(QWidget* parent = nullptr);

    // Clicks slot `index` (0 to 9), as the mouse or the keyboard does.
    void lblSiteName_Click(int index);
    int markedSlot() const { return iMenuItem; }

signals:
    // Apply assigned a site to a slot: the SportSites menu is to show it.
    void sportSitesChanged();

private:
    void GetSportSites();
    void GetMenuNames();
    void cboNewSportSite_Click();
    void cmdApply_Click();

    int iMenuItem = 0;
    QList<QPushButton*> lblSiteName;
    QGroupBox* fraNewSportSite;
    QComboBox* cboNewSportSite;
    QLabel* lblMenuName;
    QLabel* lblURL;
    QLabel* lblDescription;
    QPushButton* cmdApply;
    QPushButton* cmdOK;
};
