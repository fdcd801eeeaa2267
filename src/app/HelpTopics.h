#pragma once

// The help topics: each is the number of a page of the help folder,
// help/<topic>.html; 0 is the contents (help/index.html). A window gets its
// topic with SetWindowHelp, a control of the main window with SetHelpTopic.
// Each topic is named here once, and All lists every one of them.
namespace HelpTopic {
constexpr int Contents = 0;

// The main window's controls.
constexpr int SaveButton = 12;   // the Save button of the log panel
constexpr int ToolBar = 61;      // the toolbar
constexpr int RoutineTree = 160; // the routine tree
constexpr int DiaryBox = 320;    // the diary box

// Trainees.
constexpr int NewTrainee = 200;     // the new trainee wizard
constexpr int PersonalInfo = 241;   // a trainee's personal information
constexpr int TraineeChooser = 242; // the trainee chooser of Edit > Trainee
constexpr int AssignRoutines = 430; // Change routine

// The catalogue.
constexpr int DeleteItems = 237;  // the Delete window
constexpr int Choosers = 238;     // the New and Open choosers
constexpr int NewRoutine = 360;   // the new routine wizard
constexpr int EditRoutine = 370;  // the routine editing wizard
constexpr int Exercises = 431;    // the exercise wizards
constexpr int Programs = 432;     // the program wizards
constexpr int StartingSets = 433; // starting sets and reps

// The diary.
constexpr int SpellCheck = 321;  // the spelling check
constexpr int DiaryWizard = 322; // the new diary wizard

// Measurements and statistics.
constexpr int Measures = 510;        // the measures wizard
constexpr int GrowthChart = 520;     // the growth chart
constexpr int Statistics = 700;      // the workout statistics and calendar
constexpr int PersonalBest = 730;    // the records
constexpr int ExerciseLog = 740;     // the exercise log
constexpr int ImportHistory = 741;   // the import of other apps' history
constexpr int PlateCalculator = 745; // the plate calculator

// The reference-list editors.
constexpr int Equipment = 810;
constexpr int Locations = 811;
constexpr int Courses = 812;
constexpr int BuildTips = 813;
constexpr int Muscles = 820;
constexpr int LevelDescriptions = 830;

// Reports.
constexpr int Reports = 920;      // the reports window and the preview
constexpr int WorkoutSheet = 930; // the workout sheet

// The browser.
constexpr int Browser = 1010;
constexpr int SportSiteManager = 1020;

// Preferences, tips and about.
constexpr int Preferences = 1600;
constexpr int TipWindow = 1700;
constexpr int GetStarted = 1710;
constexpr int About = 1720;

// Every topic above.
constexpr int All[] = {
    Contents,     SaveButton,     ToolBar,        RoutineTree,      DiaryBox,    NewTrainee,
    PersonalInfo, TraineeChooser, AssignRoutines, DeleteItems,      Choosers,    NewRoutine,
    EditRoutine,  Exercises,      Programs,       StartingSets,     SpellCheck,  DiaryWizard,
    Measures,     GrowthChart,    Statistics,     PersonalBest,     ExerciseLog, ImportHistory,
    Equipment,    Locations,      Courses,        BuildTips,        Muscles,     LevelDescriptions,
    Reports,      WorkoutSheet,   Browser,        SportSiteManager, Preferences, TipWindow,
    GetStarted,   About,          PlateCalculator};
} // namespace HelpTopic
