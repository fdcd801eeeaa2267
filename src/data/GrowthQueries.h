#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The queries on body measurements, the growth table: one row per recording.
// Names compare exactly; the empty trainee matches no row.

// The nine measurement fields, in the order the measurements wizard asks them.
const QStringList& GrowthFields();

// One recording: a value per field of GrowthFields() (nothing where the field
// is Null), and the note (empty where Null).
struct GrowthRow
{
    QDate date;
    QList<std::optional<double>> values;
    QString note;
};

// The trainee's latest recording: their last row in table order (rows are only
// ever appended). Nothing when they have none. Throws DbError.
std::optional<GrowthRow> LatestGrowthRow(Database& db, const QString& trainee);

// Every recording of the trainee by date; rows of one day in table order.
// Throws DbError.
QList<GrowthRow> GrowthRows(Database& db, const QString& trainee);

// True when the trainee has a recording dated `day`. Throws DbError.
bool HasGrowthRowOn(Database& db, const QString& trainee, const QDate& day);

// Appends a recording of the trainee. Throws DbError; writes nothing then.
void AddGrowthRow(Database& db, const QString& trainee, const GrowthRow& row);
