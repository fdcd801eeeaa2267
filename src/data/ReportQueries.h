#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// The queries behind the printed reports. A report reads one data source (a
// named query) limited by field/value conditions; the values are bound, never
// written into the SQL text.

// One condition of a selection formula: a field of a table (as the database
// spells both) equal to a value. A null value is Null and matches no row.
struct ReportCondition
{
    QString table;
    QString field;
    QVariant value;

    // "user.LikesToBeCalled"
    QString reference() const { return table + u'.' + field; }
    bool operator==(const ReportCondition& other) const = default;
};

// The rows of a data source: the fields' names and one list of values per row,
// in the source's order; and the fields the selection gives one value (the
// trainee's name of a trainee's log), with that value, known also when no row
// is selected.
struct ReportRows
{
    QStringList fields;
    QList<QVariantList> rows;
    QHash<QString, QVariant> selected;
};

// The data sources a template may name: "trainees", "exercises", "workout",
// "log" and "workout sheet".
QStringList ReportSources();
bool IsReportSource(const QString& source);
// The fields a source's rows carry.
QStringList ReportSourceFields(const QString& source);
// The tables (as the database spells them) whose fields can limit a source.
QStringList ReportSourceTables(const QString& source);
// True when the condition's field can limit the source.
bool ReportSourceTakes(const QString& source, const ReportCondition& condition);

// The rows of `source` that meet every condition. Throws DbError (ItemNotFound
// for an unknown source or a condition the source cannot take).
//  - trainees: the user rows, in table order.
//  - exercises: the catalogue by muscle group and name.
//  - workout: each trainee's routine day by day, with every program's exercises.
//  - log: the workout log, by date and then in the order it was written.
//  - workout sheet: as workout, one row per exercise with the repetitions of
//    each starting set (Set1 to Set6, Sets the number of sets); conditions on
//    startingSetsAndReps pick the sets and keep every exercise.
ReportRows ReadReportRows(Database& db, const QString& source,
                          const QList<ReportCondition>& conditions);

// The most starting sets a level has.
constexpr int MaxStartingSets = 6;

// The ExpertiseLevel of the trainee's first user row in table order; nothing
// when the trainee has no row or the level is Null. Throws DbError.
std::optional<int> TraineeExpertiseLevel(Database& db, const QString& trainee);
