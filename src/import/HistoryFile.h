#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The workout history other apps export, read into sets: one row of the
// file is one set. The app is told by the heading row; the user never chooses.
namespace HistoryImport {

enum class Format
{
    Strong,   // Date;Workout Name;Exercise Name;Set Order;Weight;Weight Unit;Reps;...
    Hevy,     // title,start_time,...,exercise_title,...,set_type,weight_kg,reps,...
    FitNotes, // Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time,Comment
};

// "Strong", "Hevy", "FitNotes": the app's name as the windows show it.
QString FormatName(Format format);

// The unit a number of the file is in: metric (kilograms, kilometres),
// imperial (pounds, miles), or not said by the file (the log's own unit).
enum class Unit
{
    Metric,
    Imperial,
    Unstated,
};

// One set as the file gives it.
struct ForeignSet
{
    int line = 0; // the line of the file it starts on
    QDate date;
    QString exercise; // the app's name of the exercise, as written
    std::optional<double> weight;
    Unit weightUnit = Unit::Unstated;
    std::optional<double> reps;
    std::optional<double> distance; // kilometres or miles, by distanceUnit
    Unit distanceUnit = Unit::Unstated;
    std::optional<double> seconds;
    bool warmup = false;
    QString note;
};

// A row that is read but cannot become an entry, and why.
struct Refusal
{
    int line = 0;
    QString why;
};

struct HistoryFile
{
    Format format = Format::Strong;
    bool detected = false; // the heading row is one of the formats
    QList<ForeignSet> sets;
    // Rows read whole that cannot be logged (no exercise, an unknown unit).
    QList<Refusal> refused;
    // Why the whole file is refused, naming the line; empty when it is read.
    // A refused file gives no sets.
    QString error;
};

// Reads an export. A wrong heading, a line with too few or too many values or
// a quote left open, text in a number or date column, binary data or a file
// larger than CsvText::MaxBytes refuse the file.
HistoryFile ParseHistory(const QByteArray& bytes);
// The same for a file on disk; a file that cannot be read is refused too.
HistoryFile ReadHistory(const QString& path);

} // namespace HistoryImport
