#pragma once

#include <QString>

class QWidget;

// Deleting a trainee (Edit > Delete): the texts of the questions and messages.
// The rows go through DeleteTraineeRows (data/TraineeQueries.h); the main
// window asks, shows and refreshes its lists.

// "Are you sure you want to delete <trainee>?"
QString DeleteTraineeQuestion(const QString& trainee);
// "Delete trainee?"
QString DeleteTraineeTitle();
// "Do you want to delete the diary file? (<diary file name>)"
QString DeleteDiaryQuestion(const QString& trainee);
// "Delete diary?"
QString DeleteDiaryTitle();
// "<trainee> successfully deleted."
QString TraineeDeletedMessage(const QString& trainee);
// The trainee's rows are gone but the diary file stayed: "<trainee> was
// deleted, but the diary file <file name> could not be deleted." and the reason.
QString DiaryNotDeletedMessage(const QString& trainee, const QString& reason);
// The rows could not be deleted: "An error occurred deleting <trainee>.", that
// nothing was deleted, and the reason.
QString TraineeNotDeletedMessage(const QString& trainee, const QString& reason);

// Deletes the trainee's rows in one transaction; then, when the trainee's own diary
// file exists, asks whether to delete it, and tells how the deletion ended.
// Answers false when the rows could not be deleted (nothing was, and the
// message said so).
bool DeleteTraineeAndDiary(QWidget* parent, const QString& trainee);
