#pragma once

#include "ui/catalogue/DeletionRules.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The deletion window: every trainee, routine, program and exercise in a tree
// grouped by kind. Delete asks, then deletes the chosen item with the rows
// that depend on it (refusing a routine or program a trainee uses) and
// rebuilds the tree, so that several items can go in one visit.
class frmDeleteItems : public QDialog
{
    Q_OBJECT
public:
    explicit frmDeleteItems(QWidget* parent = nullptr);

    // Builds the tree from the tables; says so when they cannot be read.
    void InitDeleteTree();
    // The chosen item and its category; empty while none is chosen.
    QString selectedItem() const { return m_item; }
    QString selectedCategory() const { return m_category; }

signals:
    // A trainee and their rows were deleted.
    void traineeDeleted(const QString& trainee);
    // An exercise, program or routine was deleted.
    void catalogueChanged();

private:
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void cmdDelete_Click();
    // Deletes the chosen item of `kind`; answers true when it went.
    bool deleteItem(Deletion::Kind kind, const QString& item);

    QGroupBox* Frame2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;
    QFrame* Frame1 = nullptr;
    QString m_item;
    QString m_category;
    QString m_categoryShown; // the category of the last item deleted
};
