#pragma once

#include "import/HistoryFile.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>

// Sets of another app turned into the log's entries (setsAndReps rows).
namespace HistoryImport {

// Where the sets of one foreign exercise go: a catalogue exercise (cardio
// when its muscle group is "general"), or nowhere.
struct Target
{
    bool skip = true;
    QString exercise;
    bool cardio = false;
};

struct Options
{
    bool includeWarmups = false;
    bool poundsInLog = false; // the log keeps pounds (USWeights), otherwise kilograms
    bool milesInLog = false;  // the log keeps miles (USMeasures), otherwise kilometres
};

// The most characters a Description keeps.
constexpr int DescriptionSize = 254;
// 1 lb in kilograms, 1 mi in kilometres.
constexpr double KilogramsPerPound = 0.45359237;
constexpr double KilometresPerMile = 1.609344;

// One entry of the log to be: a strength entry (sets, repetitions, weight) or
// a cardio one (time in minutes, distance).
struct Entry
{
    int line = 0; // the line of its first set
    QDate date;
    QString exercise;
    bool cardio = false;
    double sets = 0;
    double reps = 0;
    double weight = 0;
    std::optional<double> minutes;
    std::optional<double> distance;
    QString description;
    int droppedCharacters = 0; // of the notes, beyond DescriptionSize
};

struct Conversion
{
    QList<Entry> entries;   // in the order performed
    QList<Refusal> refused; // sets that cannot be logged
    int warmupsLeftOut = 0; // warm-up sets not imported
    int setsSkipped = 0;    // sets of exercises the user chose to skip
    int droppedCharacters = 0;
};

// Sets of one exercise on one date in a row with the same weight and
// repetitions become one entry whose Sets is their count; another weight or
// number of repetitions starts another entry. Each set of a cardio exercise
// is an entry of its own. Weights and distances are converted to the log's
// units and rounded to 0.01; seconds become minutes. `targetOf` answers for
// each foreign exercise name.
Conversion ToEntries(const QList<ForeignSet>& sets,
                     const std::function<Target(const QString& foreign)>& targetOf,
                     const Options& options);

// The text that tells entries apart when checking for ones already in the
// log: date, exercise, sets, repetitions, weight, time and distance (numbers
// to two decimals; an absent one empty).
QString EntryKey(const QDate& date, const QString& exercise, std::optional<double> sets,
                 std::optional<double> reps, std::optional<double> weight,
                 std::optional<double> minutes, std::optional<double> distance);
QString EntryKey(const Entry& entry);

// What an import would add.
struct Plan
{
    QList<Entry> toAdd;
    QList<Entry> alreadyInLog; // entries the log holds already
    QDate first;               // the dates of the entries to add
    QDate last;
    QMap<QString, int> perExercise; // entries to add by exercise
    int droppedCharacters = 0;      // of the entries to add
};

// `logged` counts the log's entries by EntryKey: each entry of the log
// answers for one equal entry of the import, so that importing a file again
// adds nothing while a file that holds two equal entries adds both.
Plan PlanAgainst(const QList<Entry>& entries, QHash<QString, int> logged);

} // namespace HistoryImport
