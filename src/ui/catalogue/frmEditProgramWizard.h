#pragma once

#include "ui/wizard/WizardFrame.h"

class ProgramListFrame;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

// The edit program wizard: a program is chosen on page 2, its exercises and
// description are loaded, and Finish, after "Do you want to update the
// program?", replaces its exercises and description. The name never changes.
// Once the program is loaded, Finish works on every page.
class frmEditProgramWizard : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmEditProgramWizard(QWidget* parent = nullptr);

    ProgramListFrame* programList() const { return m_list; }

signals:
    // The program was rewritten.
    void programChanged(const QString& name);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;

private:
    void LoadPrograms();
    void LoadExercises();
    bool noneChosen() const;

    QComboBox* cboProgramName = nullptr;
    QListWidget* lstExercises0 = nullptr;
    ProgramListFrame* m_list = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QLabel* lblDescriptionLength = nullptr;
    // The program loaded on entering page 3.
    QString m_loaded;
};
