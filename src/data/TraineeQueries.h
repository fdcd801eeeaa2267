#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

class Database;
class SharedTables;

// The queries on trainees: the user table and the rows that belong to a
// trainee. Names compare exactly (case and blanks count); the empty name is
// Null and matches no row.

// The names in the user table, in table order, read through the shared user
// cursor. A Null or empty name is left out; the rows after it still count.
// Throws DbError.
QStringList TraineeNames(SharedTables& tables);

// The routine of the trainee's first user row in table order: an empty text
// when the row's routine is Null, nothing when the trainee has no row.
std::optional<QString> TraineeRoutine(Database& db, const QString& trainee);

// True when some user row has exactly this name.
bool TraineeExists(Database& db, const QString& trainee);

// Appends a user row with `fields` (name and value), each value checked
// against its field first: a refused value (DbError FieldTooSmall, Overflow,
// TypeConversion) writes nothing. Throws DbError.
void AddTraineeRow(Database& db, const QList<std::pair<QString, QVariant>>& fields);

// The size of a text field of the user table (0 for unlimited, another type,
// or no such field). Throws DbError.
int TraineeFieldSize(Database& db, const QString& field);

// Deletes every user, then every growth, then every setsAndReps row of the
// trainee, all in one transaction: either every row goes or none does.
// Throws DbError. The shared cursors read the change at their next use.
void DeleteTraineeRows(Database& db, const QString& trainee);

// The fields of the trainee's personal information, as the user table names them.
const QStringList& TraineeRecordFields();

// Moves the shared user cursor to the trainee's first row and answers its
// personal information fields by name (Null ones as null QVariants); an empty
// answer when the trainee has no row. Throws DbError.
QVariantHash TraineeRecord(SharedTables& tables, const QString& trainee);

// Writes `fields` (name and value; a null or empty value writes Null) into the
// trainee's first user row through the shared user cursor, in one update: each value is
// checked against its field first, so a refused value (DbError
// FieldTooSmall, Overflow, TypeConversion) writes none of them. Throws
// DbError, also ItemNotFound for a field not of TraineeRecordFields and
// NoCurrentRecord when the trainee has no row.
void UpdateTraineeRecord(SharedTables& tables, const QString& trainee,
                         const QList<std::pair<QString, QVariant>>& fields);

// The Description of every levels row, in table order (a Null one as an empty
// text), read through the shared levels cursor: row n describes level n.
// Throws DbError.
QStringList ExpertiseLevelDescriptions(SharedTables& tables);
