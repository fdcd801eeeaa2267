// The lifter's toolbox of the log panel: the last sessions, the next weight,
// the plates and the rest timer, as rules and in the panel over a test
// database; the Training tab's rules.
#include "app/RestTimer.h"
#include "app/Settings.h"
#include "app/StatusBar.h"
#include "app/Units.h"
#include "data/LogQueries.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/RecordingSound.h"
#include "support/TestEnv.h"
#include "ui/dialogs/DialogRules.h"
#include "ui/dialogs/frmOptions.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/Toolbox.h"
#include "ui/main/WindowOpeners.h"
#include "ui/main/frmPlateCalculator.h"
#include "ui/main/frmTrainees.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

using namespace Toolbox;

// Lets QList<LogSessionRow> serve as a data-column type in QTest.
Q_DECLARE_METATYPE(LogSessionRow)

namespace {

// Kilograms and kilometres, and pounds and miles, as the printed units of the rows show.
const Units kKg{false, false};
const Units kLb{true, true};

// A strength row leaves the time, distance and course unset; cardioRow below leaves the sets, reps
// and weight unset.
LogSessionRow strengthRow(const QString& date, double sets, double reps, double weight)
{
    LogSessionRow row;
    row.date = QDate::fromString(date, Qt::ISODate);
    row.sets = sets;
    row.reps = reps;
    row.weight = weight;
    return row;
}

LogSessionRow cardioRow(const QString& date, double time, double distance, const QString& course)
{
    LogSessionRow row;
    row.date = QDate::fromString(date, Qt::ISODate);
    row.time = time;
    row.distance = distance;
    row.course = course;
    return row;
}

// Opens the shared tables on the environment's database for the lifetime of the object, and closes
// them when it is destroyed.
class OpenTables
{
public:
    explicit OpenTables(const TestEnv& env)
    {
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
    }
    ~OpenTables() { Tables().close(); }
};

// The date is a QVariant so that a row can be logged with a null date.
void addLogRow(const QString& trainee, const QVariant& date, const QString& exercise, double sets,
               double reps, double weight)
{
    Tables().database().exec(
        QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], [ExerciseNickName], "
                       "[Sets], [Reps], [Weight]) VALUES (?, ?, ?, ?, ?, ?)"),
        {trainee, date, exercise, sets, reps, weight});
}

// A barbell exercise whose level-2 starting sets are 8 and 8 repetitions, and
// Bob at level 2.
void addTestPress()
{
    Database& db = Tables().database();
    db.exec(QStringLiteral("INSERT INTO exercises (Exercise, ExerciseNickName, MuscleGroup, "
                           "EquipmentType) VALUES ('Test press (full)', 'Test press', 'chest', "
                           "'barbell')"));
    // Two starting rows for level 2, each with 8 repetitions.
    for (int reps : {8, 8})
        db.exec(QStringLiteral("INSERT INTO startingSetsAndReps (Exercise, Level, Reps) VALUES "
                               "('Test press (full)', 2, ?)"),
                {reps});
    db.exec(
        QStringLiteral("INSERT INTO [user] (LikesToBeCalled, ExpertiseLevel) VALUES ('Bob', 2)"));
}

void sendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

class tst_Toolbox : public QObject
{
    Q_OBJECT

private slots:
    // --- Last sessions ------------------------------------------------------------

    void sessionLines_data()
    {
        QTest::addColumn<QList<LogSessionRow>>("rows");
        QTest::addColumn<bool>("cardio");
        QTest::addColumn<bool>("pounds");
        QTest::addColumn<QStringList>("lines");

        // Rows with the same date form one session, printed in log order and joined by commas.
        QTest::newRow("rows of one date are one session, as logged")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 3, 8, 80),
                                    strengthRow("2026-12-11", 1, 6, 85),
                                    strengthRow("2026-12-08", 3, 8, 80)}
            << false << false
            << QStringList{"Fri, Dec 11 2026 · 3 × 8 × 80, 1 × 6 × 85 kg · est. max 102 kg · "
                           "+5 kg",
                           "Tue, Dec 8 2026 · 3 × 8 × 80 kg · est. max 101.3 kg"};
        // The change compares each session with the next older one. When the weights differ, it
        // shows the weight (+5 kg, +2.5 kg); when they are equal, it shows the repetitions (+1
        // rep), or "=". The oldest row is only used for this comparison, so only three lines are
        // printed.
        QTest::newRow("weight, repetitions, same; the fourth only compares")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 3, 8, 90),
                                    strengthRow("2026-12-09", 3, 7, 90),
                                    strengthRow("2026-12-07", 3, 7, 90),
                                    strengthRow("2026-12-05", 3, 10, 87.5)}
            << false << false
            << QStringList{"Fri, Dec 11 2026 · 3 × 8 × 90 kg · est. max 114 kg · +1 rep",
                           "Wed, Dec 9 2026 · 3 × 7 × 90 kg · est. max 111 kg · =",
                           "Mon, Dec 7 2026 · 3 × 7 × 90 kg · est. max 111 kg · +2.5 kg"};
        // No estimate is printed above 10 repetitions; −3 reps compares 12 with 15 at the same 135
        // lb.
        QTest::newRow("lighter and fewer, in pounds; no estimate past 10 repetitions")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 2, 12, 135),
                                    strengthRow("2026-12-10", 2, 15, 135),
                                    strengthRow("2026-12-09", 2, 12, 145)}
            << false << true
            << QStringList{"Fri, Dec 11 2026 · 2 × 12 × 135 lb · −3 reps",
                           "Thu, Dec 10 2026 · 2 × 15 × 135 lb · −10 lb",
                           "Wed, Dec 9 2026 · 2 × 12 × 145 lb"};
        // Cardio compares times; the "(none)" placeholder and an empty course are both left out of
        // the line.
        QTest::newRow("cardio: time, distance, course; the change in time")
            << QList<LogSessionRow>{cardioRow("2026-12-11", 32, 5, "River loop"),
                                    cardioRow("2026-12-10", 30, 5, "(none)"),
                                    cardioRow("2026-12-09", 30, 4.5, QString())}
            << true << false
            << QStringList{
                   "Fri, Dec 11 2026 · 32 min, 5 km, River loop · +2 min",
                   "Thu, Dec 10 2026 · 30 min, 5 km · =", "Wed, Dec 9 2026 · 30 min, 4.5 km"};
        QTest::newRow("nothing logged")
            << QList<LogSessionRow>{} << false << false << QStringList{};
    }

    void sessionLines()
    {
        QFETCH(QList<LogSessionRow>, rows);
        QFETCH(bool, cardio);
        QFETCH(bool, pounds);
        QFETCH(QStringList, lines);
        QCOMPARE(SessionLines(GroupSessions(rows), cardio, pounds ? kLb : kKg), lines);
    }

    // --- Next weight ----------------------------------------------------------------

    void suggest_data()
    {
        QTest::addColumn<QList<LogSessionRow>>("rows");
        QTest::addColumn<QList<double>>("levelReps");
        QTest::addColumn<bool>("pounds");
        QTest::addColumn<bool>("barbell");
        QTest::addColumn<QString>("text"); // empty: no suggestion

        // Three level rows of 8 repetitions make a target of 8; an empty list makes the target 12,
        // as the rows below show.
        const QList<double> eights{8, 8, 8};
        QTest::newRow("no history")
            << QList<LogSessionRow>{} << eights << false << true << QString();
        // Every set reached the target, so the weight goes up one step (2.5 kg) and the sets and
        // repetitions repeat.
        QTest::newRow("one session, every set reached the level's 8")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 3, 8, 80)} << eights << false << true
            << "Suggested today: 3 × 8 × 82.5 kg — last time every set reached 8";
        // Only the newest session is used. Its two rows at 60 add up to 3 sets, and after the step
        // up the reps start again at 8, even with a target of 12.
        QTest::newRow("target reached on every row; the sets at the weight add up")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 2, 12, 60),
                                    strengthRow("2026-12-11", 1, 12, 60),
                                    strengthRow("2026-12-08", 3, 11, 60)}
            << QList<double>{} << false << false
            << "Suggested today: 3 × 8 × 62.5 kg — last time every set reached 12";
        // Short of the target, the weight stays the same and one more repetition is suggested.
        QTest::newRow("not reached: same weight, one more repetition")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 2, 10, 60),
                                    strengthRow("2026-12-11", 1, 9, 60)}
            << QList<double>{} << false << true
            << "Suggested today: 3 × 10 × 60 kg — last time not every set reached 12";
        // Only the most recent session counts, even when it is lighter than the one before.
        QTest::newRow("a deload: the lighter last session counts")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 3, 8, 70),
                                    strengthRow("2026-12-08", 3, 5, 90)}
            << eights << false << true
            << "Suggested today: 3 × 8 × 72.5 kg — last time every set reached 8";
        QTest::newRow("cardio: nothing to suggest")
            << QList<LogSessionRow>{cardioRow("2026-12-11", 30, 5, QString())} << eights << false
            << false << QString();
        // In pounds, the default step is 5 lb.
        QTest::newRow("pounds: a 5 lb step on the pound plates")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 3, 8, 135)} << eights << true << true
            << "Suggested today: 3 × 8 × 140 lb — last time every set reached 8";
        QTest::newRow("the level's five repetitions")
            << QList<LogSessionRow>{strengthRow("2026-12-11", 5, 5, 100)} << QList<double>{5, 5}
            << false << true << "Suggested today: 5 × 5 × 102.5 kg — last time every set reached 5";
    }

    void suggest()
    {
        QFETCH(QList<LogSessionRow>, rows);
        QFETCH(QList<double>, levelReps);
        QFETCH(bool, pounds);
        QFETCH(bool, barbell);
        QFETCH(QString, text);
        const Units units = pounds ? kLb : kKg;
        const std::optional<Suggestion> suggestion =
            Suggest(GroupSessions(rows), TargetFor(levelReps), DefaultStep(pounds),
                    barbell ? std::optional<PlateSetup>(DefaultPlateSetup(pounds)) : std::nullopt);
        QCOMPARE(suggestion ? SuggestionText(*suggestion, units) : QString(), text);
    }

    void stepRoundsToPlates()
    {
        // A 1 kg step on plates that go no smaller than 2.5: the next weight up that loads.
        const PlateSetup setup{20, {20, 10, 5, 2.5}};
        // 80 + 1 = 81 cannot be loaded when the smallest plate is 2.5 per side, which adds 5 kg at
        // a time, so 85 is the next weight up that can be.
        const auto suggestion =
            Suggest(GroupSessions({strengthRow("2026-12-11", 3, 8, 80)}), TargetFor({8}), 1, setup);
        QVERIFY(suggestion);
        QCOMPARE(suggestion->weight, 85.0);
    }

    // --- Plates -----------------------------------------------------------------------

    void plates_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<bool>("pounds");
        QTest::addColumn<QString>("text");
        // 95 = 20 + 2 × (25 + 10 + 2.5), with each side's plates listed heaviest first.
        QTest::newRow("per side, heaviest first")
            << 95.0 << false << "20 kg bar + per side: 25, 10, 2.5";
        QTest::newRow("two of a size") << 120.0 << false << "20 kg bar + per side: 25, 25";
        QTest::newRow("the bar alone") << 20.0 << false << "20 kg bar alone";
        QTest::newRow("below the bar") << 15.0 << false << "15 kg is less than the 20 kg bar";
        // 83 needs 31.5 per side, which these plates cannot make, so the nearest loadable weights
        // on either side are offered.
        QTest::newRow("cannot be loaded")
            << 83.0 << false << "83 kg cannot be loaded: nearest 82.5 kg or 85 kg";
        QTest::newRow("an odd hundredth cannot be split")
            << 82.51 << false << "82.51 kg cannot be loaded: nearest 82.5 kg or 85 kg";
        // In pounds, the bar is 45: 225 = 45 + 2 × 90, and 100 = 45 + 2 × 27.5.
        QTest::newRow("pounds") << 225.0 << true << "45 lb bar + per side: 45, 45";
        QTest::newRow("pounds, small plates") << 100.0 << true << "45 lb bar + per side: 25, 2.5";
    }

    void plates()
    {
        QFETCH(double, weight);
        QFETCH(bool, pounds);
        QFETCH(QString, text);
        QCOMPARE(PlateText(weight, DefaultPlateSetup(pounds), pounds ? kLb : kKg), text);
    }

    void platesFewestNotGreedy()
    {
        // Largest first would take 15 and then find no 5: two tens load it.
        const PlateLoad load = LoadPlates(60, PlateSetup{20, {15, 10}});
        QCOMPARE(load.kind, PlateLoad::Loadable);
        QCOMPARE(load.perSide, (QList<double>{10, 10}));
    }

    // --- Settings ---------------------------------------------------------------------

    void restTimesRoundTrip()
    {
        // The key with ';' and '=' must survive the trip through text unchanged.
        const QHash<QString, int> times{{QStringLiteral("Bench; press=heavy"), 120},
                                        {QStringLiteral("Row"), 0}};
        QCOMPARE(RestTimesFrom(RestTimesText(times)), times);
        // A stored 0 is kept as 0 rather than being replaced by the default; an exercise without a
        // stored time gets the default of 90, and cardio (true) gets 0 whatever is stored.
        QCOMPARE(RestFor(times, QStringLiteral("Row"), false, 90), 0);
        QCOMPARE(RestFor(times, QStringLiteral("Squat"), false, 90), 90);
        QCOMPARE(RestFor(times, QStringLiteral("Run"), true, 90), 0);
    }

    void trainingTab_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("plates");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("saved"); // step, bar, plates, rest
        // Values equal to the unit's own defaults are saved as empty strings, while the default
        // rest is always saved as typed.
        QTest::newRow("the unit's own values are kept empty")
            << "2.5"
            << "20"
            << "25, 20, 15, 10, 5, 2.5, 1.25"
            << "90" << QString() << QStringList{"", "", "", "90"};
        // Plates typed with spaces or semicolons between them are saved in the ", " form.
        QTest::newRow("values of one's own")
            << "1"
            << "15"
            << "20 10;5"
            << "120" << QString() << QStringList{"1", "15", "20, 10, 5", "120"};
        QTest::newRow("no step") << "0"
                                 << "20"
                                 << "25"
                                 << "90"
                                 << "The weight step must be a number greater than 0."
                                 << QStringList{};
        QTest::newRow("plates not numbers")
            << "2.5"
            << "20"
            << "25, big"
            << "90"
            << "Type the plates as numbers greater than 0, with commas between them."
            << QStringList{};
        QTest::newRow("rest not whole")
            << "2.5"
            << "20"
            << "25"
            << "1.5"
            << "The default rest must be a whole number of seconds from 0 to 3600."
            << QStringList{};
    }

    void trainingTab()
    {
        QFETCH(QString, step);
        QFETCH(QString, bar);
        QFETCH(QString, plates);
        QFETCH(QString, rest);
        QFETCH(QString, refusal);
        QFETCH(QStringList, saved);
        TrainingTabChoices choices;
        // Only the suggestion is switched off, so every other switch comes out as Y in the saved
        // list.
        choices.suggestion = false;
        choices.step = step;
        choices.barWeight = bar;
        choices.plateList = plates;
        choices.defaultRest = rest;
        const TrainingTabResult result = TrainingTabValues(choices, false);
        QCOMPARE(result.refusal.value_or(QString()), refusal);
        // A refusal gives no values to check; the refusal text itself was compared above.
        if (result.refusal)
            return;
        QStringList values;
        for (const SettingValue& value : result.values)
            values << value.first + QLatin1Char('=') + value.second;
        // The settings come out in a fixed order, which this comparison also checks.
        QCOMPARE(values,
                 (QStringList{"ShowLastSessions=Y", "ShowSuggestion=N", "ShowPlates=Y",
                              "RestTimer=Y", "ProgressionStep=" + saved[0], "BarWeight=" + saved[1],
                              "Plates=" + saved[2], "DefaultRest=" + saved[3]}));
    }

    // --- The query ----------------------------------------------------------------------

    void lastSessionRows()
    {
        TestEnv env;
        OpenTables tables(env);
        // Five dates of Bob's Squat, out of table order; another trainee, another
        // exercise and a row without a date around them.
        addLogRow("Bob", "2026-12-01", "Squat", 1, 1, 1);
        addLogRow("Bob", "2026-12-09", "Squat", 3, 5, 100);
        addLogRow("Bob", "2026-12-05", "Squat", 3, 5, 95);
        addLogRow("Ann", "2026-12-10", "Squat", 9, 9, 9);
        addLogRow("Bob", "2026-12-10", "Curl", 9, 9, 9);
        addLogRow("Bob", "2026-12-09", "Squat", 1, 3, 110);
        addLogRow("Bob", QVariant(), "Squat", 9, 9, 9);
        addLogRow("Bob", "2026-12-03", "Squat", 3, 5, 90);
        addLogRow("Bob", "2026-12-07", "Squat", 3, 5, 97.5);

        // The limit counts dates, not rows: three dates give four rows, because 12-09 has two. The
        // newest date comes first, and rows of one date keep their table order (100 before 110).
        const QList<LogSessionRow> rows = LastSessionRows(Tables().database(), "Bob", "Squat", 3);
        QStringList seen;
        for (const LogSessionRow& row : rows)
            seen << row.date.toString(Qt::ISODate) + QLatin1Char(' ') +
                        ShortNumber(row.weight.value_or(-1));
        QCOMPARE(seen, (QStringList{"2026-12-09 100", "2026-12-09 110", "2026-12-07 97.5",
                                    "2026-12-05 95"}));
        // An empty trainee name matches nothing.
        QVERIFY(LastSessionRows(Tables().database(), QString(), "Squat", 3).isEmpty());
        // Fewer dates than asked for: all of them.
        QCOMPARE(LastSessionRows(Tables().database(), "Ann", "Squat", 3).size(), 1);
    }

    // --- The panel ------------------------------------------------------------------------

    void panelShowsAndFills()
    {
        TestEnv env;
        // Kilograms are set before the panel reads the settings.
        Settings().USWeights = QStringLiteral("N");
        Settings().USMeasures = QStringLiteral("N");
        OpenTables tables(env);
        addTestPress();
        addLogRow("Bob", "2026-12-01", "Test press", 3, 8, 75);
        addLogRow("Bob", "2026-12-04", "Test press", 3, 8, 77.5);
        addLogRow("Bob", "2026-12-08", "Test press", 3, 8, 80);
        addLogRow("Bob", "2026-12-08", "Test press", 1, 6, 85);

        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Test press"), QStringLiteral("Push"),
                           QStringLiteral("chest"));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        auto* weightLabel = Child<QLabel>(panel, "lblWeight");
        auto* sessions = Child<QLabel>(panel, "lblLastSessions");
        auto* suggestion = Child<QLabel>(panel, "lblSuggestion");
        auto* plates = Child<QLabel>(panel, "lblPlates");
        auto* sets = Child<QLineEdit>(panel, "txtSets");
        auto* reps = Child<QLineEdit>(panel, "txtReps");
        auto* weight = Child<QLineEdit>(panel, "txtWeight");
        auto* date = Child<QComboBox>(panel, "cboDate");
        QVERIFY(weightLabel && sessions && suggestion && plates && sets && reps && weight && date);

        QCOMPARE(weightLabel->text(), QStringLiteral("Weight (kg)"));
        // +7.5 kg compares the heavier 85 with the 77.5 of Dec 4.
        QCOMPARE(sessions->text(),
                 QStringLiteral("Last sessions:\n"
                                "Tue, Dec 8 2026 · 3 × 8 × 80, 1 × 6 × 85 kg · est. max 102 kg · "
                                "+7.5 kg\n"
                                "Fri, Dec 4 2026 · 3 × 8 × 77.5 kg · est. max 98.2 kg · +2.5 kg\n"
                                "Tue, Dec 1 2026 · 3 × 8 × 75 kg · est. max 95 kg"));
        // The 6 of the heavier set fell short of the level's 8.
        QCOMPARE(suggestion->text(),
                 QStringLiteral("Suggested today: 1 × 7 × 85 kg — last time not every set "
                                "reached 8"));
        // The boxes hold the last entry; the plates follow what is typed.
        QCOMPARE(plates->text(), QStringLiteral("20 kg bar + per side: 25, 5, 2.5"));
        weight->setFocus();
        weight->selectAll();
        // selectAll makes the typing replace the old weight: 100 = 20 + 2 × (25 + 15), and the
        // plates line updates as the text changes.
        QTest::keyClicks(weight, QStringLiteral("100"));
        QCOMPARE(plates->text(), QStringLiteral("20 kg bar + per side: 25, 15"));

        // Ctrl+G puts the suggestion in the boxes; Ctrl+D the last session's
        // first row, with today's date.
        sendKey(weight, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE((QStringList{sets->text(), reps->text(), weight->text()}),
                 (QStringList{"1", "7", "85"}));
        // A date other than today is chosen first, so that Ctrl+D can be seen to reset it to index
        // 0.
        date->setCurrentIndex(3);
        sendKey(weight, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE((QStringList{sets->text(), reps->text(), weight->text()}),
                 (QStringList{"3", "8", "80"}));
        QCOMPARE(date->currentIndex(), 0);
        // After Ctrl+D, the boxes are complete enough for Save to be enabled.
        QVERIFY(panel.saveButton()->isEnabled());

        // Switched off in the preferences: gone, and the keys do nothing.
        Settings().ShowLastSessions = QStringLiteral("N");
        Settings().ShowSuggestion = QStringLiteral("N");
        Settings().ShowPlates = QStringLiteral("N");
        // The panel reads the changed settings only when ApplySettings is called.
        panel.ApplySettings();
        QVERIFY(!sessions->isVisible());
        QVERIFY(!suggestion->isVisible());
        QVERIFY(!plates->isVisible());
        weight->setText(QStringLiteral("1"));
        sendKey(weight, Qt::Key_D, Qt::ControlModifier);
        sendKey(weight, Qt::Key_G, Qt::ControlModifier);
        // With the tools switched off, neither key changes the weight box.
        QCOMPARE(weight->text(), QStringLiteral("1"));
    }

    void panelUnitsAndCardio()
    {
        TestEnv env; // pounds and miles by default
        OpenTables tables(env);
        Tables().database().exec(QStringLiteral(
            "INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
            "[ExerciseNickName], [Time], [Distance]) VALUES "
            "('Bob', '2026-12-01', 'Run', 30, 3), ('Bob', '2026-12-03', 'Run', 28, 3)"));
        ExerciseLogPanel panel;
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Run"), QStringLiteral("Cardio"),
                           QStringLiteral("general"));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The default environment shows pounds and miles in the captions as well as in the session
        // lines.
        QCOMPARE(Child<QLabel>(&panel, "lblWeight")->text(), QStringLiteral("Weight (lb)"));
        QCOMPARE(Child<QLabel>(&panel, "lblDistance")->text(), QStringLiteral("Distance (mi)"));
        // −2 min compares the 28 minutes of Dec 3 with the 30 of Dec 1.
        QCOMPARE(Child<QLabel>(&panel, "lblLastSessions")->text(),
                 QStringLiteral("Last sessions:\nThu, Dec 3 2026 · 28 min, 3 mi · −2 min\n"
                                "Tue, Dec 1 2026 · 30 min, 3 mi"));
        // No suggestion and no plates for cardio.
        QCOMPARE(Child<QLabel>(&panel, "lblSuggestion")->text(), QString());
        QVERIFY(!Child<QPushButton>(&panel, "cmdSuggestion")->isEnabled());
        QCOMPARE(Child<QLabel>(&panel, "lblPlates")->text(), QString());
        QVERIFY(!panel.suggestion());
    }

    void restTimer()
    {
        TestEnv env;
        // A small file under the name chime.wav in the environment's folder; the recording sound
        // stands in for playback and notes which file would be played.
        QFile chime(QDir(env.dir()).filePath(QStringLiteral("chime.wav")));
        QVERIFY(chime.open(QIODevice::WriteOnly));
        chime.write("RIFF");
        chime.close();
        ScopedRecordingSound sound;
        OpenTables tables(env);
        addTestPress();

        StatusBarPanels status;
        RestTimer* timer = status.restTimer();
        QVERIFY(timer);
        ExerciseLogPanel panel;
        panel.attachRestTimer(timer);
        panel.SetUpDate();
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Test press"), QStringLiteral("Push"),
                           QStringLiteral("chest"));
        panel.show();
        // The panel must be the active window for the key clicks and focus checks below.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        auto* sets = Child<QLineEdit>(panel, "txtSets");
        auto* reps = Child<QLineEdit>(panel, "txtReps");
        QVERIFY(sets && reps);
        sets->setText(QStringLiteral("3"));
        reps->setText(QStringLiteral("8"));
        sets->setFocus();

        // Enter saves and starts the default rest; the focus stays in the box.
        sendKey(sets, Qt::Key_Return);
        QVERIFY(timer->isRunning());
        // The default rest is 90 seconds, shown as minutes:seconds.
        QCOMPARE(timer->remaining(), 90);
        QCOMPARE(timer->text(), QStringLiteral("Rest 1:30"));
        QCOMPARE(QApplication::focusWidget(), sets);
        timer->tick();
        QCOMPARE(timer->text(), QStringLiteral("Rest 1:29"));

        // +30 s is remembered for the exercise and added to the count.
        sendKey(sets, Qt::Key_Equal, Qt::ControlModifier);
        // Ctrl+= adds 30: 89 + 30 = 119 on the count, while the exercise's remembered time becomes
        // 90 + 30 = 120.
        QCOMPARE(timer->remaining(), 119);
        QCOMPARE(RestTimesFrom(Settings().RestTimes).value(QStringLiteral("Test press")), 120);

        // A second Save starts again, from the remembered value.
        sets->setText(QStringLiteral("4"));
        sendKey(sets, Qt::Key_Return);
        QCOMPARE(timer->remaining(), 120);

        // At zero: the chime, and "Rest over" until the next key.
        timer->adjust(-119);
        timer->tick();
        QVERIFY(!timer->isRunning());
        QCOMPARE(timer->text(), QStringLiteral("Rest over"));
        QCOMPARE(sound->played.size(), 1);
        QVERIFY(sound->played.first().endsWith(QStringLiteral("chime.wav")));
        // The first key after "Rest over" clears and hides the timer but is still typed, so "4"
        // becomes "45".
        sendKey(sets, Qt::Key_5);
        QVERIFY(!timer->isOver());
        QVERIFY(!timer->isVisible());
        QCOMPARE(sets->text(), QStringLiteral("45")); // the key still typed

        // The status bar's buttons do as the keys do; a click on the count stops it.
        sets->setText(QStringLiteral("6"));
        sendKey(sets, Qt::Key_Return);
        auto* less = Child<QToolButton>(&status, "cmdRestLess");
        auto* count = Child<QLabel>(&status, "lblRest");
        QVERIFY(less && count);
        // The button takes no focus, so a click leaves the focus in the panel's box.
        QCOMPARE(less->focusPolicy(), Qt::NoFocus);
        less->click();
        // −30 from 120 gives 90 on the count and 90 as the remembered time.
        QCOMPARE(timer->remaining(), 90);
        QCOMPARE(RestTimesFrom(Settings().RestTimes).value(QStringLiteral("Test press")), 90);
        // A click on the count stops the timer.
        QTest::mouseClick(count, Qt::LeftButton);
        QVERIFY(!timer->isRunning());

        // Esc in the panel stops a running count.
        sets->setText(QStringLiteral("3"));
        sendKey(sets, Qt::Key_Return);
        QVERIFY(timer->isRunning());
        sendKey(sets, Qt::Key_Escape);
        QVERIFY(!timer->isRunning());
        QVERIFY(!timer->isVisible());

        // Switched off: a Save starts nothing.
        Settings().RestTimer = QStringLiteral("N");
        panel.ApplySettings();
        sets->setText(QStringLiteral("5"));
        // With the timer switched off in the settings, a Save starts no count.
        sendKey(sets, Qt::Key_Return);
        QVERIFY(!timer->isRunning());
    }

    // The Training tab: a refusal saves nothing; an Apply reaches the log panel
    // at once; the weights follow the unit of the International tab.
    void trainingTabInPreferences()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        frmOptions window(main);
        // Links the preferences window to the main window, so that Apply reaches the log panel at
        // once.
        ConnectToMain(*main, window);
        auto* plates = Child<QLineEdit>(&window, "txtPlates");
        auto* bar = Child<QLineEdit>(&window, "txtBarWeight");
        auto* showPlates = Child<QCheckBox>(&window, "chkPlates");
        auto* apply = Child<QPushButton>(&window, "cmdApplyTraining");
        QVERIFY(plates && bar && showPlates && apply);
        // A new environment weighs in pounds, so the bar and the plates show the pound defaults.
        QCOMPARE(bar->text(), QStringLiteral("45")); // pounds until the user chooses
        QCOMPARE(plates->text(), QStringLiteral("45, 35, 25, 10, 5, 2.5"));

        plates->setText(QStringLiteral("45, many"));
        showPlates->setChecked(false);
        // The bad plate list is refused with a prompt, and the unchecked box is not saved either:
        // ShowPlates stays Y.
        apply->click();
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("Type the plates as numbers greater than 0, with commas between "
                                "them."));
        QCOMPARE(Settings().ShowPlates, QStringLiteral("Y"));

        plates->setText(QStringLiteral("45, 25, 10"));
        apply->click();
        QCOMPARE(Settings().ShowPlates, QStringLiteral("N"));
        QCOMPARE(Settings().Plates, QStringLiteral("45, 25, 10"));
        auto* panelPlates = Child<QLabel>(main, "lblPlates");
        QVERIFY(panelPlates);
        // The valid Apply hides the panel's plates label at once.
        QVERIFY(panelPlates->isHidden());

        // Kilograms: the unit's own bar, and the captions name the unit.
        Child<QRadioButton>(&window, "optInternationalWeight")->setChecked(true);
        // Applying kilograms on the measurements side changes the bar to the kilogram default, 20,
        // and the weight caption to kg.
        Child<QPushButton>(&window, "cmdApplyMeasurements")->click();
        QCOMPARE(bar->text(), QStringLiteral("20"));
        QCOMPARE(Child<QLabel>(main, "lblWeight")->text(), QStringLiteral("Weight (kg)"));
    }

    void plateCalculator()
    {
        TestEnv env;
        Settings().USWeights = QStringLiteral("N");
        frmPlateCalculator window;
        auto* weight = Child<QLineEdit>(&window, "txtWeight");
        auto* plates = Child<QLabel>(&window, "lblPlates");
        QVERIFY(weight && plates);
        QTest::keyClicks(weight, QStringLiteral("95"));
        QCOMPARE(plates->text(), QStringLiteral("20 kg bar + per side: 25, 10, 2.5"));
        // Backspace leaves 9, which is below the 20 kg bar.
        QTest::keyClick(weight, Qt::Key_Backspace);
        QCOMPARE(plates->text(), QStringLiteral("9 kg is less than the 20 kg bar"));
    }
};

QTEST_MAIN(tst_Toolbox)
#include "tst_toolbox.moc"
