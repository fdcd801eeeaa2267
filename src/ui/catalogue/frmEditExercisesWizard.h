#pragma once

#include "data/ExerciseQueries.h"
#include "ui/wizard/WizardFrame.h"

#include <optional>

class Database;
class ExercisePages;
class QListWidget;

// The edit exercises wizard: an existing exercise is chosen on page 2, its
// stored values fill the later pages, and Finish, after "Do you want to save
// the changes?", rewrites its row. The name itself is never changed. Once the
// exercise is loaded, Finish works on every page.
class frmEditExercisesWizard : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmEditExercisesWizard(QWidget* parent = nullptr);

    ExercisePages* pages() const { return m_pages; }

signals:
    // The exercise's row was rewritten.
    void exerciseChanged(const QString& name);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;

private:
    QString chosenName() const;
    // The muscle list follows the group chosen on page 3. Throws DbError.
    void followGroup(Database& db);

    QListWidget* lstExerciseName = nullptr;
    ExercisePages* m_pages = nullptr;
    // The row of the exercise loaded on entering page 3.
    std::optional<ExerciseRecord> m_record;
};
