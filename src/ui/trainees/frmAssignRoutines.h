#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The routine assignment window: the current trainee's routine with its
// description, and the list of every routine with a preview of its week
// (days, programs, exercises). "&Apply" and "&OK" store the picked routine as
// the trainee's; the main window's routine tree follows at once.
class frmAssignRoutines : public QDialog
{
    Q_OBJECT
public:
    // `trainee` is the current trainee; empty for none.
    explicit frmAssignRoutines(const QString& trainee, QWidget* parent = nullptr);

    // The routine last clicked in the list; empty until one is.
    QString pickedRoutine() const { return m_picked; }

    // The buttons and the list, also for tests.
    void cmdChange_Click();
    void lstRoutines_Click();
    void cmdApply_Click();
    void cmdOK_Click();

signals:
    // The trainee's routine may have changed: the routine tree is to be rebuilt.
    void routineTreeChanged();

private:
    void buildControls();
    void loadCurrent();
    void loadRoutines();
    void DrawEmptyRoutineTree();
    void DrawRoutineTree();
    // The entry selected in the list, or an empty text.
    QString selectedEntry() const;
    // Stores the picked routine as the trainee's and says so; false when it
    // could not be stored (the user was told).
    bool storeRoutine();

    QString m_trainee;
    QString m_picked;

    QGroupBox* Frame2 = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdChange = nullptr;
    QGroupBox* fraAssignNewRoutine = nullptr;
    QListWidget* lstRoutines = nullptr;
    QLabel* lblRoutineDescription = nullptr;
    QTreeWidget* tvRoutines = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
