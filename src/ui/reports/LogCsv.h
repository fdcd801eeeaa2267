#pragma once

#include "app/Units.h"
#include "data/ExerciseLogQueries.h"
#include "import/CsvText.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The workout log as CSV, without widgets or SQL: UTF-8, a heading row with
// the field names, dates as YYYY-MM-DD, one row per entry with every field.
// Texts with a comma, a quote or a line break are quoted, quotes doubled.
// A text a spreadsheet would run as a formula (beginning with = + - @, a tab
// or a carriage return) is written after an apostrophe, so that it shows as
// text; the import takes that apostrophe off again.
namespace LogCsv {

// With `units`, the Weight and Distance headings name them ("Weight (kg)");
// Parse takes a heading with such a bracketed unit as the field itself.
QByteArray Write(const ExerciseLogTable& table, const std::optional<Units>& units = std::nullopt);

// One entry read from a file, and the line it starts on.
struct Entry
{
    int line = 0;
    QHash<QString, QVariant> values; // field -> value; Null for an empty cell
};

struct Read
{
    QList<Entry> entries;
    QStringList problems; // "Line 4: ...", in the order of the lines
};

// Reads a file: its heading row must name fields of `fields` (the log's),
// among them LikesToBeCalled, Date and ExerciseNickName; `numberFields` are
// read as numbers and `dateFields` as dates. A line with a problem is left
// out and named in the problems, and so is one beyond the limits the log
// panel keeps (no negative numbers; sets, repetitions, weight and duration
// whole numbers up to 32767, time and distance up to 32767; a date from 1900
// to `today`, when given), in the panel's words.
Read Parse(const QByteArray& bytes, const QStringList& fields, const QStringList& numberFields,
           const QStringList& dateFields, const QDate& today = {});

// What an import of `entries` into a log holding `existing` would do.
struct Plan
{
    QList<Entry> toAdd;
    int alreadyInLog = 0;         // entries equal to a row of the log (or to an earlier line)
    QStringList unknownExercises; // exercises of toAdd the catalogue lacks, in file order
    QStringList unknownTrainees;  // trainees of toAdd not among `trainees`, in file order
};
Plan PlanImport(const QList<Entry>& entries, const ExerciseLogTable& existing,
                const QStringList& catalogue, const QStringList& trainees);

// The largest file read.
constexpr qint64 MaxBytes = CsvText::MaxBytes;

} // namespace LogCsv
