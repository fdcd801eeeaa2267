/*
 * Builds each page of the statistics window for one trainee. Each page method runs its queries
 * against m_db for m_trainee and turns the results into tab-indented text lines. It then fills a
 * StatisticsChart with points or series, or marks it as not enough data with a message. The
 * StatisticsFormat helpers print a missing or non-finite figure as "n/a", so one figure that
 * cannot be formed does not stop the rest of the page. The calendar page is split into
 * calendarFigures, which runs the queries, and calendarLines, which only builds text. The
 * muscle-group and volume pages index weightGroups and weightGroupLegends by the same position.
 */
#include "ui/statistics/WorkoutStatistics.h"

#include "app/NoneItem.h"
#include "data/RoutineQueries.h"
#include "data/StatisticsQueries.h"
#include "data/TraineeQueries.h"

#include <QHash>

#include <cmath>

namespace {

const QString kTab = QStringLiteral("\t");
const QString kNotEnough = QStringLiteral("Not enough data to chart");

QString count(qint64 n)
{
    return QString::number(n);
}

QDate firstOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

// The Sunday that begins the week of `day`.
QDate weekStart(const QDate& day)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so % 7 makes Sunday 0 and returns it
    // unchanged. A Wednesday (3) steps back three days to its Sunday.
    return day.addDays(-(day.dayOfWeek() % 7));
}

} // namespace

namespace StatisticsFormat {

QString NotAvailable()
{
    return QStringLiteral("n/a");
}

QString Percent(std::optional<double> fraction)
{
    // An absent value and an infinite or NaN one both print "n/a". This check is how a quotient
    // over nothing shows on the page.
    if (!fraction || !std::isfinite(*fraction))
        return NotAvailable();
    return QString::number(*fraction * 100.0, 'f', 2) + u'%';
}

QString Fixed2(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return NotAvailable();
    return QString::number(*value, 'f', 2);
}

QString Single(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return NotAvailable();
    // A single-precision value shows at most seven significant digits.
    return QString::number(static_cast<double>(static_cast<float>(*value)), 'g', 7);
}

QString Whole(double value)
{
    // A figure beyond what a 64-bit count holds would wrap: it is no figure.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return NotAvailable();
    // The current rounding mode, to nearest: halves go to the even number.
    return QString::number(static_cast<qint64>(std::nearbyint(value)));
}

// Only an exact zero divisor gives nothing. Any other result, even a non-finite one, is returned
// and left for the formatters to reject.
std::optional<double> Quotient(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    return a / b;
}

} // namespace StatisticsFormat

using namespace StatisticsFormat;

// m_db is kept as a reference, so the Database must outlive this object. The trainee, date and
// units are held by value.
WorkoutStatistics::WorkoutStatistics(Database& db, const QString& trainee, const QDate& today,
                                     const Units& units)
    : m_db(db), m_trainee(trainee), m_today(today), m_units(units)
{
}

const QStringList& WorkoutStatistics::weightGroups()
{
    // The order here fixes the row order of the muscle-group and volume pages. Both pages look up
    // weightGroupLegends at the same index, so the two lists must keep the same length and order.
    static const QStringList groups = {QStringLiteral("shoulders"),  QStringLiteral("chest"),
                                       QStringLiteral("back"),       QStringLiteral("arms"),
                                       QStringLiteral("abdominals"), QStringLiteral("legs")};
    return groups;
}

const QStringList& WorkoutStatistics::weightGroupLegends()
{
    static const QStringList legends = {QStringLiteral("shoulders"), QStringLiteral("chest"),
                                        QStringLiteral("back"),      QStringLiteral("arms"),
                                        QStringLiteral("abs"),       QStringLiteral("legs")};
    return legends;
}

QSet<int> WorkoutStatistics::workoutDaysOfMonth(int year, int month) const
{
    const QDate first(year, month, 1);
    QSet<int> days;
    // The first day of the following month bounds the query. The set keeps each day number once,
    // however many workouts fall on that day.
    for (const QDate& date : WorkoutDates(m_db, m_trainee, first, first.addMonths(1)))
        days.insert(date.day());
    return days;
}

QStringList WorkoutStatistics::exerciseList(const QDate& day) const
{
    QStringList exercises = ExercisesOnDate(m_db, m_trainee, day);
    if (exercises.isEmpty())
        exercises << QStringLiteral("(no exercises)");
    return exercises;
}

double WorkoutStatistics::monthlyGoal(qint64 restDays)
{
    // A month of 30 days less four weeks' rest days, with a little slack.
    return (30.0 - static_cast<double>(restDays) * 4.0 * 1.07) / 30.0 * 100.0;
}

CalendarFigures WorkoutStatistics::calendarFigures() const
{
    CalendarFigures f;
    f.today = m_today;
    const QDate thisMonth = firstOfMonth(m_today);
    // Six months are counted: this month and the five before it. Each workout date is filed by its
    // month offset from the earliest month, so 0 is the earliest and 5 is this month.
    const QDate earliest = thisMonth.addMonths(-5);
    QHash<int, qint64> byMonth; // months since the earliest
    for (const QDate& date : WorkoutDates(m_db, m_trainee, earliest, thisMonth.addMonths(1)))
        ++byMonth[(date.year() - earliest.year()) * 12 + date.month() - earliest.month()];
    // value() gives 0 for a month with no workouts, so an empty month still appears as 0.
    f.daysThisMonth = byMonth.value(5);
    // m = 1 reads offset 4, the month just before this one, so previousMonths runs from latest to
    // earliest.
    for (int m = 1; m <= 5; ++m)
        f.previousMonths << byMonth.value(5 - m);
    // The days of this month so far, today included.
    f.share = Quotient(static_cast<double>(f.daysThisMonth), m_today.day());

    // A goal is set only when the trainee has a routine. An empty routine or the none item counts
    // as 0 rest days, which gives a goal of 1.0 (100%). The percentage is divided by 100 because
    // Percent expects a fraction.
    if (const std::optional<QString> routine = TraineeRoutine(m_db, m_trainee)) {
        const qint64 rest =
            routine->isEmpty() || IsNoneItem(*routine) ? 0 : RestDayCount(m_db, *routine);
        f.goal = monthlyGoal(rest) / 100.0;
    }
    f.daysLogged = WorkoutDayCount(m_db, m_trainee);
    // From the start date, or from the first workout when that is earlier
    // (history logged or imported from before the start).
    QDate first = FirstWorkoutDate(m_db, m_trainee);
    if (const std::optional<QDate> start = TraineeStartDate(m_db, m_trainee);
        start && start->isValid() && (!first.isValid() || *start < first))
        first = *start;
    // daysTo counts from the first date to today, so a first date of today gives 0. With neither a
    // start date nor a workout, totalDays stays empty and prints "n/a".
    if (first.isValid())
        f.totalDays = first.daysTo(m_today);
    return f;
}

QStringList WorkoutStatistics::calendarLines(const CalendarFigures& f)
{
    const QDate& today = f.today;
    // Open days is today's day number less the workout days. On the 10th with 4 workouts it shows
    // 6.
    QStringList lines = {
        QStringLiteral("Note: click on one of the days to view the "),
        QStringLiteral("exercises for that day. Click on the arrow "),
        QStringLiteral("to change the month."),
        QStringLiteral("Workout days are marked with an asterisk."),
        QString(),
        QStringLiteral("Activity for ") + today.toString(QStringLiteral("MMMM yyyy")),
        kTab + QStringLiteral("Total workouts...") + count(f.daysThisMonth) +
            QStringLiteral("  (") + Percent(f.share) + u')',
        kTab + QStringLiteral("Open days...") + count(today.day() - f.daysThisMonth),
        QString(),
        QStringLiteral("Workout percentages"),
        kTab + QStringLiteral("for ") + today.toString(QStringLiteral("MMMM yy")) +
            QStringLiteral("...") + Percent(f.share),
    };
    // Earlier months are divided by a flat 30 days whatever their length: 15 workout days shows
    // 50.00%.
    for (int m = 1; m <= 5; ++m) {
        // Figures built with fewer than five earlier months read 0 for the months that are
        // missing.
        const qint64 days = m - 1 < f.previousMonths.size() ? f.previousMonths.at(m - 1) : 0;
        lines << kTab + QStringLiteral("for ") +
                     today.addMonths(-m).toString(QStringLiteral("MMMM yy")) +
                     QStringLiteral("...") + Percent(static_cast<double>(days) / 30.0);
    }
    lines << QString() << kTab + QStringLiteral("Monthly goal...") + Percent(f.goal) << QString()
          << QStringLiteral("Totals (since first workout)")
          << kTab + QStringLiteral("Total workouts logged...") + count(f.daysLogged)
          << kTab + QStringLiteral("Total days...") +
                 (f.totalDays ? count(*f.totalDays) : NotAvailable());
    return lines;
}

StatisticsPage WorkoutStatistics::calendarPage() const
{
    // The calendar page leaves its chart at its default kind, None.
    return {calendarLines(calendarFigures()), {}};
}

StatisticsPage WorkoutStatistics::intensityPage() const
{
    const DurationTotals durations = WorkoutDurations(m_db, m_trainee);
    const SetTotals sets = SetAndRepTotals(m_db, m_trainee);
    const auto n = static_cast<double>(durations.workouts);
    // The average duration in whole minutes, halves to the even number.
    std::optional<double> average;
    // With no workouts there is no average. Both per-set figures then stay empty and print "n/a".
    // For example, 95 minutes over 2 workouts gives 47.5, and nearbyint rounds that to the even
    // 48.
    if (durations.workouts > 0)
        average = std::nearbyint(static_cast<double>(durations.minutes) / n);
    // Whole totals, halves to the even number.
    const double s = std::nearbyint(sets.sets);
    const double r = std::nearbyint(sets.reps);
    const double sw = std::nearbyint(sets.weightedSets);
    const double rw = std::nearbyint(sets.weightedReps);
    // A zero workout count turns the per-workout quotients into nothing rather than a division by
    // zero.
    const std::optional<double> setsPerWorkout = Quotient(s, n);
    const std::optional<double> weightedPerWorkout = Quotient(sw, n);
    // Minutes per set is the average minutes per workout divided by sets per workout. With 48
    // minutes and 10 sets over 2 workouts, that is 48 / 5 = 9.6. Zero sets give nothing.
    auto perSet = [&average](const std::optional<double>& perWorkout) -> std::optional<double> {
        if (!average || !perWorkout)
            return std::nullopt;
        return Quotient(*average, *perWorkout);
    };
    const std::optional<double> minutesPerSet = perSet(setsPerWorkout);
    const std::optional<double> minutesPerWeightedSet = perSet(weightedPerWorkout);

    StatisticsPage page;
    page.lines = {
        QStringLiteral("Intensity is measured using the 'duration' "),
        QStringLiteral("of your workouts."),
        QString(),
        QStringLiteral("Workout duration"),
        kTab + QStringLiteral("minutes per workout... ") +
            (average ? Whole(*average) : NotAvailable()),
        QString(),
        QStringLiteral("Sets and reps (all)"),
        kTab + QStringLiteral("total sets...") + Whole(s),
        kTab + QStringLiteral("total repetitions...") + Whole(r),
        kTab + QStringLiteral("average sets per workout...") + Single(setsPerWorkout),
        kTab + QStringLiteral("average reps per set...") + Fixed2(Quotient(r, s)),
        kTab + QStringLiteral("average minutes per set...") + Single(minutesPerSet),
        QString(),
        QStringLiteral("Sets and reps (with weights)"),
        kTab + QStringLiteral("total sets... ") + Whole(sw),
        kTab + QStringLiteral("total repetitions...") + Whole(rw),
        kTab + QStringLiteral("average sets per workout...") + Single(weightedPerWorkout),
        kTab + QStringLiteral("average reps per set...") + Fixed2(Quotient(rw, sw)),
        kTab + QStringLiteral("average minutes per set...") + Single(minutesPerWeightedSet),
    };
    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::Bar;
    chart.title = QStringLiteral("Avg. time per set");
    chart.valueAxisTitle = QStringLiteral("minutes");
    // Only figures that exist become bars. They are narrowed to float, the same precision that
    // Single prints.
    if (minutesPerSet)
        chart.points.append({QStringLiteral("all sets"), static_cast<float>(*minutesPerSet)});
    if (minutesPerWeightedSet)
        chart.points.append(
            {QStringLiteral("weights"), static_cast<float>(*minutesPerWeightedSet)});
    // When neither bar can be formed, the chart shows the note in place of its data.
    if (chart.points.isEmpty()) {
        chart.enough = false;
        chart.bottomTitle = kNotEnough;
        chart.message = QStringLiteral("Workouts with a duration and sets are needed to chart "
                                       "the time per set.");
    }
    return page;
}

StatisticsPage WorkoutStatistics::locationPage() const
{
    // The text lists every location in query order. The chart below needs two of them.
    const QList<NamedCount> locations = WorkoutDaysByLocation(m_db, m_trainee);
    StatisticsPage page;
    page.lines = {QStringLiteral("This shows a breakdown of where ") + m_trainee,
                  QStringLiteral("works out."), QString(), QStringLiteral("Workouts by location")};
    for (const NamedCount& location : locations)
        page.lines << kTab + location.name + QStringLiteral("... ") + count(location.count);
    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::Pie;
    chart.title = QStringLiteral("Workouts by location");
    // A pie chart needs at least two slices. A single location still appears in the text but is
    // not charted.
    if (locations.size() >= 2) {
        for (const NamedCount& location : locations)
            chart.points.append({location.name, static_cast<double>(location.count)});
    } else {
        chart.enough = false;
        chart.bottomTitle = kNotEnough;
        chart.message = QStringLiteral("There are not enough workout locations to chart.");
    }
    return page;
}

StatisticsPage WorkoutStatistics::equipmentPage() const
{
    // Each equipment total is a double, which Whole rounds for the text. The chart uses the
    // unrounded total.
    const QList<NamedTotal> types = SetsByEquipment(m_db, m_trainee);
    StatisticsPage page;
    page.lines = {QStringLiteral("This shows which equipment ") + m_trainee +
                      QStringLiteral(" uses "),
                  QStringLiteral("most frequently."), QString(),
                  QStringLiteral("Equipment usage (total sets)")};
    for (const NamedTotal& type : types)
        page.lines << kTab + type.name + QStringLiteral("...") + Whole(type.total);
    // With no equipment the heading keeps one indented "none" line, so the heading is never left
    // empty.
    if (types.isEmpty())
        page.lines << kTab + QStringLiteral("none");
    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::Pie;
    chart.title = QStringLiteral("Equipment usage");
    if (types.size() >= 2) {
        for (const NamedTotal& type : types)
            chart.points.append({type.name, type.total});
    } else {
        chart.enough = false;
        chart.bottomTitle = kNotEnough;
        chart.message = QStringLiteral("There are not enough types of equipment to chart.");
    }
    return page;
}

StatisticsPage WorkoutStatistics::cardioPage() const
{
    // runs is the total count across all courses. It is the denominator of each course's share.
    const QList<CourseTotals> courses = CardioByCourse(m_db, m_trainee);
    qint64 runs = 0;
    for (const CourseTotals& course : courses)
        runs += course.times;
    StatisticsPage page;
    page.lines << QStringLiteral("The courses...");
    for (qsizetype k = 0; k < courses.size(); ++k) {
        const CourseTotals& course = courses.at(k);
        // Courses are numbered from 1 in query order. Average time is total time over times, and
        // zero times prints "n/a". The share is times over all runs: 3 of 12 shows 25.00%.
        page.lines << QString() << count(k + 1) + QStringLiteral(") ") + course.course
                   << QStringLiteral("  best time...") +
                          (course.bestTime ? Whole(*course.bestTime) : NotAvailable())
                   << QStringLiteral("  average time...") +
                          Single(Quotient(course.totalTime, static_cast<double>(course.times)))
                   << QStringLiteral("  number of times...") + count(course.times) +
                          QStringLiteral(" (") +
                          Percent(Quotient(static_cast<double>(course.times),
                                           static_cast<double>(runs))) +
                          u')';
    }
    if (courses.isEmpty())
        page.lines << kTab + QStringLiteral("None logged.");
    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::Pie;
    chart.title = QStringLiteral("Cardiovascular training by course");
    // Only two or more courses get slices and the "Course usage" caption.
    if (courses.size() >= 2) {
        chart.bottomTitle = QStringLiteral("Course usage");
        for (const CourseTotals& course : courses)
            chart.points.append({course.course, static_cast<double>(course.times)});
    } else {
        chart.enough = false;
        chart.bottomTitle = kNotEnough;
        chart.message = QStringLiteral("There are not enough courses to chart.");
    }
    return page;
}

StatisticsPage WorkoutStatistics::muscleGroupsPage() const
{
    const QStringList& groups = weightGroups();
    // There is one default-constructed entry per weight group, so a group with no query row prints
    // its default totals.
    QList<MuscleGroupTotals> totals(groups.size());
    for (const MuscleGroupTotals& t : WeightedTotalsByMuscleGroup(m_db, m_trainee)) {
        // indexOf maps each query row to its fixed group position. If a group came back twice, the
        // later row would overwrite the earlier one.
        const qsizetype i = groups.indexOf(t.group);
        if (i >= 0) // "general" and any other group are not trained with weights
            totals[i] = t;
    }
    StatisticsPage page;
    page.lines = {QStringLiteral("This shows a breakdown of your workouts with weights "),
                  QStringLiteral("by major muscle groups."), QString()};
    // The member pointer picks which total a block prints, so the three blocks list the same
    // groups in the same order.
    auto block = [&](const QString& heading, double MuscleGroupTotals::*field) {
        page.lines << heading;
        for (qsizetype i = 0; i < groups.size(); ++i)
            page.lines << kTab + groups.at(i) + QStringLiteral("...") + Whole(totals.at(i).*field);
    };
    block(QStringLiteral("Total sets"), &MuscleGroupTotals::sets);
    block(QStringLiteral("Total reps "), &MuscleGroupTotals::reps);
    block(QStringLiteral("Total weight (") + m_units.weight() + u')', &MuscleGroupTotals::weight);

    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::Pie;
    chart.title = QStringLiteral("Sets by muscle group");
    // A group gets a slice only when its sets round to at least 1: 0.4 sets is left out. Its
    // legend is the short name at the same index.
    for (qsizetype i = 0; i < groups.size(); ++i)
        if (std::nearbyint(totals.at(i).sets) > 0)
            chart.points.append({weightGroupLegends().at(i), totals.at(i).sets});
    // With fewer than two slices, any single slice is cleared and the chart is hidden, so only the
    // message appears. Unlike the other pages, no bottom title is set here.
    if (chart.points.size() < 2) {
        chart.points.clear();
        chart.enough = false;
        chart.hidden = true;
        chart.message = QStringLiteral("Exercises using weights for more than one muscle group "
                                       "are \nrequired before a chart can be drawn.");
    }
    return page;
}

StatisticsPage WorkoutStatistics::volumePage() const
{
    constexpr int kWeeks = 12;
    // first is the Sunday eleven weeks before this week's Sunday. That makes week index 11 the
    // current week and index 0 the oldest.
    const QDate first = weekStart(m_today).addDays(-7 * (kWeeks - 1));
    const QStringList& groups = weightGroups();
    QList<QList<double>> volume(groups.size(), QList<double>(kWeeks, 0.0));
    QList<double> workouts(kWeeks, 0.0);
    QDate lastDate;
    for (const DayVolume& day : VolumeByDate(m_db, m_trainee, first, m_today.addDays(1))) {
        // The week is the number of whole weeks since first. A date 15 days after first falls in
        // week 2.
        const auto week = static_cast<int>(first.daysTo(day.date) / 7);
        // Rows outside the twelve weeks are skipped, so a week index is always within bounds.
        if (week < 0 || week >= kWeeks)
            continue;
        // A workout is counted the first time its date is seen. lastDate starts invalid, so the
        // first row counts. A date is counted once only if its rows arrive one after another.
        if (day.date != lastDate) {
            workouts[week] += 1;
            lastDate = day.date;
        }
        // A group outside the weight list still counts as a workout day but adds no volume.
        const qsizetype g = groups.indexOf(day.group);
        if (g >= 0)
            volume[g][week] += day.volume;
    }

    StatisticsPage page;
    page.lines = {QStringLiteral("Training volume is sets x reps x weight,"),
                  QStringLiteral("by week (Sunday to Saturday) over the"),
                  QStringLiteral("last 12 weeks."), QString(),
                  QStringLiteral("Week of...workouts, volume (") + m_units.weight() + u')'};
    StatisticsChart& chart = page.chart;
    chart.kind = StatisticsChart::Kind::StackedBar;
    chart.title = QStringLiteral("Weekly volume by muscle group");
    chart.valueAxisTitle = QStringLiteral("volume (") + m_units.weight() + u')';
    chart.lineAxisTitle = QStringLiteral("workouts");
    chart.line.name = QStringLiteral("workouts");
    double grandTotal = 0;
    for (int w = 0; w < kWeeks; ++w) {
        double weekVolume = 0;
        for (qsizetype g = 0; g < groups.size(); ++g)
            weekVolume += volume.at(g).at(w);
        grandTotal += weekVolume;
        const QDate start = first.addDays(7 * w);
        // Categories and text lines are added one per week, oldest first, in step with the volume
        // columns.
        chart.categories << start.toString(QStringLiteral("M/d"));
        page.lines << kTab + start.toString(QStringLiteral("MMM d")) + QStringLiteral("...") +
                          Whole(workouts.at(w)) + QStringLiteral(", ") + Whole(weekVolume);
    }
    // The line holds the workout count of each week, one value per category.
    chart.line.values = workouts;
    // Only groups with some positive volume in the twelve weeks become a series, so empty groups
    // get no legend.
    for (qsizetype g = 0; g < groups.size(); ++g) {
        bool any = false;
        for (double v : volume.at(g))
            any = any || v > 0;
        if (any)
            chart.series.append({weightGroupLegends().at(g), volume.at(g)});
    }
    page.lines << QString()
               << QStringLiteral("Total volume...") + Whole(grandTotal) + u' ' + m_units.weight();
    // With no series there is nothing to stack. The workout line alone is not enough to chart.
    if (chart.series.isEmpty()) {
        chart.enough = false;
        chart.bottomTitle = kNotEnough;
        chart.message = QStringLiteral("No sets with weights were logged in the last 12 weeks.");
    } else {
        chart.bottomTitle = QStringLiteral("Weeks beginning on Sunday");
    }
    return page;
}
