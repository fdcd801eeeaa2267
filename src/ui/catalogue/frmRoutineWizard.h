#pragma once

#include "ui/catalogue/RoutinePages.h"

class QLineEdit;
class QPlainTextEdit;

// The new routine wizard: a name, a description, the available programs, the
// one-week cycle, the seven days and, on Finish, a routineNames row and one
// routine row per entry of every day, in the order the entries were added.
class frmRoutineWizard : public RoutineWizard
{
    Q_OBJECT
public:
    explicit frmRoutineWizard(QWidget* parent = nullptr);

    QLineEdit* routineNameBox() const { return txtRoutineName; }
    QPlainTextEdit* descriptionBox() const { return txtDescription; }

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    bool FinishWizard() override;

private:
    QLineEdit* txtRoutineName = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
};
