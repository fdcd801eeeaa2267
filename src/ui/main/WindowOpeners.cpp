/*
 * Opens each feature window from the main window and wires what that window announces back into
 * the main window. Each opener builds its window on the stack with the main window as parent,
 * connects signals, and blocks in exec() until the window closes. The window, and with it every
 * connection it is the sender of, is destroyed when the opener returns. Most announcements lead to
 * reloadTree, which rebuilds the routine tree. The ConnectToMain overloads hold the connections
 * that several openers, or other code, need for a window.
 */
#include "ui/main/WindowOpeners.h"

#include "ui/browser/frmSportSiteManager.h"
#include "ui/catalogue/frmDeleteItems.h"
#include "ui/catalogue/frmEditExercisesWizard.h"
#include "ui/catalogue/frmEditProgramWizard.h"
#include "ui/catalogue/frmEditRoutineWizard.h"
#include "ui/catalogue/frmExerciseMuscleWiz.h"
#include "ui/catalogue/frmNewWhat.h"
#include "ui/catalogue/frmOpenWhat.h"
#include "ui/catalogue/frmProgramWizard.h"
#include "ui/catalogue/frmRoutineWizard.h"
#include "ui/catalogue/frmStartingSetsAndReps.h"
#include "ui/dialogs/frmOptions.h"
#include "ui/import/frmImportHistory.h"
#include "ui/main/frmPlateCalculator.h"
#include "ui/main/frmTrainees.h"
#include "ui/reports/frmExercises.h"
#include "ui/trainees/frmAssignRoutines.h"
#include "ui/trainees/frmOpenTraineeFile.h"

namespace {

// The tree shows the current trainee's routine with its programs' exercises.
void reloadTree(frmTrainees& main)
{
    // Without a current trainee there is no routine to show, so the tree is left as it is.
    if (!main.currentTrainee().isEmpty())
        main.LoadRoutineTree();
}

} // namespace

void OpenNewExerciseWizard(frmTrainees& main)
{
    frmExerciseMuscleWiz wizard(&main);
    // The lambda captures main by reference, which holds because main outlives this modal wizard.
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
    frmStartingSetsAndReps window(&main);
    window.exec();
}

void OpenImportHistory(frmTrainees& main)
{
    // The import is for the trainee who is current when the wizard opens, not whoever becomes
    // current later.
    frmImportHistory wizard(main.currentTrainee(), &main);
    QObject::connect(&wizard, &frmImportHistory::historyImported, &main,
                     [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenRoutineWizard(frmTrainees& main)
{
    frmRoutineWizard wizard(&main);
    wizard.exec();
}

void OpenEditRoutineWizard(frmTrainees& main)
{
    frmEditRoutineWizard wizard(&main);
    // routineSaved is declared on RoutineWizard, so frmEditRoutineWizard must derive from it for
    // this connection to compile.
    QObject::connect(&wizard, &RoutineWizard::routineSaved, &main, [&main] { reloadTree(main); });
    wizard.exec();
}

void OpenDeleteItems(frmTrainees& main)
{
    frmDeleteItems window(&main);
    // The two signals go to different slots: a deleted trainee goes to TraineeDeleted, and a
    // changed catalogue goes to CatalogueItemDeleted.
    QObject::connect(&window, &frmDeleteItems::traineeDeleted, &main, &frmTrainees::TraineeDeleted);
    QObject::connect(&window, &frmDeleteItems::catalogueChanged, &main,
                     &frmTrainees::CatalogueItemDeleted);
    window.exec();
}

void OpenAssignRoutines(frmTrainees& main)
{
    frmAssignRoutines window(main.currentTrainee(), &main);
    // This calls LoadRoutineTree directly, without the empty-trainee check that reloadTree makes.
    QObject::connect(&window, &frmAssignRoutines::routineTreeChanged, &main,
                     [&main] { main.LoadRoutineTree(); });
    window.exec();
}

void OpenExerciseLog(frmTrainees& main)
{
    frmExercises window(main.currentTrainee(), &main);
    // Trainees an import added must appear in the trainee list, so this reloads from the database
    // rather than only the tree.
    QObject::connect(&window, &frmExercises::traineesAdded, &main,
                     [&main] { main.ReloadFromDatabase(); });
    window.exec();
}

void OpenTraineeFile(frmTrainees& main)
{
    frmOpenTraineeFile window(&main);
    QObject::connect(&window, &frmOpenTraineeFile::traineeChosen, &main,
                     &frmTrainees::SelectTrainee);
    window.exec();
}

void OpenNewWhat(frmTrainees& main)
{
    frmNewWhat window(main.currentTrainee(), &main);
    // Overload resolution picks the ChooserWindow version, so a chosen route reaches
    // frmTrainees::OpenChosen.
    ConnectToMain(main, window);
    window.exec();
}

void OpenOpenWhat(frmTrainees& main)
{
    frmOpenWhat window(main.currentTrainee(), &main);
    ConnectToMain(main, window);
    window.exec();
}

void OpenOptions(frmTrainees& main)
{
    frmOptions window(&main);
    ConnectToMain(main, window);
    window.exec();
}

void OpenSportSiteManager(frmTrainees& main)
{
    frmSportSiteManager window(&main);
    ConnectToMain(main, window);
    window.exec();
}

void OpenPlateCalculator(frmTrainees& main)
{
    frmPlateCalculator window(&main);
    // Nothing is connected, so closing the calculator leaves the main window as it was.
    window.exec();
}

void ConnectToMain(frmTrainees& main, ChooserWindow& window)
{
    QObject::connect(&window, &ChooserWindow::routeChosen, &main, &frmTrainees::OpenChosen);
}

void ConnectToMain(frmTrainees& main, frmOptions& window)
{
    // Changed preferences reach frmTrainees::SettingsChanged while the options window is still
    // open.
    QObject::connect(&window, &frmOptions::settingsChanged, &main, &frmTrainees::SettingsChanged);
}

void ConnectToMain(frmTrainees& main, frmSportSiteManager& window)
{
    // Each change of the sport sites rebuilds the main window's sport site menus.
    QObject::connect(&window, &frmSportSiteManager::sportSitesChanged, &main,
                     &frmTrainees::SetupSportSiteMenus);
}
