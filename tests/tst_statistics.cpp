// The workout statistics on their own: the figures and printed lines of every
// page, and what each hands to its chart, over one small fixture log.
#include "data/Database.h"
#include "support/StatisticsFixture.h"
#include "support/TestEnv.h"
#include "ui/statistics/WorkoutStatistics.h"

#include <QtTest>

#include <algorithm>
#include <optional>

using namespace StatisticsFormat;

// Every test reads one fixture log, written once in initTestCase into a database that lives for
// the whole run, so no test may change the log without changing what the others see.
class tst_Statistics : public QObject
{
    Q_OBJECT

private:
    // Held in an optional so the environment is built in initTestCase, after the test framework
    // has started, rather than when the test object is constructed.
    std::optional<TestEnv> m_env;
    Database m_db;

    // Builds a fresh WorkoutStatistics for each call, so figures that depend on the trainee or on
    // "today" never carry over between rows; Units{false, false} prints kilograms, as the "Total
    // volume...41200 kg" line shows.
    WorkoutStatistics stats(const QString& trainee, const QDate& today = FixtureToday())
    {
        return WorkoutStatistics(m_db, trainee, today, Units{false, false});
    }

    StatisticsPage page(const QString& trainee, const QDate& today, const QString& name)
    {
        // Only the page that is asked for is taken from the statistics object.
        const WorkoutStatistics s = stats(trainee, today);
        if (name == QLatin1String("calendar"))
            return s.calendarPage();
        if (name == QLatin1String("intensity"))
            return s.intensityPage();
        if (name == QLatin1String("location"))
            return s.locationPage();
        if (name == QLatin1String("equipment"))
            return s.equipmentPage();
        if (name == QLatin1String("cardio"))
            return s.cardioPage();
        if (name == QLatin1String("muscle"))
            return s.muscleGroupsPage();
        // Any name not matched above, "volume" included, gives the volume page, so a mistyped page
        // name in a data row silently tests the volume page.
        return s.volumePage();
    }

private slots:
    void initTestCase()
    {
        // The environment must exist before the database is opened, because it supplies the
        // database path.
        m_env.emplace();
        m_db = Database::open(m_env->dbPath());
        // Written once here for every test in the class; the tests only read it.
        WriteStatisticsFixture(m_db);
    }

    void cleanupTestCase()
    {
        // The database is closed before the environment that supplied its path is released.
        m_db.close();
        m_env.reset();
    }

    void formats_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Percent takes a fraction and prints it with two decimals: 0.572 becomes 57.20%.
        QTest::newRow("percent") << Percent(0.572) << "57.20%";
        // Any missing value prints as n/a rather than as a number.
        QTest::newRow("percent of nothing") << Percent(std::nullopt) << "n/a";
        QTest::newRow("two decimals") << Fixed2(86.0 / 33.0) << "2.61";
        // Single keeps up to seven significant digits, so 89/3 = 29.666666... prints as 29.66667,
        // while a whole value such as 28 drops its decimals.
        QTest::newRow("single, seven digits") << Single(89.0 / 3.0) << "29.66667";
        QTest::newRow("single, whole") << Single(28.0) << "28";
        // A quotient with a zero divisor yields no value, which prints as n/a.
        QTest::newRow("quotient of nothing") << Single(Quotient(5, 0)) << "n/a";
        QTest::newRow("wide total") << Whole(37500.0) << "37500";
        // Whole rounds halves to the even neighbour: 2.5 goes down to 2, and 3.5 goes up to 4.
        QTest::newRow("whole, half down to even") << Whole(2.5) << "2";
        QTest::newRow("whole, half up to even") << Whole(3.5) << "4";
        // Totals outside the 64-bit integer range, in either direction, print as n/a instead of a
        // wrapped number.
        QTest::newRow("total beyond 64 bits, never wrapped") << Whole(1e308 * 3) << "n/a";
        QTest::newRow("negative total beyond 64 bits") << Whole(-1e19) << "n/a";
        // monthlyGoal returns a percentage, hence the division by 100 before Percent: with three
        // rest days it is 57.20, and with none it is 100.
        QTest::newRow("goal, three rest days")
            << Percent(WorkoutStatistics::monthlyGoal(3) / 100) << "57.20%";
        QTest::newRow("goal, no rest day")
            << Percent(WorkoutStatistics::monthlyGoal(0) / 100) << "100.00%";
    }
    void formats()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // The whole calendar page of a trainee with an ordinary log.
    void calendarPage()
    {
        const QStringList expected = {
            "Note: click on one of the days to view the ",
            "exercises for that day. Click on the arrow ",
            "to change the month.",
            "Workout days are marked with an asterisk.",
            "",
            "Activity for June 2024",
            "\tTotal workouts...4  (26.67%)",
            "\tOpen days...11",
            "",
            "Workout percentages",
            "\tfor June 24...26.67%",
            "\tfor May 24...3.33%",
            "\tfor April 24...0.00%",
            "\tfor March 24...0.00%",
            "\tfor February 24...0.00%",
            "\tfor January 24...0.00%",
            "",
            "\tMonthly goal...57.20%",
            "",
            "Totals (since first workout)",
            "\tTotal workouts logged...6",
            "\tTotal days...371", // from the first workout, before the start date
        };
        // Compared as a whole list, so the order, the blank separator lines and the exact spacing
        // of every line all count.
        QCOMPARE(stats(QStringLiteral("Ann")).calendarPage().lines, expected);
    }

    // One printed line of a page, for a trainee on a day.
    void pageLine_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("line");
        const QDate today = FixtureToday();
        // The first day of the fixture month, used as "today" so that only one day of the month
        // has passed.
        const QDate first(2024, 6, 1);
        // Two exercises logged on one date count as one workout, and with one day passed that is
        // 100%.
        QTest::newRow("two exercises one date: one workout") << "Cy" << first << "calendar"
                                                             << "\tTotal workouts...1  (100.00%)";
        // With today on June 3 and a workout on each of the three days, the percentage is 100% and
        // no day is left open.
        QTest::newRow("every day a workout") << "Di" << QDate(2024, 6, 3) << "calendar"
                                             << "\tTotal workouts...3  (100.00%)";
        QTest::newRow("every day a workout: no open day") << "Di" << QDate(2024, 6, 3) << "calendar"
                                                          << "\tOpen days...0";
        // The percentage is taken over the days of the month up to today: 4 workouts on June 30 is
        // 4/30 = 13.33%.
        QTest::newRow("last year's month not this month's")
            << "Ann" << QDate(2024, 6, 30) << "calendar"
            << "\tTotal workouts...4  (13.33%)";
        // A routine of "(none)" and no routine at all both give the full goal, while a trainee
        // without a user row gets n/a.
        QTest::newRow("routine (none): full goal") << "Cy" << today << "calendar"
                                                   << "\tMonthly goal...100.00%";
        QTest::newRow("no routine: full goal") << "Di" << today << "calendar"
                                               << "\tMonthly goal...100.00%";
        QTest::newRow("no user row: goal n/a") << "Eve" << today << "calendar"
                                               << "\tMonthly goal...n/a";
        // Without a start date, the count of days starts at the first workout; with no workouts
        // either, it is n/a.
        QTest::newRow("no start date: days from the first workout") << "Cy" << today << "calendar"
                                                                    << "\tTotal days...14";
        QTest::newRow("nothing to count days from") << "Eve" << today << "calendar"
                                                    << "\tTotal days...n/a";
        // A date that carries a time of day still counts as one workout day.
        QTest::newRow("a time of day: one workout day") << "Flo" << today << "calendar"
                                                        << "\tTotal workouts logged...1";
        QTest::newRow("empty log") << "Eve" << today << "calendar"
                                   << "\tTotal workouts logged...0";
        QTest::newRow("empty log: this month") << "Eve" << today << "calendar"
                                               << "\tTotal workouts...0  (0.00%)";
        // On 2023-07-20, June 23 is the month before today, so the list of months reaches back
        // into the previous year.
        QTest::newRow("a year back: June 23") << "Ann" << QDate(2023, 7, 20) << "calendar"
                                              << "\tfor June 23...3.33%";

        // Only the first duration of each workout day is counted: 49 minutes over 4 workouts is
        // 196 minutes in all.
        QTest::newRow("first duration of each day") << "Ann" << today << "intensity"
                                                    << "\tminutes per workout... 49";
        // 33 sets over 4 workouts gives 8.25 per workout, and the 326 repetitions (sets × reps per
        // row) give 326/33 = 9.88 per set.
        QTest::newRow("sets of every row") << "Ann" << today << "intensity"
                                           << "\ttotal sets...33";
        QTest::newRow("sets per workout") << "Ann" << today << "intensity"
                                          << "\taverage sets per workout...8.25";
        QTest::newRow("repetitions: sets x reps") << "Ann" << today << "intensity"
                                                  << "\ttotal repetitions...326";
        QTest::newRow("reps per set") << "Ann" << today << "intensity"
                                      << "\taverage reps per set...9.88";
        // The weighted figures leave out rows with weight 0: 265 repetitions over 29 sets is 9.14
        // per set.
        QTest::newRow("weighted repetitions") << "Ann" << today << "intensity"
                                              << "\ttotal repetitions...265";
        QTest::newRow("reps per weighted set") << "Ann" << today << "intensity"
                                               << "\taverage reps per set...9.14";
        QTest::newRow("a time of day: one workout's duration") << "Flo" << today << "intensity"
                                                               << "\tminutes per workout... 40";
        // 196 minutes / 33 sets = 5.939394, and 196 / 29 weighted sets = 6.758621, printed with
        // six decimals.
        QTest::newRow("minutes per set") << "Ann" << today << "intensity"
                                         << "\taverage minutes per set...5.939394";
        // The space after the dots belongs to the printed line; pageLine matches whole lines, so
        // it must be kept.
        QTest::newRow("weighted sets, weight 0 left out") << "Ann" << today << "intensity"
                                                          << "\ttotal sets... 29";
        QTest::newRow("minutes per weighted set") << "Ann" << today << "intensity"
                                                  << "\taverage minutes per set...6.758621";
        // A trainee with no duration gets n/a for the minutes, and the rest of the page is still
        // printed.
        QTest::newRow("no duration: n/a") << "Cy" << today << "intensity"
                                          << "\tminutes per workout... n/a";
        QTest::newRow("no duration: the page goes on") << "Cy" << today << "intensity"
                                                       << "\taverage reps per set...10.00";
        // With no sets, the averages are n/a but the totals still print as 0.
        QTest::newRow("no sets: n/a") << "Eve" << today << "intensity"
                                      << "\taverage reps per set...n/a";
        QTest::newRow("no sets: the page goes on") << "Eve" << today << "intensity"
                                                   << "\ttotal repetitions...0";

        // Locations count distinct workout days, not log rows.
        QTest::newRow("location: distinct days") << "Ann" << today << "location"
                                                 << "\tclub... 2";
        QTest::newRow("location: second place") << "Ann" << today << "location"
                                                << "\thome... 2";
        QTest::newRow("location: a time of day, one day") << "Flo" << today << "location"
                                                          << "\thome... 1";
        // Equipment totals are summed over every exercise of a type; the lacks test below checks
        // that an exercise missing from the catalogue is not listed.
        QTest::newRow("equipment of a type's first row") << "Ann" << today << "equipment"
                                                         << "\tdumbbell...9";
        QTest::newRow("equipment summed over exercises") << "Ann" << today << "equipment"
                                                         << "\tbarbell...20";
        QTest::newRow("no equipment") << "Eve" << today << "equipment"
                                      << "\tnone";

        QTest::newRow("course: best time") << "Ann" << today << "cardio"
                                           << "  best time...28";
        // A fractional best time is rounded to a whole number with halves going to even, like
        // Whole.
        QTest::newRow("course: best time whole, half to even") << "Cy" << today << "cardio"
                                                               << "  best time...28";
        // The average of the three course times is 89/3, printed by Single as 29.66667.
        QTest::newRow("course: average time") << "Ann" << today << "cardio"
                                              << "  average time...29.66667";
        // With one course, it holds all three runs, so 100.00%.
        QTest::newRow("course: the only one") << "Ann" << today << "cardio"
                                              << "  number of times...3 (100.00%)";
        QTest::newRow("no course") << "Eve" << today << "cardio"
                                   << "\tNone logged.";

        // 37500 is above what 16 bits can hold, so the muscle total must be kept in a wider type.
        QTest::newRow("muscle total beyond 16 bits") << "Ann" << today << "muscle"
                                                     << "\tchest...37500";
        QTest::newRow("muscle sets") << "Ann" << today << "muscle"
                                     << "\tarms...9";
        // Muscle repetitions are sets × reps per row, like the intensity totals.
        QTest::newRow("muscle repetitions: sets x reps") << "Ann" << today << "muscle"
                                                         << "\tchest...150";
        QTest::newRow("muscle: every catalogue row") << "Flo" << today << "muscle"
                                                     << "\tarms...2";
        // A group whose only rows have weight 0 is still listed, with 0.
        QTest::newRow("weight 0 not counted") << "Ann" << today << "muscle"
                                              << "\tabdominals...0";

        // Each week line is "count, volume"; a week of cardio only has a workout but no volume,
        // and an empty week prints 0, 0.
        QTest::newRow("volume: a week") << "Ann" << today << "volume"
                                        << "\tJun 2...2, 15000";
        QTest::newRow("volume: cardio only week") << "Ann" << today << "volume"
                                                  << "\tJun 9...1, 0";
        QTest::newRow("volume: empty week") << "Ann" << today << "volume"
                                            << "\tMar 24...0, 0";
        QTest::newRow("volume: total") << "Ann" << today << "volume"
                                       << "Total volume...41200 kg";
        QTest::newRow("volume: every catalogue row, a time of day") << "Flo" << today << "volume"
                                                                    << "\tMay 26...1, 2900";
    }
    void pageLine()
    {
        QFETCH(QString, trainee);
        QFETCH(QDate, today);
        QFETCH(QString, page);
        QFETCH(QString, line);
        // Every row is computed on a fresh statistics object for its own trainee and day.
        const QStringList lines = this->page(trainee, today, page).lines;
        // contains compares whole lines, not substrings; on failure, all the page's lines are
        // printed, joined by '|'.
        QVERIFY2(lines.contains(line), qPrintable(lines.join(u'|')));
    }

    // Lines a page must not print.
    void pageLacks_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        // The placeholder "(none)" and an empty name must never become a line of their own.
        QTest::newRow("location (none)") << "Ann"
                                         << "location"
                                         << "(none)";
        QTest::newRow("empty location") << "Ann"
                                        << "location"
                                        << "\t... ";
        QTest::newRow("course (none)") << "Ann"
                                       << "cardio"
                                       << "(none)";
        QTest::newRow("exercise not in the catalogue") << "Ann"
                                                       << "equipment"
                                                       << "Ghost";
        QTest::newRow("general") << "Ann"
                                 << "muscle"
                                 << "general";
        // Without any location, not a single line may even contain a tab.
        QTest::newRow("no location, no line") << "Eve"
                                              << "location"
                                              << "\t";
    }
    void pageLacks()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, page);
        QFETCH(QString, text);
        const QStringList lines = this->page(trainee, FixtureToday(), page).lines;
        // Every line is searched for the text as a substring, so one match anywhere fails the row.
        for (const QString& line : lines)
            QVERIFY2(!line.contains(text), qPrintable(line));
    }

    void charts_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("enough");
        QTest::addColumn<bool>("hidden");
        // Each point is written as legend=value, with the value at six significant digits, and the
        // points are joined by commas in chart order.
        QTest::addColumn<QString>("points"); // legend=value, ...
        QTest::addColumn<QString>("bottomTitle");
        // 5.939394 and 6.758621 from the intensity page show here as 5.93939 and 6.75862 at six
        // significant digits.
        QTest::newRow("intensity")
            << "Ann"
            << "intensity" << true << false << "all sets=5.93939,weights=6.75862"
            << "";
        QTest::newRow("intensity without durations") << "Cy"
                                                     << "intensity" << false << false << ""
                                                     << "Not enough data to chart";
        // Two locations are enough to chart; a single location, like a single course, is not, and
        // gets the "Not enough data" title.
        QTest::newRow("two locations") << "Ann"
                                       << "location" << true << false << "club=2,home=2"
                                       << "";
        QTest::newRow("one location") << "Di"
                                      << "location" << false << false << ""
                                      << "Not enough data to chart";
        QTest::newRow("equipment")
            << "Ann"
            << "equipment" << true << false << "dumbbell=9,barbell=20,treadmill=0,none=3"
            << "";
        QTest::newRow("one course") << "Ann"
                                    << "cardio" << false << false << ""
                                    << "Not enough data to chart";
        QTest::newRow("muscle groups") << "Ann"
                                       << "muscle" << true << false << "chest=15,arms=9,legs=5"
                                       << "";
        // A single muscle group hides the chart instead of titling it; it still counts as not
        // enough, so its message is not empty.
        QTest::newRow("one muscle group hides the chart") << "Di"
                                                          << "muscle" << false << true << ""
                                                          << "";
    }
    void charts()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, page);
        QFETCH(bool, enough);
        QFETCH(bool, hidden);
        QFETCH(QString, points);
        QFETCH(QString, bottomTitle);
        const StatisticsChart chart = this->page(trainee, FixtureToday(), page).chart;
        QCOMPARE(chart.enough, enough);
        QCOMPARE(chart.hidden, hidden);
        QStringList shown;
        for (const ChartPoint& p : chart.points)
            shown << p.legend + u'=' + QString::number(p.value, 'g', 6);
        QCOMPARE(shown.join(u','), points);
        QCOMPARE(chart.bottomTitle, bottomTitle);
        // A message is expected exactly when there is not enough data.
        QCOMPARE(chart.message.isEmpty(), enough);
    }

    void volumeChart()
    {
        const StatisticsChart chart = stats(QStringLiteral("Ann")).volumePage().chart;
        // Twelve weeks, labelled month/day, from the week of 3/24 to the week of 6/9.
        QCOMPARE(chart.categories.size(), 12);
        QCOMPARE(chart.categories.first(), QStringLiteral("3/24"));
        QCOMPARE(chart.categories.last(), QStringLiteral("6/9"));
        QStringList groups;
        for (const ChartSeries& s : chart.series)
            groups << s.name;
        // There is one series per muscle group, in this order.
        QCOMPARE(groups, QStringList({"chest", "arms", "legs"}));
        // Index 9 is the week of May 26, since the weeks run from index 0 (3/24) to 11 (6/9).
        QCOMPARE(chart.series.at(1).values.at(9), 1200.0); // arms, the week of May 26
        // The line holds workouts per week; mid(8) takes the weeks of May 19, May 26, Jun 2 and
        // Jun 9, whose last two match the "2, 15000" and "1, 0" lines of the volume page.
        QCOMPARE(chart.line.values.mid(8),
                 QList<double>({1, 1, 2, 1})); // workouts from the week of May 19
    }

    void calendarMarks_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("this month, not another trainee's day")
            << "Ann" << 2024 << 6 << QList<int>{1, 3, 5, 10};
        QTest::newRow("same month last year") << "Ann" << 2023 << 6 << QList<int>{10};
        QTest::newRow("no workout") << "Ann" << 2024 << 4 << QList<int>{};
        QTest::newRow("empty log") << "Eve" << 2024 << 6 << QList<int>{};
    }
    void calendarMarks()
    {
        QFETCH(QString, trainee);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QList<int>, days);
        // workoutDaysOfMonth returns an unordered collection, so it is sorted before the
        // comparison.
        QList<int> marked = stats(trainee).workoutDaysOfMonth(year, month).values();
        std::sort(marked.begin(), marked.end());
        QCOMPARE(marked, days);
    }

    void exerciseList_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("exercises");
        // An exercise logged twice on one day appears once, in the order it was first logged.
        QTest::newRow("each once, in log order")
            << "Ann" << QDate(2024, 6, 1) << QStringList{"T curl", "T press"};
        QTest::newRow("strength and cardio")
            << "Ann" << QDate(2024, 6, 5) << QStringList{"T run", "T squat"};
        QTest::newRow("rest day") << "Ann" << QDate(2024, 6, 2) << QStringList{"(no exercises)"};
        // An invalid date gives the same "(no exercises)" entry as a rest day.
        QTest::newRow("no day chosen") << "Ann" << QDate() << QStringList{"(no exercises)"};
    }
    void exerciseList()
    {
        QFETCH(QString, trainee);
        QFETCH(QDate, day);
        QFETCH(QStringList, exercises);
        QCOMPARE(stats(trainee).exerciseList(day), exercises);
    }
};

QTEST_MAIN(tst_Statistics)
#include "tst_statistics.moc"
