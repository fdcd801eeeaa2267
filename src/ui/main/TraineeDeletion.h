#pragma once

#include <QString>

class Database;

// Deleting a trainee (Edit > Delete): the rows and the texts of the questions
// and messages. The main window asks, shows and refreshes its lists.

// Deletes every user, then every growth, then every setsAndReps row whose
// LikesToBeCalled equals `trainee` exactly (case and blanks count), all in one
// transaction: either every row goes or none does. The empty name matches no
// row. Throws DbError. The shared cursors of the three tables are to be
// requeried by the caller afterwards.
void DeleteTraineeRows(Database& db, const QString& trainee);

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
