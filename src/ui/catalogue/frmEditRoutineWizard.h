#pragma once

#include "ui/catalogue/RoutinePages.h"

class QComboBox;
class frmTrainees;
class QPlainTextEdit;

// The edit routine wizard: choose a routine, change its description and its
// seven days (shown in alphabetical order), and on Finish, once the user
// confirms, replace its rows. The name stays. Finish can be pressed on every
// page once the routine is loaded.
class frmEditRoutineWizard : public RoutineWizard
{
    Q_OBJECT
public:
    // The wizard's page of the help (help/370.html).
    static constexpr int EditRoutineHelpTopic = 370;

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
};

// Edit > Routines: the edit routine wizard over the main window, modal. A
// changed routine shows at once in the routine tree.
void OpenEditRoutineWizard(frmTrainees* main);
