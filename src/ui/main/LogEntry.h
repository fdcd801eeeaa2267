#pragma once

// The rules of the exercise log panel without widgets: the date
// list, the spin buttons, the most-recent label and the Save validation. The
// panel (ExerciseLogPanel) reads its boxes, calls these and shows the result.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The boxes of the panel that a rule may name (the one to focus, the one a
// spin button belongs to).
enum class LogField
{
    None,
    Date,
    Location,
    Duration,
    Sets,
    Reps,
    Weight,
    Time,
    Distance,
    Course,
    Description,
};

// --- Dates ----------------------------------------------------------------------

// A date as the date list and the most-recent label show it, "dddd, MMM d yyyy"
// in English whatever the locale: "Friday, Dec 11 2026". An invalid date gives
// the empty text.
QString LogDateText(const QDate& date);

// The entries of the date list: `today`, then the 30 days before it, newest
// first (31 entries).
QStringList LogDateEntries(const QDate& today);

// The date of a date-list entry: the text after the first blank ("Dec 11 2026")
// read as an English "MMM d yyyy" date. An invalid QDate when it is none.
QDate LogDateFromEntry(const QString& entry);

// --- Spin buttons ---------------------------------------------------------------

// The text after a click on the up arrow: the box's leading number plus 1, with
// a leading blank before a non-negative number ("5" gives " 6").
QString SpinUp(const QString& text);

struct SpinDownResult
{
    bool refused = false;            // the value was exactly 0: the box stays unchanged
    QString message;                 // the message to show when refused
    QString newText;                 // the box's text afterwards
    bool resetRepsAndWeight = false; // Sets refused: Repetitions and Weight become "0"
};

// A click on the down arrow of the box `field`. At exactly 0 it is refused with
// "Negative values are not allowed" (Repetitions: "Negative values not
// allowed"); otherwise the value minus 1 in the form of SpinUp. A value between
// 0 and 1 may go below zero.
SpinDownResult SpinDown(const QString& text, LogField field);

// --- Most-recent label ------------------------------------------------------------

// "No sets logged for this exercise."
QString NoSetsLoggedText();
// "Last log for " + exercise + "..." + the date as LogDateText shows it.
QString MostRecentLogText(const QString& exercise, const QDate& date);

// --- Save -------------------------------------------------------------------------

// What the panel's boxes hold when Save is clicked.
struct LogSaveInput
{
    QString trainee;     // the current trainee
    QString dateEntry;   // the chosen entry of the date list
    QString exercise;    // the exercise being logged
    QString muscleGroup; // its muscle group; "general" (any case) is cardio
    bool locationFeature = false;
    QString sets, reps, weight, time, distance;
    QString duration, location, course;
    QString description;
};

// The outcome of the validation: either the first failure, or the fields to
// write in the order the algorithm sets them. A failure writes nothing.
struct LogSaveResult
{
    bool ok = false;
    QString message;                 // the failure's message
    LogField focus = LogField::None; // the box that gets the focus (also for an engine error)
    int errorNumber = 0;             // an engine error number where the step raises one
    QList<QPair<QString, QVariant>> fields; // field name and value, when ok

    QVariant value(const QString& field) const; // a null QVariant for a field not written
    bool writes(const QString& field) const;
};

// The message of an engine error during the save: "There was an error in saving
// the information. The error is " and the number, then `detail` (what the box
// concerned takes) as a paragraph of its own.
QString SaveErrorText(int errorNumber, const QString& detail = {});

// The name of a box in messages: "Sets", "Repetitions", "Duration", ...
QString LogFieldName(LogField field);
// The box that shows a setsAndReps column ("Location"); None for any other.
LogField LogFieldOfColumn(const QString& column);
// "The Location box takes at most 50 characters."
QString TooLongText(LogField box, int size);
// "The Sets box takes a whole number up to 32767." (down to -32768 for a
// negative `value`).
QString OutOfRangeText(LogField box, double value);

// The checks of Save, in the order of the algorithm:
//  date; for "general" Time and Distance numeric and not both 0 (rounded),
//  then the course; for other groups Sets, Repetitions, Weight numeric, then
//  the sets-and-repetitions rules on the values rounded to 16-bit whole numbers
//  (a value out of that range is an Overflow, number 6); the description at most
//  254 characters; with the location feature Duration numeric and within the
//  16-bit Duration field (Overflow otherwise), then the location.
// Every message names the box concerned and what it takes, after the words of
// the check ("A number is required", then "Type a number in the Sets box.").
// Numbers are written as numbers (the Duration rounded), texts as they are, the
// date as a QDate without time of day.
LogSaveResult ValidateLogSave(const LogSaveInput& input);

// True for the cardio muscle group: "general" in any case.
bool IsCardioGroup(const QString& muscleGroup);
