// The workout statistics window: the drawn calendar and its presses, the
// day's exercise list, the pages filled on first choice with their charts,
// and the window's keys.
#include "app/Clock.h"
#include "app/HelpWindow.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/RecordingSound.h"
#include "support/StatisticsFixture.h"
#include "support/TestEnv.h"
#include "ui/statistics/StatisticsChartView.h"
#include "ui/statistics/cWorkoutCalendar.h"
#include "ui/statistics/frmWorkoutCalendar.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Collects the texts of the window's "lstExercises" list in display order; a missing list gives an
// empty list, so the comparison fails instead of crashing.
QStringList listItems(const frmWorkoutCalendar& window)
{
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstExercises"));
    if (!list)
        return {};
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Reads "lblExercises" through the Child helper and gives an empty string when the label is not
// found.
QString label(const frmWorkoutCalendar& window)
{
    auto* lblExercises = Child<QLabel>(window, QStringLiteral("lblExercises"));
    return lblExercises ? lblExercises->text() : QString();
}

// The file name of each sound played.
QStringList soundNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// A left click with no keyboard modifiers, at a point in the calendar's own coordinates.
void press(cWorkoutCalendar* calendar, const QPoint& at)
{
    QTest::mouseClick(calendar, Qt::LeftButton, {}, at);
}

} // namespace

// Each test opens its own window through open(); the environment, the tables and the sound
// recorder are shared by all tests and live from initTestCase to cleanupTestCase.
class tst_WorkoutCalendar : public QObject
{
    Q_OBJECT

private:
    // Held in an optional so it can be built in initTestCase and destroyed last in
    // cleanupTestCase, after the tables that use its database are closed.
    std::optional<TestEnv> m_env;
    // Records the sounds the window plays; open() empties the record, so each test sees only the
    // sounds its own presses make.
    std::unique_ptr<ScopedRecordingSound> m_sound;

    // Returns null when the window is never exposed, so every caller checks the result with
    // QVERIFY before using it.
    std::unique_ptr<frmWorkoutCalendar> open(const QString& trainee)
    {
        auto window = std::make_unique<frmWorkoutCalendar>(trainee);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        (*m_sound)->played.clear();
        return window;
    }

private slots:
    // Writes the three sound files and two help pages into the environment folder; every file gets
    // the same small HTML text, since the tests check only which file is played or shown, by name.
    void initTestCase()
    {
        m_env.emplace();
        QDir(m_env->dir()).mkdir(QStringLiteral("help"));
        for (const char* name :
             {"chime.wav", "chunk.wav", "click.wav", "help/index.html", "help/700.html"}) {
            QFile file(QDir(m_env->dir()).filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body>page</body></html>");
        }
        // The tables are opened before the fixture is written into their database, and sound
        // recording starts only after both.
        Tables().open(m_env->dbPath(), true, Database::Mode::ReadWrite);
        WriteStatisticsFixture(Tables().database());
        m_sound = std::make_unique<ScopedRecordingSound>();
    }

    // Runs before every test, so a row that moves today's date (as in presses) does not carry into
    // the next test.
    void init() { Clock::setToday(FixtureToday()); }

    // Teardown runs in the reverse order of setup, with the environment removed last.
    void cleanupTestCase()
    {
        Clock::setToday(QDate());
        m_sound.reset();
        Tables().close();
        m_env.reset();
    }

    // On opening, only page 0 is filled and the other six pages stay unbuilt until chosen; the
    // calendar shows today's month.
    void opensOnTheCalendar()
    {
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Workout statistics for Ann"));
        QTabWidget* tabs = window->tabStrip();
        QCOMPARE(tabs->count(), 7);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabToolTip(5), QStringLiteral("Breakdown by muscle groups"));
        QCOMPARE(window->pageLines(0).value(6), QStringLiteral("\tTotal workouts...4  (26.67%)"));
        for (int page = 1; page < 7; ++page)
            QVERIFY(!window->isPageBuilt(page));

        cWorkoutCalendar* calendar = window->calendar();
        QCOMPARE(calendar->title(), QStringLiteral("June 2024"));
        // A " *" after the day number marks a day with a workout of this trainee.
        QCOMPARE(calendar->dayText(1), QStringLiteral("1 *"));
        QCOMPARE(calendar->dayText(2), QStringLiteral("2")); // another trainee's workout
        QCOMPARE(calendar->CurrentDate(), FixtureToday());
        // No day is chosen yet, so the label has no date and the list shows only its placeholder.
        QCOMPARE(label(*window), QStringLiteral("Exercise list for..."));
        QCOMPARE(listItems(*window), QStringList{"(no exercises)"});
        QVERIFY(m_env->prompt().asked.isEmpty());
    }

    // Presses on the calendar: what is chosen, what the label and list then
    // show, and the sound.
    void presses_data()
    {
        QTest::addColumn<QDate>("today");
        // For the "day" rows, the day column is the day of the month to press; the other rows give
        // 0, which is not used.
        QTest::addColumn<QString>("where"); // day N, letters, empty, left, right, title
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<QStringList>("exercises");
        QTest::addColumn<QStringList>("sounds");
        const QDate today = FixtureToday();
        QTest::newRow("a workout day")
            << today << "day" << 1 << "June 2024"
            << "Exercise list for...06/01/2024" << QStringList{"T curl", "T press"}
            << QStringList{"chime.wav"};
        QTest::newRow("a rest day") << today << "day" << 2 << "June 2024"
                                    << "Exercise list for...06/02/2024"
                                    << QStringList{"(no exercises)"} << QStringList{"chime.wav"};
        QTest::newRow("the letters row")
            << today << "letters" << 0 << "June 2024"
            << "Exercise list for..." << QStringList{"(no exercises)"} << QStringList{"chunk.wav"};
        QTest::newRow("an empty cell")
            << today << "empty" << 0 << "June 2024"
            << "Exercise list for..." << QStringList{"(no exercises)"} << QStringList{"chunk.wav"};
        // Pressing the title shows today's date (June 15) in the label, with no exercises and no
        // sound.
        QTest::newRow("the title")
            << today << "title" << 0 << "June 2024"
            << "Exercise list for...06/15/2024" << QStringList{"(no exercises)"} << QStringList{};
        // The right arrow moves the title to the next month, but the label and list still show
        // today, here June 5 with its two exercises.
        QTest::newRow("right arrow: back to today's exercises")
            << QDate(2024, 6, 5) << "right" << 0 << "July 2024"
            << "Exercise list for...06/05/2024" << QStringList{"T run", "T squat"}
            << QStringList{"click.wav"};
        // The year rolls over both ways: December 1997 goes forward to "Jan 1998", and January
        // 1998 goes back to "Dec 1997".
        QTest::newRow("right arrow in December")
            << QDate(1997, 12, 3) << "right" << 0 << "Jan 1998"
            << "Exercise list for...12/03/1997" << QStringList{"(no exercises)"}
            << QStringList{"click.wav"};
        QTest::newRow("left arrow in January")
            << QDate(1998, 1, 3) << "left" << 0 << "Dec 1997"
            << "Exercise list for...01/03/1998" << QStringList{"(no exercises)"}
            << QStringList{"click.wav"};
    }
    void presses()
    {
        QFETCH(QDate, today);
        QFETCH(QString, where);
        QFETCH(int, day);
        QFETCH(QString, title);
        QFETCH(QString, labelText);
        QFETCH(QStringList, exercises);
        QFETCH(QStringList, sounds);
        Clock::setToday(today);
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        cWorkoutCalendar* calendar = window->calendar();
        // Row 0 holds the left arrow in column 0, the right arrow in column 6 and the title in
        // column 3, row 1 holds the day letters, and row 2 starts the days; the final else covers
        // the "title" row.
        if (where == QLatin1String("day"))
            press(calendar, calendar->dayCentre(day));
        else if (where == QLatin1String("letters"))
            press(calendar, calendar->cellRect(1, 3).center());
        else if (where == QLatin1String("empty")) // June 2024 begins on a Saturday
            press(calendar, calendar->cellRect(2, 0).center());
        else if (where == QLatin1String("left"))
            press(calendar, calendar->cellRect(0, 0).center());
        else if (where == QLatin1String("right"))
            press(calendar, calendar->cellRect(0, 6).center());
        else
            press(calendar, calendar->cellRect(0, 3).center());
        QCOMPARE(calendar->title(), title);
        QCOMPARE(label(*window), labelText);
        QCOMPARE(listItems(*window), exercises);
        // Sounds are compared by file name and in play order; an empty list means nothing was
        // played.
        QCOMPARE(soundNames((*m_sound)->played), sounds);
    }

    void todayIsRedInOtherYears()
    {
        // The day of today's number is drawn red in the same month of any
        // year: a pixel of the digits in that colour.
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        cWorkoutCalendar* calendar = window->calendar();
        // Grabs the drawn calendar and scans a cell-sized rectangle centred on the given day for
        // any pure red pixel.
        auto hasRed = [calendar](int day) {
            const QImage image = calendar->grab().toImage();
            QRect cell = calendar->cellRect(2, 0);
            cell.moveCenter(calendar->dayCentre(day));
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (image.pixelColor(x, y) == QColor(Qt::red))
                        return true;
            return false;
        };
        // Day 15 is today, so it has red and day 14 has none; after June 2023 is painted, day 15
        // is still red.
        QVERIFY(hasRed(15));
        QVERIFY(!hasRed(14));
        calendar->PaintCalendar(6, 2023);
        QVERIFY(hasRed(15));
    }

    void keys()
    {
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        cWorkoutCalendar* calendar = window->calendar();
        calendar->setFocus();
        // Left moves one day back, from June 15 to June 14; then two Ups move a week back each (14
        // to 7, 7 to May 31), and the calendar turns to May.
        QTest::keyClick(calendar, Qt::Key_Left);
        QCOMPARE(calendar->CurrentDate(), QDate(2024, 6, 14));
        QTest::keyClick(calendar, Qt::Key_Up);
        QTest::keyClick(calendar, Qt::Key_Up);
        QCOMPARE(calendar->CurrentDate(), QDate(2024, 5, 31));
        QCOMPARE(calendar->title(), QStringLiteral("May 2024"));
        // Right moves to June 1 and chooses it, which fills the label and the list with that day's
        // workout.
        QTest::keyClick(calendar, Qt::Key_Right);
        QCOMPARE(label(*window), QStringLiteral("Exercise list for...06/01/2024"));
        QCOMPARE(listItems(*window), QStringList({"T curl", "T press"}));
        // PageDown goes one month forward, and Home returns to the month of today.
        QTest::keyClick(calendar, Qt::Key_PageDown);
        QCOMPARE(calendar->title(), QStringLiteral("July 2024"));
        QTest::keyClick(calendar, Qt::Key_Home);
        QCOMPARE(calendar->title(), QStringLiteral("June 2024"));

        // Tab reaches the list and OK; Enter is OK.
        QTest::keyClick(calendar, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstExercises"));
        // Return in the focused list accepts the dialog, which also hides it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
    }

    void escapeCloses()
    {
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        // Escape sent to the window hides it.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    void helpKey()
    {
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        // F1 on the calendar opens the shared help window at 700.html; the window is closed again
        // at the end.
        QTest::keyClick(window->calendar(), Qt::Key_F1);
        QVERIFY(HelpWindow::instance());
        QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(),
                 QStringLiteral("700.html"));
        HelpWindow::instance()->close();
    }

    // Each page is filled the first time its tab is chosen, and its chart
    // drawn; a trainee with an ordinary log sees no message box.
    void pagesOnFirstChoice_data()
    {
        // Columns: the trainee whose window is opened, the page index, a line the built page must
        // contain, whether the chart view is visible, and the chart's expected bottom title.
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("chartShown");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("intensity") << "Ann" << 1 << "\ttotal sets...33" << true << "";
        QTest::newRow("intensity without durations")
            << "Cy" << 1 << "\tminutes per workout... n/a" << true << "Not enough data to chart";
        QTest::newRow("location") << "Ann" << 2 << "\tclub... 2" << true << "";
        QTest::newRow("one location")
            << "Di" << 2 << "\thome... 3" << true << "Not enough data to chart";
        QTest::newRow("equipment") << "Ann" << 3 << "\tbarbell...20" << true << "";
        QTest::newRow("cardio") << "Ann" << 4 << "1) track" << true << "Not enough data to chart";
        QTest::newRow("muscle groups") << "Ann" << 5 << "\tchest...37500" << true << "";
        // A single muscle group gives no chart view at all and an empty bottom title, unlike the
        // single location, which shows its chart with the not-enough-data title.
        QTest::newRow("one muscle group") << "Di" << 5 << "\tlegs...15" << false << "";
        QTest::newRow("volume") << "Ann" << 6 << "\tJun 2...2, 15000" << true
                                << "Weeks beginning on Sunday";
    }
    void pagesOnFirstChoice()
    {
        QFETCH(QString, trainee);
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(bool, chartShown);
        QFETCH(QString, bottom);
        auto window = open(trainee);
        QVERIFY(window);
        // Before its tab is chosen, the page has no lines.
        QVERIFY(window->pageLines(page).isEmpty());
        window->tabStrip()->setCurrentIndex(page);
        QVERIFY(window->isPageBuilt(page));
        // On failure, the message lists every line of the page joined with '|'.
        QVERIFY2(window->pageLines(page).contains(line),
                 qPrintable(window->pageLines(page).join(u'|')));
        StatisticsChartView* chart = window->chart(page);
        QCOMPARE(chart->chartView()->isVisible(), chartShown);
        QCOMPARE(chart->bottomTitle(), bottom);
        // Every built page gives its chart a non-empty title, even when there is too little data
        // to draw.
        QVERIFY(!chart->chartView()->chart()->title().isEmpty());
        QVERIFY(m_env->prompt().asked.isEmpty());

        // Chosen again, it is not filled again.
        const QChart* drawn = chart->chartView()->chart();
        // Leaving the tab and coming back must keep the same QChart object, which shows the page
        // was not built again.
        window->tabStrip()->setCurrentIndex(0);
        window->tabStrip()->setCurrentIndex(page);
        QCOMPARE(chart->chartView()->chart(), drawn);
    }

    // Legends are compared in order, for the muscle group chart and then for the intensity chart,
    // using the window's named page constants.
    void chartLegends()
    {
        auto window = open(QStringLiteral("Ann"));
        QVERIFY(window);
        window->tabStrip()->setCurrentIndex(frmWorkoutCalendar::MuscleGroupsPage);
        QCOMPARE(window->chart(frmWorkoutCalendar::MuscleGroupsPage)->legends(),
                 QStringList({"chest", "arms", "legs"}));
        window->tabStrip()->setCurrentIndex(frmWorkoutCalendar::IntensityPage);
        QCOMPARE(window->chart(frmWorkoutCalendar::IntensityPage)->legends(),
                 QStringList({"all sets", "weights"}));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_WorkoutCalendar)
#include "tst_workoutcalendar.moc"
