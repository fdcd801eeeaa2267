#pragma once

class frmTrainees;

// The main window's ways into the exercise and program wizards and the
// starting sets window. Each opens its window modally over the main window;
// a wizard that changed the catalogue has the routine tree rebuilt, so the
// tree shows the programs and exercises as they now are.
void OpenNewExerciseWizard(frmTrainees& main);
void OpenEditExercisesWizard(frmTrainees& main);
void OpenNewProgramWizard(frmTrainees& main);
void OpenEditProgramWizard(frmTrainees& main);
void OpenStartingSetsAndReps(frmTrainees& main);
