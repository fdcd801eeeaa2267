#pragma once

#include "app/Units.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The figures of the workout statistics window for one trainee, computed from
// the log through the named statistics queries, and the text each page
// prints. No widgets: the window shows what this gives.
//
// Counts and totals are 64-bit, so a long log shows its real totals. A figure
// that cannot be formed (a quotient of nothing) reads "n/a" and the rest of the
// page still appears.

namespace StatisticsFormat {
// "n/a": a figure that cannot be formed.
QString NotAvailable();
// A fraction as a percentage with two decimals: 0.572 gives "57.20%".
QString Percent(std::optional<double> fraction);
// Two decimals: "3.50".
QString Fixed2(std::optional<double> value);
// A quotient as a single-precision number: up to seven significant digits,
// no fixed decimals ("29.66667", "4", "2.5").
QString Single(std::optional<double> value);
// A whole number of a total kept as a double (rounded to the nearest, halves
// to the even number: 2.5 gives 2, 3.5 gives 4).
QString Whole(double value);
// a / b, or nothing when b is 0.
std::optional<double> Quotient(double a, double b);
} // namespace StatisticsFormat

// What a page hands to its chart.
struct ChartPoint
{
    QString legend;
    double value = 0;
};

struct ChartSeries
{
    QString name;
    QList<double> values; // one per category
};

struct StatisticsChart
{
    enum class Kind
    {
        None, // the page has no chart
        Bar,
        Pie,
        StackedBar, // categories with one stacked series each, and a line
    };
    Kind kind = Kind::None;
    QString title;
    QString bottomTitle; // the text under the chart
    QList<ChartPoint> points;
    // Stacked bars: the categories along the bottom, the stacked series, and
    // a line drawn over them against an axis of its own.
    QStringList categories;
    QList<ChartSeries> series;
    ChartSeries line;
    QString valueAxisTitle;
    QString lineAxisTitle;
    // False when there is too little to chart: the chart shows its title,
    // the bottom title "Not enough data to chart" and `message`.
    bool enough = true;
    // The chart is not shown at all (only `message` in its place).
    bool hidden = false;
    QString message;
};

struct StatisticsPage
{
    // The printed lines; a line that begins with a tab is indented.
    QStringList lines;
    StatisticsChart chart;
};

// The figures of the calendar page.
struct CalendarFigures
{
    QDate today;
    qint64 daysThisMonth = 0;     // W: workout days in this month
    std::optional<double> share;  // the share of this month's days so far that were workouts
    QList<qint64> previousMonths; // workout days in each of the five months before, latest first
    std::optional<double> goal;   // the monthly goal as a fraction; nothing without a user row
    qint64 daysLogged = 0;        // workout days in the whole log
    // Days since the start date or the first workout, whichever is earlier;
    // nothing with neither.
    std::optional<qint64> totalDays;
};

class WorkoutStatistics
{
public:
    // Weight totals and volume are labelled with the weight unit of `units`.
    WorkoutStatistics(Database& db, const QString& trainee, const QDate& today,
                      const Units& units = Units::current());

    const QString& trainee() const { return m_trainee; }
    const QDate& today() const { return m_today; }

    // The day numbers of the month that hold a workout.
    QSet<int> workoutDaysOfMonth(int year, int month) const;
    // The exercises logged on `day`, each once, in log order; "(no exercises)"
    // alone when there are none (also for an invalid day).
    QStringList exerciseList(const QDate& day) const;

    CalendarFigures calendarFigures() const;
    static QStringList calendarLines(const CalendarFigures& figures);
    // The monthly goal as a percentage, for a routine with `restDays` rows
    // that are "off" or "repeat".
    static double monthlyGoal(qint64 restDays);

    StatisticsPage calendarPage() const;
    StatisticsPage intensityPage() const;
    StatisticsPage locationPage() const;
    StatisticsPage equipmentPage() const;
    StatisticsPage cardioPage() const;
    StatisticsPage muscleGroupsPage() const;
    // The last twelve weeks (Sunday to Saturday, this week last): the volume
    // (sets x repetitions x weight) of each muscle group and the workouts of
    // each week.
    StatisticsPage volumePage() const;

    // The six muscle groups that are trained with weights, in the order the
    // pages list them, and their chart legends.
    static const QStringList& weightGroups();
    static const QStringList& weightGroupLegends();

private:
    Database& m_db;
    QString m_trainee;
    QDate m_today;
    Units m_units;
};
