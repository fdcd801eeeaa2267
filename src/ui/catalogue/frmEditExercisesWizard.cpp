/*
 * Drives the edit-exercise wizard. Page Name lists the stored exercises by nick name. Entering
 * page MajorMuscle loads the chosen row into m_record and hands it to the shared ExercisePages.
 * Finish writes the pages back over that row. Nothing reaches the database after the loading step
 * until m_record is set: the specific-muscle step and Finish both need it. Each database step runs
 * inside Guarded with the message for its failure.
 */
#include "ui/catalogue/frmEditExercisesWizard.h"

#include "app/ElidedNames.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "ui/catalogue/ExercisePages.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace ExerciseRules;

frmEditExercisesWizard::frmEditExercisesWizard(QWidget* parent)
    : WizardFrame(QStringLiteral("frmEditExercisesWizard"), QStringLiteral("Edit exercises"),
                  PageCount, parent)
{
    BusyPointer busy;
    // Finish may be offered before the closing page. It only saves once EnterWizardPage has called
    // setItemLoaded(true).
    setFinishEarly(true);
    setItemLoaded(false);
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-exercise.svg")));
    setWindowHelpTopic(HelpTopic::Exercises);
    CentreOverMainWindow(this);

    lstExerciseName = new QListWidget(pageContent(Name));
    lstExerciseName->setObjectName(QStringLiteral("lstExerciseName"));
    lstExerciseName->setAccessibleName(QStringLiteral("Exercise name"));
    lstExerciseName->setUniformItemSizes(true);
    ElideLongNames(lstExerciseName);
    ShowRows(lstExerciseName, 8);
    setPageColumn(Name, {lstExerciseName});
    // Re-evaluates Next as the selection moves. The check on isVisible() skips the calls made
    // while the list is filled during construction, before the window is shown.
    connect(lstExerciseName, &QListWidget::currentRowChanged, this, [this] {
        if (isVisible())
            UpdateWizardButtons();
    });

    m_pages = new ExercisePages(this);
    Database& db = Tables().database();
    // If the names cannot be read, the list may stay empty, and NothingChosen then keeps page Name
    // incomplete.
    Guarded(this, QStringLiteral("An error occurred loading the exercises."), [&] {
        FillSortedList(lstExerciseName, ExerciseNickNames(db));
        m_pages->FillLists(db);
    });
}

QString frmEditExercisesWizard::chosenName() const
{
    return SelectedEntry(lstExerciseName);
}

QStringList frmEditExercisesWizard::DrawPageText(int n) const
{
    if (n == Review)
        return EditReviewText(m_pages->entries(chosenName()));
    return PageText(n, true);
}

bool frmEditExercisesWizard::IsPageIncomplete(int n) const
{
    if (n == Name)
        return NothingChosen(lstExerciseName);
    return m_pages->isPageIncomplete(n);
}

void frmEditExercisesWizard::EnterWizardPage(int n)
{
    BusyPointer busy;
    Database& db = Tables().database();
    Guarded(this, QStringLiteral("An error occurred loading the exercise."), [&] {
        // The row is reloaded on every entry to page MajorMuscle, so going back and choosing
        // another exercise replaces m_record. An exercise FindExercise cannot find leaves m_record
        // empty and does not touch the loaded flag.
        if (n == MajorMuscle) {
            m_record = FindExercise(db, chosenName());
            if (m_record) {
                m_pages->showExercise(db, *m_record);
                setItemLoaded(true);
            }
        } else if (n == SpecificMuscle && m_record) {
            followGroup(db);
        }
    });
}

void frmEditExercisesWizard::followGroup(Database& db)
{
    // The stored muscle again when the stored group is chosen again;
    // "(none)" in any other group.
    const bool storedGroup = m_record->muscleGroup == m_pages->majorMuscle();
    // For example, with a stored Chest/Pectorals, choosing Chest again restores Pectorals, while
    // choosing Back passes an empty muscle.
    m_pages->FollowMajorMuscle(db, storedGroup ? m_record->muscle : QString());
}

bool frmEditExercisesWizard::FinishWizard()
{
    BusyPointer busy;
    // With no row loaded there is nothing to rewrite.
    if (!m_record)
        return false;
    // Declining gives the same answer as a successful save, but nothing is written.
    if (!AskYesNo(this, SaveQuestion(), SaveQuestionTitle()))
        return true;
    // The row loaded, under its own name, even when another exercise has been
    // picked on page 2 since without being loaded.
    const QString name = m_record->nickName;
    // Works on a copy, so a failed save leaves m_record as it was loaded.
    ExerciseRecord record = *m_record;
    record.nickName = name;
    if (!Guarded(this, SaveErrorMessage(), [&] {
            Database& db = Tables().database();
            // A group changed on page 3 without visiting page 4 takes one of
            // its own muscles, never the muscle of the group shown before.
            followGroup(db);
            // Runs after followGroup, so the record takes the muscle that has just been set.
            m_pages->fillRecord(record);
            UpdateExercise(db, record);
        }))
        return false;
    ShowInformation(this, SavedMessage(name));
    // Emitted only after UpdateExercise returned without failing.
    emit exerciseChanged(name);
    return true;
}
