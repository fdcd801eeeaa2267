/*
 * Opens each catalogue window modally over the main window with exec(). For the four wizards, it
 * first connects the wizard's change signal, so the routine tree is rebuilt each time that signal
 * fires while the wizard is still open.
 */
#include "ui/catalogue/ExerciseProgramWindows.h"

#include "ui/catalogue/frmEditExercisesWizard.h"
#include "ui/catalogue/frmEditProgramWizard.h"
#include "ui/catalogue/frmExerciseMuscleWiz.h"
#include "ui/catalogue/frmProgramWizard.h"
#include "ui/catalogue/frmStartingSetsAndReps.h"
#include "ui/main/frmTrainees.h"

namespace {

// The tree shows the current trainee's routine with its programs' exercises.
void reloadTree(frmTrainees& main)
{
    // The tree is rebuilt only while a trainee is current; an empty currentTrainee() leaves it as
    // it is.
    if (!main.currentTrainee().isEmpty())
        main.LoadRoutineTree();
}

} // namespace

void OpenNewExerciseWizard(frmTrainees& main)
{
    frmExerciseMuscleWiz wizard(&main);
    // The wizard lives on this stack frame, so the connection ends when the wizard is destroyed
    // after exec() returns.
    QObject::connect(&wizard, &frmExerciseMuscleWiz::exerciseAdded, &main,
                     [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenEditExercisesWizard(frmTrainees& main)
{
    frmEditExercisesWizard wizard(&main);
    QObject::connect(&wizard, &frmEditExercisesWizard::exerciseChanged, &main,
                     [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenNewProgramWizard(frmTrainees& main)
{
    frmProgramWizard wizard(&main);
    QObject::connect(&wizard, &frmProgramWizard::programAdded, &main,
                     [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenEditProgramWizard(frmTrainees& main)
{
    frmEditProgramWizard wizard(&main);
    QObject::connect(&wizard, &frmEditProgramWizard::programChanged, &main,
                     [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenStartingSetsAndReps(frmTrainees& main)
{
    // No change signal is connected here, so closing this window never rebuilds the tree.
    frmStartingSetsAndReps window(&main);
    window.exec();
}
