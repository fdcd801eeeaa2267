#pragma once

class ChooserWindow;
class frmOptions;
class frmSportSiteManager;
class frmTrainees;

// The main window's ways into the feature windows. Each opens its window
// modally over the main window and connects what the window announces (a
// changed catalogue, routine, trainee, setting or sport site) to the main
// window, which follows it: the routine tree is rebuilt, the trainee list
// refilled, the bars and menus set again.
void OpenNewExerciseWizard(frmTrainees& main);
void OpenEditExercisesWizard(frmTrainees& main);
void OpenNewProgramWizard(frmTrainees& main);
void OpenEditProgramWizard(frmTrainees& main);
void OpenStartingSetsAndReps(frmTrainees& main);
// File > New > Routines and Edit > Routines.
void OpenRoutineWizard(frmTrainees& main);
void OpenEditRoutineWizard(frmTrainees& main);
// The deletion window: the trainee list and the routine tree follow what it
// deleted.
void OpenDeleteItems(frmTrainees& main);
// Training > Change routine and the toolbar's Routines button, for the current
// trainee.
void OpenAssignRoutines(frmTrainees& main);
// The trainee chooser: the chosen trainee becomes the current trainee.
// The exercise log window of the current trainee; trainees an import added
// join the trainee list.
void OpenExerciseLog(frmTrainees& main);
void OpenTraineeFile(frmTrainees& main);
// The New and Open choosers: the chosen kind opens its window.
void OpenNewWhat(frmTrainees& main);
void OpenOpenWhat(frmTrainees& main);
// Training > Import history, for the current trainee: the tree follows the
// exercises the import adds.
void OpenImportHistory(frmTrainees& main);
// File > Preferences and Utilities > Sportsite manager.
void OpenOptions(frmTrainees& main);
void OpenSportSiteManager(frmTrainees& main);
void OpenPlateCalculator(frmTrainees& main);

// The connections the openers make, for a window created otherwise.
void ConnectToMain(frmTrainees& main, ChooserWindow& window);
void ConnectToMain(frmTrainees& main, frmOptions& window);
void ConnectToMain(frmTrainees& main, frmSportSiteManager& window);
