/*
 * Builds and drives the routine tree widget. LoadRoutineTree first redraws the seven empty day
 * nodes. It then reads the trainee's routine through ReadRoutineTree and hangs program and
 * exercise nodes under the matching day. The constructor routes four tree signals to the
 * node-click, expand and collapse handlers, which emit daySelected, nonExerciseSelected or
 * exerciseSelected and write status-bar hints. m_quiet silences those handlers while the code
 * itself rebuilds, expands or collapses the tree, and m_pressing with m_pressMovedCurrent keep one
 * mouse press from being handled twice.
 */
#include "ui/main/RoutineTreeView.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/CatalogueQueries.h"
#include "data/SharedTables.h"
#include "ui/main/RoutineTree.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidgetItemIterator>

namespace {
// The hint shown once a day node is chosen or expanded.
const QString kClickProgram = QStringLiteral("Click on a program to view exercises.");

QIcon nodeIcon(const QString& name)
{
    // The icon file is looked up under icons/; when it gives a null icon, addNode leaves the node
    // without one.
    return ProgramIcon(QStringLiteral("icons/") + name);
}
} // namespace

RoutineTreeView::RoutineTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvPrograms"));
    setAccessibleName(QStringLiteral("Routine"));
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);

    // A click on a new node arrives as a change of the current node (as do the
    // arrow keys); a click on the node that already was current arrives as a
    // click only. Each choice is handled once.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // clear() and the adding of nodes during a rebuild also change the current node; m_quiet
        // keeps those changes from counting as a choice.
        if (m_quiet || !current)
            return;
        // A change made inside mousePressEvent is remembered, so the itemClicked that ends the
        // same press is skipped.
        if (m_pressing)
            m_pressMovedCurrent = true;
        tvPrograms_NodeClick(current);
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // This flag is tested before m_quiet and cleared here, so it swallows exactly one click
        // after a press moved the current node. A click on the node that was already current finds
        // it false and is handled.
        if (m_pressMovedCurrent) {
            m_pressMovedCurrent = false;
            return;
        }
        if (!m_quiet && item)
            tvPrograms_NodeClick(item);
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet)
            tvPrograms_Expand(item);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet)
            tvPrograms_Collapse(item);
    });
}

void RoutineTreeView::mousePressEvent(QMouseEvent* event)
{
    // The right button asks for help only: it chooses no node.
    if (event->button() == Qt::RightButton) {
        // The right button is accepted and not passed on, so it neither selects nor moves the
        // current node; release and double click do the same.
        event->accept();
        return;
    }
    // Cleared before every press, so a flag left by a press that ended without a click cannot
    // swallow the next one.
    m_pressMovedCurrent = false;
    // m_pressing is true only while the base class handles the press; the rollback restores the
    // old value on leaving.
    QScopedValueRollback pressing(m_pressing, true);
    QTreeWidget::mousePressEvent(event);
}

void RoutineTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void RoutineTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void RoutineTreeView::loadIcons()
{
    m_dayIcon = nodeIcon(QStringLiteral("day.svg"));
    m_programIcon = nodeIcon(QStringLiteral("program.svg"));
    m_exerciseIcon = nodeIcon(QStringLiteral("exercise.svg"));
}

QTreeWidgetItem* RoutineTreeView::addNode(QTreeWidgetItem* parent, const QString& text,
                                          const QString& key, Image image)
{
    // A null parent makes a top-level node, as the day nodes are.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    // Exercise nodes get no key, so nodeKey gives an empty text for them and node() never finds
    // them.
    if (!key.isEmpty())
        item->setData(0, KeyRole, key);
    // The image number (4, 5 or 6) is stored even when no icon file loaded.
    item->setData(0, ImageRole, int(image));
    const QIcon& icon = image == DayImage       ? m_dayIcon
                        : image == ProgramImage ? m_programIcon
                                                : m_exerciseIcon;
    if (!icon.isNull())
        item->setIcon(0, icon);
    return item;
}

void RoutineTreeView::DrawEmptyTree()
{
    // Quiet, so removing the old current node triggers no click handling.
    QScopedValueRollback quiet(m_quiet, true);
    clear();
    loadIcons();
    for (const RoutineTreeDay& day : EmptyRoutineDays())
        addNode(nullptr, day.text, day.key, DayImage);
}

QString RoutineTreeView::LoadRoutineTree(const QString& trainee)
{
    BusyPointer busy;
    SetStatusText(QStringLiteral("Setting up for ") + trainee,
                  QStringLiteral("Get exercise data..."));
    DrawEmptyTree();

    RoutineTreeData tree;
    // On an engine error Guarded shows the message and returns false; the seven empty days stay
    // and an empty routine is returned.
    if (!Guarded(this, QStringLiteral("An error occurred loading the routine."),
                 [&] { tree = ReadRoutineTree(Tables().database(), trainee); })) {
        SetStatusText(trainee + QStringLiteral(": "), QStringLiteral("Ready..."));
        return {};
    }

    QScopedValueRollback quiet(m_quiet, true);
    for (const RoutineTreeDay& day : tree.days) {
        // Day d is top-level row d-1 because DrawEmptyTree has just added Day 1 to Day 7 in that
        // order.
        QTreeWidgetItem* dayNode = topLevelItem(day.day - 1);
        for (const RoutineTreeProgram& program : day.programs) {
            QTreeWidgetItem* programNode =
                addNode(dayNode, program.name, program.key, ProgramImage);
            for (const QString& exercise : program.exercises)
                addNode(programNode, exercise, QString(), ExerciseImage);
        }
    }
    SetStatusText(trainee + QStringLiteral(": ") + tree.routine, QStringLiteral("Ready..."));
    return tree.routine;
}

void RoutineTreeView::CollapseAll()
{
    BusyPointer busy;
    QScopedValueRollback quiet(m_quiet, true);
    collapseAll();
}

void RoutineTreeView::ExpandAll()
{
    BusyPointer busy;
    QScopedValueRollback quiet(m_quiet, true);
    expandAll();
}

QString RoutineTreeView::nodeKey(const QTreeWidgetItem* node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

int RoutineTreeView::nodeImage(const QTreeWidgetItem* node)
{
    return node ? node->data(0, ImageRole).toInt() : 0;
}

QTreeWidgetItem* RoutineTreeView::node(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    // A walk over every node in tree order in which the first matching key wins, e.g. Chest'3'#2
    // for the second Chest on day 3.
    for (QTreeWidgetItemIterator it(const_cast<RoutineTreeView*>(this)); *it; ++it)
        if (nodeKey(*it) == key)
            return *it;
    return nullptr;
}

void RoutineTreeView::tvPrograms_NodeClick(QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    // Any node whose text contains "Day " counts as a day, a program named that way included.
    if (text.contains(QLatin1String("Day "))) {
        emit daySelected();
        SetStatusText(QStringLiteral("same"), kClickProgram);
        return;
    }

    std::optional<QString> muscleGroup;
    // A DbError while reading the muscle group emits nonExerciseSelected, shows the error, and the
    // handler stops.
    const bool read = Guarded(
        [&] {
            BusyPointer busy;
            muscleGroup = ExerciseMuscleGroup(Tables().database(), text);
        },
        [&](const DbError& error) {
            emit nonExerciseSelected();
            ShowError(this, GuardMessage(QStringLiteral("An error occurred reading the exercise."),
                                         error));
        });
    if (!read)
        return;
    // No muscle group means the catalogue has no exercise of that name; this is how program nodes
    // end up here.
    if (!muscleGroup) {
        emit nonExerciseSelected();
        return;
    }
    QTreeWidgetItem* parent = node->parent();
    // For an exercise node the parent's text is its program; a top-level node passes an empty
    // program.
    emit exerciseSelected(text, parent ? parent->text(0) : QString(), *muscleGroup);
}

bool RoutineTreeView::isProgramName(const QString& text)
{
    if (text.isEmpty())
        return false;
    bool exists = false;
    // An engine error is shown, and the name then counts as no program.
    Guarded(this, QStringLiteral("An error occurred reading the programs."), [&] {
        BusyPointer busy;
        exists = ProgramExists(Tables().database(), text);
    });
    return exists;
}

// The hints test "Day" without the blank, then whether a program bears the
// node's name; the later hint wins.
void RoutineTreeView::tvPrograms_Expand(QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    if (text.contains(QLatin1String("Day")))
        SetStatusText(QStringLiteral("same"), kClickProgram);
    if (isProgramName(text))
        SetStatusText(QStringLiteral("same"),
                      QStringLiteral("Click on an exercise to log values."));
}

void RoutineTreeView::tvPrograms_Collapse(QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    if (text.contains(QLatin1String("Day")))
        SetStatusText(QStringLiteral("same"), QStringLiteral("Click on a day to view programs."));
    if (isProgramName(text))
        SetStatusText(QStringLiteral("same"),
                      QStringLiteral("Click on a program to view exercises"));
}
