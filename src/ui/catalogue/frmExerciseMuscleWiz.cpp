/*
 * Drives the new-exercise wizard. Page Name takes the name in a text box, and the shared
 * ExercisePages handles the muscle, equipment, text and review pages. Finish builds one
 * ExerciseRecord from them and adds it. A name spelled as the lists' "(none)" is refused both when
 * leaving page Name and again at Finish. A name already stored is refused at Finish, inside the
 * same guarded step that would otherwise add it.
 */
#include "ui/catalogue/frmExerciseMuscleWiz.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "data/ExerciseQueries.h"
#include "data/SharedTables.h"
#include "ui/catalogue/ExercisePages.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace ExerciseRules;

frmExerciseMuscleWiz::frmExerciseMuscleWiz(QWidget* parent)
    : WizardFrame(QStringLiteral("frmExerciseMuscleWiz"), QStringLiteral("New Exercises"),
                  PageCount, parent)
{
    BusyPointer busy;
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-exercise.svg")));
    setWindowHelpTopic(HelpTopic::Exercises);
    CentreOverMainWindow(this);

    txtExerciseName = new QLineEdit(pageContent(Name));
    txtExerciseName->setObjectName(QStringLiteral("txtExerciseName"));
    txtExerciseName->setAccessibleName(QStringLiteral("Exercise name"));
    watchTextBox(txtExerciseName);
    setPageColumn(Name, {txtExerciseName});

    m_pages = new ExercisePages(this);
    Database& db = Tables().database();
    Guarded(this, QStringLiteral("An error occurred loading the exercise lists."), [&] {
        // The box is limited to the column's size only when the database reports a positive one;
        // otherwise it keeps its default limit.
        if (const int size = ExerciseNameSize(db); size > 0)
            txtExerciseName->setMaxLength(size);
        m_pages->FillLists(db);
    });
}

QStringList frmExerciseMuscleWiz::DrawPageText(int n) const
{
    // The review shows the pages' entries under the name as typed.
    if (n == Review)
        return NewReviewText(m_pages->entries(txtExerciseName->text()));
    return PageText(n, false);
}

bool frmExerciseMuscleWiz::IsPageIncomplete(int n) const
{
    // Only an empty box is incomplete; a name of spaces alone passes.
    if (n == Name)
        return txtExerciseName->text().isEmpty();
    return m_pages->isPageIncomplete(n);
}

bool frmExerciseMuscleWiz::CheckPageBeforeNext(int n)
{
    return n != Name || checkName();
}

bool frmExerciseMuscleWiz::checkName()
{
    // "(none)" in the exercise lists means no exercise.
    if (!IsNoneItem(txtExerciseName->text()))
        return true;
    ShowInformation(this, NoneItemRefusedMessage());
    txtExerciseName->setFocus();
    txtExerciseName->selectAll();
    return false;
}

void frmExerciseMuscleWiz::EnterWizardPage(int n)
{
    // Only page SpecificMuscle loads: its muscle list follows the group chosen before it, with no
    // stored muscle to restore.
    if (n != SpecificMuscle)
        return;
    BusyPointer busy;
    Guarded(this, QStringLiteral("An error occurred loading the muscles."),
            [&] { m_pages->FollowMajorMuscle(Tables().database()); });
}

bool frmExerciseMuscleWiz::FinishWizard()
{
    BusyPointer busy;
    const QString name = txtExerciseName->text();
    // The name is checked here as well as on leaving page Name.
    if (!checkName())
        return false;
    Database& db = Tables().database();
    bool taken = false;
    // Nothing is added on failure: the wizard stays open with every entry.
    const bool done = Guarded(this, SaveErrorMessage(), [&] {
        // The duplicate check and the insert share one guarded step. On a duplicate the lambda
        // returns before AddExercise, so nothing is added.
        taken = ExerciseNameExists(db, name);
        if (taken)
            return;
        ExerciseRecord record;
        // A new exercise is stored with its name also as its nick name.
        record.exercise = name;
        record.nickName = name;
        m_pages->fillRecord(record);
        AddExercise(db, record);
    });
    // A failed read or insert has already been reported by Guarded.
    if (!done)
        return false;
    if (taken) {
        ShowInformation(this, DuplicateMessage(name));
        return false;
    }
    ShowInformation(this, CreatedMessage(name));
    emit exerciseAdded(name);
    return true;
}
