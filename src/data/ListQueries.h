#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Database;

// The queries on the reference lists: equipment, workout locations, courses,
// tips, specific muscles, level descriptions and sport sites. Names compare
// exactly (case and blanks count); lists come in table order. Every function
// throws DbError; a text longer than its field is refused by the engine
// (FieldTooSmall) and nothing is written.

// The one-column lists kept by the simple list editors.
enum class NameList
{
    Equipment, // equipment.Description (with its Type)
    Locations, // Locations.Location
    Courses,   // Courses.Course
};

// The table and field of a list, as the database names them.
QString NameListTable(NameList list);
QString NameListField(NameList list);

// Every name of the list in table order; Null ones left out.
QStringList ListNames(Database& db, NameList list);
// Adds a row with `name`. An equipment row's Type is the number of rows before
// the addition plus 1.
void AddListName(Database& db, NameList list, const QString& name);
// Deletes the first row (table order) whose name is `name`; false when none is.
bool DeleteFirstListName(Database& db, NameList list, const QString& name);
// Deletes every row whose name is `name`; returns how many went.
int DeleteAllListNames(Database& db, NameList list, const QString& name);

// Tips, with their rowids so that one can be changed or deleted.
struct TipRow
{
    qint64 rowid = 0;
    QString tip; // Null reads as the empty text
};
QList<TipRow> TipRows(Database& db);
int TipCount(Database& db);
// The tip at the 0-based position in table order; nothing past the last one.
std::optional<QString> TipAt(Database& db, int position);
// Adds a tip as the last row; returns its rowid.
qint64 AddTip(Database& db, const QString& tip);
void UpdateTip(Database& db, qint64 rowid, const QString& tip);
void DeleteTip(Database& db, qint64 rowid);

void AddMuscle(Database& db, const QString& group, const QString& muscle);
// Deletes the first row (table order) of `muscle` in `group`; rows of the same
// name in other groups stay. False when the group has no such muscle.
bool DeleteMuscle(Database& db, const QString& group, const QString& muscle);

// The rows of levels in table order: the Level as stored (null for Null) and
// its description.
struct LevelRow
{
    qint64 rowid = 0;
    QVariant level;
    QString description;
};
QList<LevelRow> LevelRows(Database& db);
// Gives every levels row the description `textFor` answers for its Level, all
// rows in one transaction.
void UpdateLevelDescriptions(Database& db,
                             const std::function<QString(const QVariant& level)>& textFor);

// Sport sites (the program never writes them).
struct SportSite
{
    QString menuName;
    QString url;
    QString description;
};
QStringList SportSiteMenuNames(Database& db);
// The first site (table order) whose MenuName is `menuName`.
std::optional<SportSite> FindSportSite(Database& db, const QString& menuName);

// The names of routineNames in table order; Null ones left out.
QStringList RoutineNameList(Database& db);
