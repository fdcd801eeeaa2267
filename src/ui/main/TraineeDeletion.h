#pragma once

#include <QString>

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
