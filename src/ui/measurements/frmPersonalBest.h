#pragma once

#include "ui/measurements/PersonalBest.h"

#include <QDialog>
#include <QList>

class QAction;
class QIcon;
class QListView;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QToolBar;
class QTreeView;

// Personal best: per exercise the heaviest weight the trainee logged, its date
// and note, and the best estimated one-repetition maximum; shown as large
// icons, small icons or a list with columns that sort by their values.
class frmPersonalBest : public QDialog
{
    Q_OBJECT
public:
    explicit frmPersonalBest(const QString& trainee, QWidget* parent = nullptr);

    const QList<PersonalBest::Entry>& entries() const { return m_entries; }
    QStandardItemModel* model() const { return m_model; }

    // The toolbar's buttons by identifier: "Large", "Small" or "List".
    void Toolbar1_ButtonClick(const QString& key);
    // A click on a column header of the list.
    void lvPersonalBest_ColumnClick(int column);

private:
    void buildControls();
    void loadBests();
    // One entry's row; `unit` is the weight unit its item text names.
    void addItem(const PersonalBest::Entry& entry, const QIcon& picture, const QString& unit);
    void fitToContents();

    QString m_trainee;
    QList<PersonalBest::Entry> m_entries;
    bool m_ascending = false; // the first header click sorts ascending
    QStandardItemModel* m_model = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QList<QAction*> m_viewButtons;
    QStackedWidget* m_views = nullptr;
    QListView* lvPersonalBestIcons = nullptr;
    QTreeView* lvPersonalBest = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Opens the personal bests of `trainee`, modal over `parent`.
void OpenPersonalBest(QWidget* parent, const QString& trainee);
