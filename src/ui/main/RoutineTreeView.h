#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidget>

// The routine tree tvPrograms: the seven days of the current trainee's routine,
// under each day its programs and under each program its exercises. The tree is
// read by ReadRoutineTree (RoutineTree.h); this widget only draws it and turns
// the user's clicks into signals and status-bar hints.
//
// Nodes carry a key (days '1' to '7', programs the program name followed by
// their day's key, exercises none) and an image number of the small icon list
// (4 day, 5 program, 6 exercise), drawn from icons/day.svg, icons/program.svg and
// icons/exercise.svg of the program directory when those files exist.
class RoutineTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    enum Image
    {
        DayImage = 4,
        ProgramImage = 5,
        ExerciseImage = 6
    };
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int ImageRole = Qt::UserRole + 1;

    explicit RoutineTreeView(QWidget* parent = nullptr);

    // Removes every node and adds the seven day nodes "Day 1" to "Day 7".
    void DrawEmptyTree();
    // Rebuilds the tree for `trainee` and returns the trainee's routine (empty
    // when the trainee has no user row). Writes "Setting up for <trainee>" to
    // the status bar first and "<trainee>: <routine>" / "Ready..." at the end.
    // An engine error is shown ("An error occurred loading the routine.") and
    // leaves the seven empty days.
    QString LoadRoutineTree(const QString& trainee);

    // Every node collapsed / expanded, with the busy pointer (View > Collapse
    // and View > Expand). They write no status hints.
    void CollapseAll();
    void ExpandAll();

    static QString nodeKey(const QTreeWidgetItem* node);
    static int nodeImage(const QTreeWidgetItem* node);
    // The node with `key`, or nullptr.
    QTreeWidgetItem* node(const QString& key) const;

signals:
    // A day node was chosen (also a program whose name contains "Day ").
    void daySelected();
    // A program node, or an exercise the catalogue does not know, was chosen.
    void nonExerciseSelected();
    // An exercise node was chosen: its nickname, the program node above it and
    // the exercise's muscle group.
    void exerciseSelected(const QString& exercise, const QString& program,
                          const QString& muscleGroup);

protected:
    // The right button leaves the current node as it is (it asks for help).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void tvPrograms_NodeClick(QTreeWidgetItem* node);
    void tvPrograms_Expand(QTreeWidgetItem* node);
    void tvPrograms_Collapse(QTreeWidgetItem* node);
    bool isProgramName(const QString& text);
    void loadIcons();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const QString& key,
                             Image image);

    QIcon m_dayIcon;
    QIcon m_programIcon;
    QIcon m_exerciseIcon;
    bool m_quiet = false;             // rebuilding, or expanding/collapsing all
    bool m_pressing = false;          // inside mousePressEvent
    bool m_pressMovedCurrent = false; // the last press chose a new current node
};
