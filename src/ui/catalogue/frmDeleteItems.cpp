/*
 * A modal dialog that lists deletable items under their categories in a tree and deletes one at a
 * time. InitDeleteTree rebuilds the tree from the database. Choosing a child node records m_item
 * and m_category and enables Delete. cmdDelete_Click asks for confirmation, calls deleteItem, then
 * rebuilds the tree and reopens the category. Trainees go through DeleteTraineeAndDiary; other
 * kinds run database deletions that can be refused while the item is in use.
 */
#include "ui/catalogue/frmDeleteItems.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/DeletionQueries.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/main/TraineeDeletion.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The names a category lists, in table order.
QStringList namesOf(Deletion::Kind kind)
{
    Database& db = Tables().database();
    switch (kind) {
    case Deletion::Kind::Exercise:
        return ExerciseNamesToDelete(db);
    case Deletion::Kind::Program:
        return ProgramNamesToDelete(db);
    case Deletion::Kind::Routine:
        return RoutineNamesToDelete(db);
    case Deletion::Kind::Trainee:
        // Trainee names are read through the shared tables rather than the database handle.
        return TraineeNames(Tables());
    }
    // Reached only for a kind value outside the four listed.
    return {};
}

} // namespace

frmDeleteItems::frmDeleteItems(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDeleteItems"));
    setWindowTitle(QStringLiteral("Delete Liftwise items"));
    setModal(true);
    SetWindowHelp(this, HelpTopic::DeleteItems);

    Frame2 = new QGroupBox(QStringLiteral("Select the item to be deleted"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    TreeView1 = new QTreeWidget(Frame2);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(QStringLiteral("Items"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIconSize(QSize(16, 16));
    // 4800 by 4000 twips is about 3.3 by 2.8 inches.
    TreeView1->setMinimumSize(TwipsToPixels(4800, logicalDpiX()),
                              TwipsToPixels(4000, logicalDpiY()));
    auto* frameLayout = new QVBoxLayout(Frame2);
    frameLayout->addWidget(TreeView1);

    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    // Not auto-default, so Enter goes to OK rather than deleting.
    cmdDelete->setAutoDefault(false);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addWidget(Frame1);
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addWidget(Frame2, 1);
    row->addLayout(buttons);

    for (QWidget* control : {static_cast<QWidget*>(TreeView1), static_cast<QWidget*>(cmdDelete),
                             static_cast<QWidget*>(cmdOK)})
        InstallWhatsThis(control);

    // Follows keyboard moves; itemClicked below also covers clicking the node that is already
    // current, which changes nothing here.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    InitDeleteTree();
    // Delete stays disabled until a child node is chosen.
    cmdDelete->setEnabled(false);
    adjustSize();
    CentreOverMainWindow(this);
}

void frmDeleteItems::InitDeleteTree()
{
    BusyPointer busy;
    // Signals are blocked so that clearing the tree does not call TreeView1_NodeClick while the
    // state is reset just below.
    TreeView1->blockSignals(true);
    TreeView1->clear();
    TreeView1->blockSignals(false);
    m_item.clear();
    m_category.clear();
    cmdDelete->setEnabled(false);
    const auto fill = [this] {
        // The categories come sorted by name; the items in table order.
        for (const Deletion::Category& category : Deletion::Categories()) {
            const QStringList names = namesOf(category.kind);
            // Categories with no items get no node at all.
            if (names.isEmpty())
                continue;
            const QIcon icon = ProgramIcon(category.icon);
            auto* node = new QTreeWidgetItem(TreeView1, {category.text});
            node->setData(0, Qt::UserRole, category.key);
            node->setIcon(0, icon);
            for (const QString& name : names) {
                auto* child = new QTreeWidgetItem(node, {name});
                child->setIcon(0, icon);
            }
        }
    };
    Guarded(fill, [this](const DbError& error) {
        ShowInformation(this, Deletion::LoadFailedMessage(error.text()));
    });
}

void frmDeleteItems::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    // Category nodes have no parent, and neither does a null node, so either leaves nothing to
    // delete.
    QTreeWidgetItem* parent = node ? node->parent() : nullptr;
    if (!parent) {
        m_item.clear();
        m_category.clear();
        cmdDelete->setEnabled(false);
        return;
    }
    m_item = node->text(0);
    m_category = parent->text(0);
    cmdDelete->setEnabled(true);
}

void frmDeleteItems::cmdDelete_Click()
{
    // The category is found again from its caption; an unknown caption or an empty item does
    // nothing.
    const std::optional<Deletion::Kind> kind = Deletion::KindOfCategory(m_category);
    if (!kind || m_item.isEmpty())
        return;
    // Copied because InitDeleteTree clears m_item.
    const QString item = m_item;
    // Kept because InitDeleteTree clears m_category.
    m_categoryShown = m_category;
    if (!AskYesNo(this, Deletion::ConfirmQuestion(item), Deletion::ConfirmTitle()))
        return;
    if (!deleteItem(*kind, item))
        return;
    InitDeleteTree();
    // The user goes on where they were: the category stays open.
    const QList<QTreeWidgetItem*> found =
        TreeView1->findItems(m_categoryShown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty()) {
        found.first()->setExpanded(true);
        TreeView1->setCurrentItem(found.first());
    }
    TreeView1->setFocus();
}

bool frmDeleteItems::deleteItem(Deletion::Kind kind, const QString& item)
{
    // A trainee is deleted with their diary and emits traineeDeleted, not catalogueChanged.
    if (kind == Deletion::Kind::Trainee) {
        if (!DeleteTraineeAndDiary(this, item))
            return false;
        emit traineeDeleted(item);
        return true;
    }
    {
        BusyPointer busy;
        Database& db = Tables().database();
        // Filled only by program and routine deletions; exercise deletion returns nothing.
        DeletionResult result;
        const bool deleted = Guarded(
            [&] {
                if (kind == Deletion::Kind::Exercise)
                    DeleteExerciseRows(db, item);
                else if (kind == Deletion::Kind::Program)
                    result = DeleteProgramRows(db, item);
                else
                    result = DeleteRoutineRows(db, item);
            },
            [&](const DbError& error) {
                ShowError(this, Deletion::FailedMessage(kind, item, error.text()));
            });
        // After a database error the message has already been shown.
        if (!deleted)
            return false;
        if (result.refused()) {
            // usedBy names what still refers to the item, and the item is kept.
            ShowInformation(this, Deletion::InUseMessage(kind, item, result.usedBy));
            return false;
        }
    }
    // Outside the block, so the busy pointer has ended before the success message.
    ShowInformation(this, Deletion::DeletedMessage(kind, item));
    emit catalogueChanged();
    return true;
}
