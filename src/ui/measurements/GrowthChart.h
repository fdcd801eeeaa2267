#pragma once

#include "app/Strength.h"
#include "app/Units.h"
#include "data/GrowthQueries.h"
#include "data/PersonalBestQueries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The growth chart's points and titles, without widgets: a body measurement
// over time, or the development of one lift (single-repetition sets, or the
// estimated one-repetition maximum of every set).
namespace GrowthChart {

// The names of the nine measurements, in the order of GrowthFields().
const QStringList& MeasurementNames();
// The index of a measurement name in GrowthFields(); -1 for another name.
int MeasurementIndex(const QString& name);

// The estimated one-repetition maximum of a set, as the log panel and the
// personal bests estimate it.
using Strength::EstimatedMaximum;
using Strength::MaxRepsForEstimate;

enum class Lift
{
    SingleRepetition,
    EstimatedMaximum
};

// One point: its value, the date it stands for and its x-axis label ("m/d").
struct Point
{
    double value = 0;
    QDate date;
    QString label;
};

struct Chart
{
    bool ok = false; // false: too few values, nothing to draw
    QList<Point> points;
    QString title;
    QString bottomTitle;
    QString leftTitle;
    // The x-axis shows the label of every n-th point, from the first.
    int labelEvery = 1;
};

// Units of the left title: `usWeights` for the body weight and for lifts,
// `usMeasures` for the lengths.
using Units = ::Units;

// The measurement `item` (a name of MeasurementNames()) over the trainee's
// recordings in date order. Each recording that has the measurement (neither
// Null nor 0) is a point; at least two are needed.
Chart MeasurementChart(const QList<GrowthRow>& rows, const QString& item, const Units& units);

// The lifts of `exercise` among a trainee's weighted log rows (table order),
// drawn in date order. `firstLogDate` is the trainee's first log entry of any
// exercise. At least two points are needed.
Chart LiftChart(const QList<WeightedLogRow>& rows, const QString& exercise, Lift lift,
                const Units& units, const QDate& firstLogDate);

// The exercises logged with a weight, each once, sorted as the list shows them.
QStringList WeightedExercises(const QList<WeightedLogRow>& rows);
// Names in the list's order: alphabetical, without regard to case first.
QStringList SortedForList(QStringList names);

// "3/5": month and day without leading zeros.
QString PointLabel(const QDate& date);

// Printing: the title line, the caption line and the footer.
QString PrintTitle(const QString& item, const QString& trainee);
QString MeasurementCaption(const QString& item);
QString LiftCaption(Lift lift);
QString PrintFooter(const QString& program, const QDate& today);

// Messages. Too few points: its note names the sets the chart drew from.
QString FailureMessage(Lift lift = Lift::SingleRepetition);
QString ReadErrorMessage();

} // namespace GrowthChart
