#pragma once

#include <QDialog>

class ExerciseLogModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// The exercise log window: the current trainee's whole log in a grid whose
// rows can be corrected and deleted, the log report, and the log as CSV.
class frmExercises : public QDialog
{
    Q_OBJECT
public:
    explicit frmExercises(const QString& trainee, QWidget* parent = nullptr);

    // The grid sorted ascending by the column `column` (a field of the log).
    void dbgSetsAndReps_HeadClick(int column);
    void cmdChange_Click(int index); // 0 Apply, 1 Delete
    void cmdReport_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    ExerciseLogModel* model() const { return m_model; }
    // Closes the window, dropping an edit that was not applied.
    void reject() override;

signals:
    // An import added trainees along with their entries.
    void traineesAdded();

private:
    void loadGrid(const QString& orderBy);
    // Writes the pending edits of a row the user has left; false when refused.
    bool applyPending();

    QString m_trainee;
    ExerciseLogModel* m_model;
    QTableView* dbgSetsAndReps;
    QLabel* lblTraineeRoutine;
    QGroupBox* Frame1;
    QRadioButton* optDestination0;
    QRadioButton* optDestination1;
    QPushButton* cmdReport;
    QGroupBox* Frame2;
    QPushButton* cmdChange0;
    QPushButton* cmdChange1;
    QGroupBox* Frame3;
    QCheckBox* chkAllTrainees;
    QPushButton* cmdExport;
    QPushButton* cmdImport;
    QPushButton* cmdOK;
};
