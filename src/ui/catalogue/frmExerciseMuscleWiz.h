#pragma once

#include "ui/wizard/WizardFrame.h"

class ExercisePages;
class QLineEdit;

// The new exercise wizard: a name, the major group and specific muscle, the
// equipment and body position, the benefit and how-to texts, a review; Finish
// adds the exercise with its five starting sets.
class frmExerciseMuscleWiz : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmExerciseMuscleWiz(QWidget* parent = nullptr);

    ExercisePages* pages() const { return m_pages; }

signals:
    // The exercise was added under this name.
    void exerciseAdded(const QString& name);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;

private:
    // Refuses a name spelled as the lists' "(none)": says so, answers false.
    bool checkName();

    QLineEdit* txtExerciseName = nullptr;
    ExercisePages* m_pages = nullptr;
};
