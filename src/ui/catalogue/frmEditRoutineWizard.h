#pragma once

#include "ui/catalogue/RoutinePages.h"

class QComboBox;
class QPlainTextEdit;

// The edit routine wizard: choose a routine, change its description and its
// seven days (shown in alphabetical order), and on Finish, once the user
// confirms, replace its rows. The name stays. Finish can be pressed on every
// page once the routine is loaded, and it saves the routine that was loaded,
// whatever the list on page 2 shows by then.
class frmEditRoutineWizard : public RoutineWizard
{
    Q_OBJECT
public:
    explicit frmEditRoutineWizard(QWidget* parent = nullptr);

    QComboBox* routineNameBox() const { return cboRoutineName; }
    QPlainTextEdit* descriptionBox() const { return txtDescription; }

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;

private:
    void LoadRoutines();
    void loadRoutine();

    QComboBox* cboRoutineName = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    // The routine loaded on entering page 3; empty before.
    QString m_loaded;
};
