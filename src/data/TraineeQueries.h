#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;
class RecordSet;

// The queries on trainees: the user table and the rows that belong to a
// trainee. Names compare exactly (case and blanks count); the empty name is
// Null and matches no row.

// The names in the user table, in table order, read through `users` (the
// shared user cursor, which is requeried). A Null or empty name is left out;
// the rows after it still count. Throws DbError.
QStringList TraineeNames(RecordSet& users);

// The routine of the trainee's first user row in table order: an empty text
// when the row's routine is Null, nothing when the trainee has no row.
std::optional<QString> TraineeRoutine(Database& db, const QString& trainee);

// True when some user row has exactly this name.
bool TraineeExists(Database& db, const QString& trainee);

// Deletes every user, then every growth, then every setsAndReps row of the
// trainee, all in one transaction: either every row goes or none does.
// Throws DbError. The shared cursors of the three tables are to be requeried
// by the caller afterwards.
void DeleteTraineeRows(Database& db, const QString& trainee);
