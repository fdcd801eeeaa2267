#pragma once

class QWidget;

// The help pages of the report windows and the exercise log (help/<n>.html).
namespace ReportsHelp {
constexpr int ExerciseLogTopic = 740;
constexpr int ReportsWindowTopic = 920;
constexpr int WorkoutSheetTopic = 930;

// Makes F1 show the page of the window's help topic (SetHelpTopic).
void AddHelpKey(QWidget* window);
} // namespace ReportsHelp
