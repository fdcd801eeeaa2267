#pragma once

#include "ui/wizard/WizardFrame.h"

#include <QList>

class ProgramListFrame;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// The new program wizard: a name, a muscle group whose exercises are offered,
// the program's exercises (from one group or, going back, from several), a
// description; Finish adds the program with its exercises.
class frmProgramWizard : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmProgramWizard(QWidget* parent = nullptr);

    ProgramListFrame* programList() const { return m_list; }

signals:
    // The program was added under this name.
    void programAdded(const QString& name);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    bool FinishWizard() override;

private:
    // Refills the two exercise lists with the chosen group's exercises.
    void LoadExercises();

    QLineEdit* txtProgramName = nullptr;
    QButtonGroup* m_groups = nullptr;
    QList<QRadioButton*> optMuscleGroups;
    QListWidget* lstExercises0 = nullptr;
    ProgramListFrame* m_list = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QLabel* lblDescriptionLength = nullptr;
};

// The description page both program wizards share: the box and, under it, how
// many characters it holds of the most it takes. Returns the box.
QPlainTextEdit* MakeDescriptionPage(WizardFrame* wizard, QWidget* content, QLabel** length);
