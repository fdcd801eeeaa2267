// The exercise log panel: the numeric rule, the date list, the spin
// rules, the Save validation as a pure function, and the panel itself over a
// test database.
#include "app/Clock.h"
#include "app/Settings.h"
#include "app/StatusBar.h"
#include "data/DbError.h"
#include "data/Numeric.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/LogEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QtTest>

// Registers LogField so that it can be a data column with addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(LogField)

namespace {

// The expected refusal texts. kAreNot and kNot differ only by "are": in the spin rules, only
// Repetitions uses kNot.
const QString kBoth = QStringLiteral("You must enter both sets and repetitions.");
const QString kTimeOrDistance = QStringLiteral("You need to enter either time or distance");
const QString kTooLong = QStringLiteral(
    "The description is too long.\n\nThe Description box takes at most 254 characters.");
const QString kAreNot = QStringLiteral("Negative values are not allowed");
const QString kNot = QStringLiteral("Negative values not allowed");

// The refusal of a box that holds no number names the box.
QString numberRequired(const QString& box)
{
    // numberRequired("Sets") gives "A number is required\n\nType a number in the Sets box."
    return QStringLiteral("A number is required\n\nType a number in the ") + box +
           QStringLiteral(" box.");
}

// A number outside the 16-bit range: the engine's error 6, then the box and its
// limit.
QString overflowText(const QString& box, const QString& limit = QStringLiteral("up to 32767"))
{
    // For example, overflowText("Weight", "down to -32768") ends with "The Weight box takes a
    // whole number down to -32768."
    return QStringLiteral("There was an error in saving the information. The error is 6\n\nThe ") +
           box + QStringLiteral(" box takes a whole number ") + limit + u'.';
}

// Opens the shared cursors over the test database for one test.
class OpenTables
{
public:
    // Declared after the test's TestEnv, this object is destroyed first, so the tables close
    // before the environment goes away.
    OpenTables(const TestEnv& env, bool locationFeature)
    {
        Tables().open(env.dbPath(), locationFeature, Database::Mode::ReadWrite);
    }
    ~OpenTables() { Tables().close(); }
};

// A null trainee is bound as a null QVariant so that the row stores Null rather than an empty
// name; dates are passed as text such as "2026-12-05".
void addLogRow(const QString& trainee, const QString& date, const QString& exercise,
               const QVariant& sets, const QVariant& reps, const QVariant& weight,
               const QVariant& description)
{
    // The seven values are bound in the order of the column list.
    Tables().database().exec(
        QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], [ExerciseNickName], "
                       "[Sets], [Reps], [Weight], [Description]) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {trainee.isNull() ? QVariant() : QVariant(trainee), date, exercise, sets, reps, weight,
         description});
}

// Clicks Save as a user does, with the panel on screen. A save that goes
// through disables Save until the next change; a refused one leaves it enabled.
void clickSave(ExerciseLogPanel& panel)
{
    // A mouse click needs the panel on screen, so a hidden panel is shown and the helper waits
    // until it is exposed before clicking.
    if (!panel.isVisible()) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    // A click on a disabled Save would do nothing and could be mistaken for a refusal, so Save
    // must be enabled first.
    QVERIFY(panel.saveButton()->isEnabled());
    QTest::mouseClick(panel.saveButton(), Qt::LeftButton);
}

bool saved(ExerciseLogPanel& panel)
{
    clickSave(panel);
    // A failed QVERIFY in clickSave does not stop the caller, so currentTestFailed() is checked as
    // well; Save going off means the save went through.
    return !QTest::currentTestFailed() && !panel.saveButton()->isEnabled();
}

qint64 logRowCount()
{
    // Counts rows straight from the table, independently of the panel's cursor.
    QSqlQuery q = Tables().database().select(QStringLiteral("SELECT count(*) FROM [setsAndReps]"));
    q.next();
    return q.value(0).toLongLong();
}

// The last setsAndReps row as stored (raw SQLite values).
QSqlRecord lastLogRow()
{
    // The largest rowid is the most recently inserted row; an empty table gives an empty record.
    QSqlQuery q = Tables().database().select(
        QStringLiteral("SELECT * FROM [setsAndReps] ORDER BY rowid DESC LIMIT 1"));
    if (!q.next())
        return {};
    return q.record();
}

template <typename T> T* child(QWidget& parent, const char* name)
{
    // findChild searches all descendants; a missing name gives null along with a warning that
    // names it.
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// Enabled as far as the panel goes (the panel itself may be disabled).
bool enabled(QWidget& panel, const char* name)
{
    QWidget* w = child<QWidget>(panel, name);
    // isEnabledTo(&panel) ignores whether the panel itself is enabled, so a control can be checked
    // before the panel is switched on.
    return w && w->isEnabledTo(&panel);
}

// A valid strength entry for a chest exercise: the caller gives sets, reps and weight, and the
// rest is fixed (time and distance 0, duration 60, no location or course, feature on). Tests start
// from it and change single fields.
LogSaveInput strength(const QString& sets, const QString& reps, const QString& weight)
{
    LogSaveInput in;
    in.trainee = QStringLiteral("Bob");
    in.dateEntry = QStringLiteral("Friday, Dec 11 2026");
    in.exercise = QStringLiteral("Bench press");
    in.muscleGroup = QStringLiteral("chest");
    in.locationFeature = true;
    in.sets = sets;
    in.reps = reps;
    in.weight = weight;
    in.time = QStringLiteral("0");
    in.distance = QStringLiteral("0");
    in.duration = QStringLiteral("60");
    in.location = QStringLiteral("(none)");
    in.course = QStringLiteral("(none)");
    return in;
}

QStringList fieldNames(const LogSaveResult& r)
{
    QStringList names;
    // Only the column names are kept, in order, so a test can check which columns a save writes
    // and in what order.
    for (const auto& f : r.fields)
        names << f.first;
    return names;
}

} // namespace

class tst_LogPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test: it undoes the fixed date, resets the default locale to C and
    // unregisters the status bar, so a German locale or a set date does not carry over.
    void cleanup()
    {
        Clock::setToday(QDate());
        QLocale::setDefault(QLocale::c());
        RegisterStatusBar(nullptr);
    }

    // --- Numeric ---------------------------------------------------------------------

    void numeric_data()
    {
        // A number may have blanks around it, a sign, and a point at either end; exponents, units,
        // thousands separators, hex, a second point or an inner blank make the text non-numeric.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "3" << true << 3.0;
        QTest::newRow("blanks and sign") << "  -7 " << true << -7.0;
        QTest::newRow("plus") << "+2.5" << true << 2.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "4." << true << 4.0;
        QTest::newRow("leading blank form") << " 6" << true << 6.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("exponent") << "1e3" << false << 0.0;
        QTest::newRow("unit") << "3 kg" << false << 0.0;
        QTest::newRow("thousands") << "1,000" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
    }

    void numeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        // d starts at -99 to show that a failed parse leaves the output untouched.
        double d = -99;
        QCOMPARE(ParseNumeric(text, &d), numeric);
        QCOMPARE(IsNumeric(text), numeric);
        if (numeric)
            QCOMPARE(d, value);
        else
            QCOMPARE(d, -99.0);
    }

    void numericTakesTheLocaleSeparator()
    {
        // Under a German locale the comma works as the decimal separator and a point is still
        // accepted; LeadingNumber reads "1,5 km" as 1.5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        double d = 0;
        QVERIFY(ParseNumeric(QStringLiteral("2,5"), &d));
        QCOMPARE(d, 2.5);
        QVERIFY(ParseNumeric(QStringLiteral("2.5"), &d));
        QCOMPARE(LeadingNumber(QStringLiteral("1,5 km")), 1.5);
    }

    void leadingNumber_data()
    {
        // LeadingNumber reads the number at the start of the text and stops where it cannot go on:
        // "1.2.3" gives 1.2, "12 kg" gives 12. Text with no leading number, such as "x5", empty or
        // a lone sign, gives 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << "5" << 5.0;
        QTest::newRow("leading blank") << " 6" << 6.0;
        QTest::newRow("unit") << "12 kg" << 12.0;
        QTest::newRow("negative fraction") << " -1.5x" << -1.5;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("letters first") << "x5" << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void numberText_data()
    {
        // NumberText puts a blank before values of zero or more and "-" before negatives. -0
        // prints as " 0", and 1.1 - 1, which is 0.10000000000000009 as a double, prints as " 0.1".
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("6") << 6.0 << " 6";
        QTest::newRow("-1") << -1.0 << "-1";
        QTest::newRow("1.5") << 1.5 << " 1.5";
        QTest::newRow("0") << 0.0 << " 0";
        QTest::newRow("-0") << -0.0 << " 0";
        QTest::newRow("-0.5") << -0.5 << "-0.5";
        QTest::newRow("1.1 - 1") << (1.1 - 1.0) << " 0.1";
        QTest::newRow("large") << 123456.0 << " 123456";
    }

    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    // --- Dates -------------------------------------------------------------------------

    void dateEntries()
    {
        // Today first, then one entry per earlier day, 31 in all, so the last is 30 days back. The
        // day has no leading zero: "Sunday, Dec 6 2026".
        const QStringList entries = LogDateEntries(QDate(2026, 12, 11));
        QCOMPARE(entries.size(), 31);
        QCOMPARE(entries.first(), QStringLiteral("Friday, Dec 11 2026"));
        QCOMPARE(entries.at(1), QStringLiteral("Thursday, Dec 10 2026"));
        QCOMPARE(entries.at(5), QStringLiteral("Sunday, Dec 6 2026"));
        QCOMPARE(entries.last(), QStringLiteral("Wednesday, Nov 11 2026"));
    }

    void dateEntriesAreEnglishInAnyLocale()
    {
        // Day and month names stay English under a German locale. Starting from Jan 2 2027, entry
        // 2 is Dec 31 2026, which checks the year boundary and the reading back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QStringList entries = LogDateEntries(QDate(2027, 1, 2));
        QCOMPARE(entries.first(), QStringLiteral("Saturday, Jan 2 2027"));
        QCOMPARE(entries.at(2), QStringLiteral("Thursday, Dec 31 2026"));
        QCOMPARE(LogDateFromEntry(entries.at(2)), QDate(2026, 12, 31));
    }

    void dateFromEntry_data()
    {
        // Text that does not split into the expected parts, a month name that is not one, or an
        // empty entry all give a null QDate.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDate>("date");
        QTest::newRow("example") << "Friday, Dec 11 2026" << QDate(2026, 12, 11);
        QTest::newRow("one-digit day") << "Monday, Jan 5 2026" << QDate(2026, 1, 5);
        QTest::newRow("leap day") << "Thursday, Feb 29 2024" << QDate(2024, 2, 29);
        QTest::newRow("no blank") << "Dec11" << QDate();
        QTest::newRow("not a date") << "Friday, Smarch 11 2026" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void dateFromEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QDate, date);
        QCOMPARE(LogDateFromEntry(entry), date);
    }

    void everyEntryReadsBack()
    {
        // From March 1 2026 the 31 entries run back through February, which has 28 days that year:
        // entry 1 is Feb 28, entry 29 is Jan 31 and entry 30 is Jan 30.
        const QDate today(2026, 3, 1);
        const QStringList entries = LogDateEntries(today);
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(LogDateFromEntry(entries.at(i)), today.addDays(-i));
    }

    void mostRecentText()
    {
        QCOMPARE(MostRecentLogText(QStringLiteral("Curl"), QDate(2026, 12, 11)),
                 QStringLiteral("Last log for Curl...Friday, Dec 11 2026"));
        QCOMPARE(NoSetsLoggedText(), QStringLiteral("No sets logged for this exercise."));
    }

    // --- Spin rules ------------------------------------------------------------------

    void spinUp_data()
    {
        // SpinUp adds 1 to the leading number and formats the result with NumberText: empty or
        // letters count as 0 and give " 1", "-0.5" gives " 0.5", and "2.5kg" gives " 3.5".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("5") << "5"
                           << " 6";
        QTest::newRow("blank form") << " 6"
                                    << " 7";
        QTest::newRow("empty") << ""
                               << " 1";
        QTest::newRow("letters") << "abc"
                                 << " 1";
        QTest::newRow("-1") << "-1"
                            << " 0";
        QTest::newRow("-0.5") << "-0.5"
                              << " 0.5";
        QTest::newRow("unit") << "2.5kg"
                              << " 3.5";
    }

    void spinUp()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(SpinUp(text), result);
    }

    void spinDown_data()
    {
        // SpinDown refuses when the value reads as 0, including letters and empty text, and then
        // leaves the text unchanged. Other values go down by 1 even below zero: "0.5" gives "-0.5"
        // and "-2" gives "-3". Only Sets at 0 also asks for reps and weight to be reset, and only
        // Reps uses the wording without "are".
        QTest::addColumn<QString>("text");
        QTest::addColumn<LogField>("field");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("resetRepsAndWeight");
        QTest::newRow("sets at 0") << "0" << LogField::Sets << true << kAreNot << "0" << true;
        QTest::newRow("reps at 0") << "0" << LogField::Reps << true << kNot << "0" << false;
        QTest::newRow("weight at 0")
            << " 0" << LogField::Weight << true << kAreNot << " 0" << false;
        QTest::newRow("time letters")
            << "abc" << LogField::Time << true << kAreNot << "abc" << false;
        QTest::newRow("distance empty")
            << "" << LogField::Distance << true << kAreNot << "" << false;
        QTest::newRow("duration at 0")
            << "0" << LogField::Duration << true << kAreNot << "0" << false;
        QTest::newRow("reps 5") << "5" << LogField::Reps << false << ""
                                << " 4" << false;
        QTest::newRow("sets 1") << "1" << LogField::Sets << false << ""
                                << " 0" << false;
        QTest::newRow("below zero") << "0.5" << LogField::Weight << false << ""
                                    << "-0.5" << false;
        QTest::newRow("negative") << "-2" << LogField::Time << false << ""
                                  << "-3" << false;
    }

    void spinDown()
    {
        QFETCH(QString, text);
        QFETCH(LogField, field);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        QFETCH(QString, result);
        QFETCH(bool, resetRepsAndWeight);
        const SpinDownResult r = SpinDown(text, field);
        QCOMPARE(r.refused, refused);
        QCOMPARE(r.message, message);
        QCOMPARE(r.newText, result);
        QCOMPARE(r.resetRepsAndWeight, resetRepsAndWeight);
    }

    // --- Save validation ---------------------------------------------------------------

    void validation_data()
    {
        // A refusal gives its message, the field to focus and an error number, which is 6 only for
        // the overflow rows and 0 otherwise.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("reps");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<int>("descriptionLength");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("feature");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<LogField>("focus");
        QTest::addColumn<int>("errorNumber");

        const QString chest = QStringLiteral("chest");
        const QString general = QStringLiteral("general");
        const LogField none = LogField::None;
        // clang-format off
        QTest::newRow("strength 3/10/0 saved")
            << chest << "3" << "10" << "0" << "0" << "0" << 0 << "60" << true << true << "" << none << 0;
        // Time and distance hold "x" but are not checked for chest, so only the fields of the
        // group's kind are validated.
        QTest::newRow("typed forms saved")
            << chest << " 3 " << "+10" << "2.5" << "x" << "x" << 0 << " 45" << true << true << "" << none << 0;
        QTest::newRow("sets 0 refused")
            << chest << "0" << "10" << "20" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Sets << 0;
        QTest::newRow("all 0 refused on sets")
            << chest << "0" << "0" << "0" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Sets << 0;
        // With sets 3 and reps 0 the focus goes to Repetitions; with sets 0, or with weight but no
        // reps, it goes to Sets.
        QTest::newRow("sets 3 reps 0 weight 0 refused on reps")
            << chest << "3" << "0" << "0" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Reps << 0;
        QTest::newRow("weight without reps refused on sets")
            << chest << "3" << "0" << "5" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Sets << 0;
        QTest::newRow("negative sets refused")
            << chest << "-1" << "10" << "0" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Sets << 0;
        // Sets are rounded before the rule is applied, so 0.4 counts as 0 and is refused.
        QTest::newRow("sets 0.4 rounds to 0")
            << chest << "0.4" << "10" << "0" << "0" << "0" << 0 << "60" << true << false << kBoth << LogField::Sets << 0;
        QTest::newRow("empty sets")
            << chest << "" << "10" << "0" << "0" << "0" << 0 << "60" << true << false << numberRequired("Sets") << LogField::Sets << 0;
        QTest::newRow("letters in reps")
            << chest << "3" << "ten" << "0" << "0" << "0" << 0 << "60" << true << false << numberRequired("Repetitions") << LogField::Reps << 0;
        QTest::newRow("exponent in weight")
            << chest << "3" << "10" << "1e3" << "0" << "0" << 0 << "60" << true << false << numberRequired("Weight") << LogField::Weight << 0;
        QTest::newRow("sets checked before reps")
            << chest << "x" << "x" << "x" << "0" << "0" << 0 << "60" << true << false << numberRequired("Sets") << LogField::Sets << 0;
        // 40000 is above 32767, so it fails as an engine error with number 6 and not as a rule
        // refusal.
        QTest::newRow("sets overflow")
            << chest << "40000" << "10" << "0" << "0" << "0" << 0 << "60" << true << false << overflowText("Sets") << LogField::Sets << 6;
        QTest::newRow("weight overflow below")
            << chest << "3" << "10" << "-32769" << "0" << "0" << 0 << "60" << true << false << overflowText("Weight", "down to -32768") << LogField::Weight << 6;
        // The overflow in Repetitions is reported even though sets of 0 would break the
        // both-values rule, so range checks come before that rule.
        QTest::newRow("reps overflow before the rules")
            << chest << "0" << "99999999999" << "0" << "0" << "0" << 0 << "60" << true << false << overflowText("Repetitions") << LogField::Reps << 6;
        // Rounding is half away from zero: 32767.4 becomes 32767 and fits, while 32767.5 becomes
        // 32768 and overflows.
        QTest::newRow("weight 32767.4 fits")
            << chest << "3" << "10" << "32767.4" << "0" << "0" << 0 << "60" << true << true << "" << none << 0;
        QTest::newRow("weight 32767.5 overflows")
            << chest << "3" << "10" << "32767.5" << "0" << "0" << 0 << "60" << true << false << overflowText("Weight") << LogField::Weight << 6;
        // For general, sets, reps and weight are ignored even as "x"; time and distance must not
        // both be 0, and the focus goes to Time.
        QTest::newRow("general time 0 distance 0 refused")
            << general << "x" << "x" << "x" << "0" << "0" << 0 << "60" << true << false << kTimeOrDistance << LogField::Time << 0;
        // 0.4 and -0.4 both round to 0, so this counts as no time and no distance.
        QTest::newRow("general rounds to 0 refused")
            << general << "0" << "0" << "0" << "0.4" << "-0.4" << 0 << "60" << true << false << kTimeOrDistance << LogField::Time << 0;
        QTest::newRow("general time 0 distance 2 saved")
            << general << "x" << "x" << "x" << "0" << "2" << 0 << "60" << true << true << "" << none << 0;
        // The group name is compared without regard to case, so "General" is treated as cardio.
        QTest::newRow("General in capitals is cardio")
            << "General" << "0" << "0" << "0" << "30" << "0" << 0 << "60" << true << true << "" << none << 0;
        QTest::newRow("empty time")
            << general << "3" << "10" << "0" << "" << "2" << 0 << "60" << true << false << numberRequired("Time") << LogField::Time << 0;
        QTest::newRow("letters in distance")
            << general << "3" << "10" << "0" << "5" << "far" << 0 << "60" << true << false << numberRequired("Distance") << LogField::Distance << 0;
        // Time and distance have no 16-bit limit: 100000 minutes is accepted.
        QTest::newRow("large time is no overflow")
            << general << "" << "" << "" << "100000" << "0" << 0 << "60" << true << true << "" << none << 0;
        QTest::newRow("description 254 saved")
            << chest << "3" << "10" << "0" << "0" << "0" << 254 << "60" << true << true << "" << none << 0;
        QTest::newRow("description 255 refused")
            << chest << "3" << "10" << "0" << "0" << "0" << 255 << "60" << true << false << kTooLong << LogField::Description << 0;
        // The order of checks is number boxes, then description length, then duration; each row
        // here breaks two rules and expects the earlier one.
        QTest::newRow("numbers checked before the description")
            << chest << "" << "10" << "0" << "0" << "0" << 255 << "60" << true << false << numberRequired("Sets") << LogField::Sets << 0;
        QTest::newRow("description checked before duration")
            << chest << "3" << "10" << "0" << "0" << "0" << 255 << "x" << true << false << kTooLong << LogField::Description << 0;
        QTest::newRow("duration not numeric")
            << chest << "3" << "10" << "0" << "0" << "0" << 0 << "" << true << false << numberRequired("Duration") << LogField::Duration << 0;
        QTest::newRow("duration overflow")
            << chest << "3" << "10" << "0" << "0" << "0" << 0 << "40000" << true << false << overflowText("Duration") << LogField::Duration << 6;
        // With the feature off the duration is not read, so "x" passes.
        QTest::newRow("duration unchecked without the feature")
            << chest << "3" << "10" << "0" << "0" << "0" << 0 << "x" << false << true << "" << none << 0;
        // clang-format on
    }

    void validation()
    {
        QFETCH(QString, group);
        QFETCH(QString, sets);
        QFETCH(QString, reps);
        QFETCH(QString, weight);
        QFETCH(QString, time);
        QFETCH(QString, distance);
        QFETCH(int, descriptionLength);
        QFETCH(QString, duration);
        QFETCH(bool, feature);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(LogField, focus);
        QFETCH(int, errorNumber);

        LogSaveInput in = strength(sets, reps, weight);
        in.muscleGroup = group;
        in.time = time;
        in.distance = distance;
        // The description is made of descriptionLength copies of 'd', which sets the length at
        // exactly 254 or 255 where a row needs it.
        in.description = QString(descriptionLength, u'd');
        in.duration = duration;
        in.locationFeature = feature;

        const LogSaveResult r = ValidateLogSave(in);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message, message);
        QCOMPARE(r.focus, focus);
        QCOMPARE(r.errorNumber, errorNumber);
        // Columns to write are present exactly when the save is accepted.
        QCOMPARE(r.fields.isEmpty(), !ok);
        if (ok)
            QCOMPARE(r.value(QStringLiteral("Description")).toString().size(), descriptionLength);
    }

    void strengthFieldsInOrder()
    {
        // " 3" with a leading blank is accepted. The course "track" is not written for strength,
        // and duration 45.5 is rounded to 46.
        LogSaveInput in = strength(QStringLiteral(" 3"), QStringLiteral("10"), QStringLiteral("0"));
        in.duration = QStringLiteral("45.5");
        in.location = QStringLiteral("club");
        in.course = QStringLiteral("track");
        in.description = QStringLiteral("felt good");
        const LogSaveResult r = ValidateLogSave(in);
        QVERIFY(r.ok);
        QCOMPARE(fieldNames(r),
                 QStringList({"LikesToBeCalled", "Date", "ExerciseNickName", "Sets", "Reps",
                              "Weight", "Description", "Duration", "Location"}));
        QCOMPARE(r.value("LikesToBeCalled").toString(), QStringLiteral("Bob"));
        QCOMPARE(r.value("Date").toDate(), QDate(2026, 12, 11));
        QCOMPARE(r.value("Date").typeId(), int(QMetaType::QDate)); // no time of day
        QCOMPARE(r.value("ExerciseNickName").toString(), QStringLiteral("Bench press"));
        QCOMPARE(r.value("Sets").toDouble(), 3.0);
        QCOMPARE(r.value("Reps").toDouble(), 10.0);
        QCOMPARE(r.value("Weight").toDouble(), 0.0);
        QCOMPARE(r.value("Description").toString(), QStringLiteral("felt good"));
        QCOMPARE(r.value("Duration").toInt(), 46); // rounded half away from zero
        QCOMPARE(r.value("Location").toString(), QStringLiteral("club"));
        QVERIFY(!r.writes("Course"));
        QVERIFY(!r.writes("Time"));
    }

    void cardioFieldsInOrder()
    {
        // Sets, reps and weight are "x" but ignored for general. The columns written become Time,
        // Distance and Course in place of Sets, Reps and Weight.
        LogSaveInput in = strength(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
        in.muscleGroup = QStringLiteral("general");
        in.time = QStringLiteral("0");
        in.distance = QStringLiteral("2");
        in.course = QStringLiteral("my own loop");
        const LogSaveResult r = ValidateLogSave(in);
        QVERIFY(r.ok);
        QCOMPARE(fieldNames(r),
                 QStringList({"LikesToBeCalled", "Date", "ExerciseNickName", "Time", "Distance",
                              "Course", "Description", "Duration", "Location"}));
        QCOMPARE(r.value("Time").toDouble(), 0.0);
        QCOMPARE(r.value("Distance").toDouble(), 2.0);
        QCOMPARE(r.value("Course").toString(), QStringLiteral("my own loop"));
        for (const char* field : {"Sets", "Reps", "Weight"})
            QVERIFY2(!r.writes(QString::fromLatin1(field)), field);
    }

    void withoutTheFeatureNoDurationLocationOrCourse()
    {
        // Without the feature neither group writes Duration, Location or Course, even though the
        // input still holds the defaults for them.
        for (const QString& group : {QStringLiteral("chest"), QStringLiteral("general")}) {
            LogSaveInput in =
                strength(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("0"));
            in.muscleGroup = group;
            in.time = QStringLiteral("20");
            in.locationFeature = false;
            const LogSaveResult r = ValidateLogSave(in);
            QVERIFY(r.ok);
            for (const char* field : {"Duration", "Location", "Course"})
                QVERIFY2(!r.writes(QString::fromLatin1(field)), field);
        }
    }

    void anInvalidDateIsAnEngineError()
    {
        LogSaveInput in = strength(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("0"));
        // An empty date entry cannot be read as a date, so the result carries the TypeConversion
        // number and its save-error text rather than a rule message.
        in.dateEntry = QString();
        const LogSaveResult r = ValidateLogSave(in);
        QVERIFY(!r.ok);
        QCOMPARE(r.errorNumber, int(DbErrorCode::TypeConversion));
        QCOMPARE(r.message, SaveErrorText(int(DbErrorCode::TypeConversion)));
    }

    // --- The panel ---------------------------------------------------------------------

    void controlsAtConstruction()
    {
        // The panel starts disabled. Placed inside a window it stays hidden when the window is
        // shown, until a trainee is chosen.
        TestEnv env;
        ExerciseLogPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("fraExerciseLog"));
        QCOMPARE(panel.title(), QStringLiteral("Update exercise log"));
        QVERIFY(!panel.isEnabled());
        // Hidden in its window until a trainee is chosen.
        {
            QWidget window;
            auto* inWindow = new ExerciseLogPanel(&window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(!inWindow->isVisible());
        }

        auto* save = child<QPushButton>(panel, "cmdApply");
        QVERIFY(save);
        QCOMPARE(save, panel.saveButton());
        // The caption of Save has a trailing blank, while its accessible name does not.
        QCOMPARE(save->text(), QStringLiteral("&Save "));
        QVERIFY(save->isDefault());
        QVERIFY(!save->isEnabledTo(&panel));

        auto* date = child<QComboBox>(panel, "cboDate");
        // The date list cannot be typed into; location and course can, and their typing part
        // shares the list's accessible name.
        QVERIFY(date && !date->isEditable());
        QCOMPARE(save->accessibleName(), QStringLiteral("Save"));
        for (const char* name : {"cboWorkoutLocation", "cboCourse"}) {
            auto* list = child<QComboBox>(panel, name);
            QVERIFY(list && list->isEditable());
            // The typing part is named as its list.
            QCOMPARE(list->lineEdit()->accessibleName(), list->accessibleName());
            QVERIFY(!list->accessibleName().isEmpty());
        }
        // Each number box is listed with its spin button, its label and the label's caption; every
        // box starts at "0" except Duration, which starts at "60".
        const struct
        {
            const char* box;
            const char* spinner;
            const char* label;
            const char* caption;
            const char* initial;
        } numbers[] = {{"txtSets", "SpinButton1", "lblSets", "Sets", "0"},
                       {"txtReps", "SpinButton2", "lblReps", "Repetitions", "0"},
                       {"txtWeight", "SpinButton3", "lblWeight", "Weight (lb)", "0"},
                       {"txtTime", "SpinButton4", "lblTime", "Time (min.)", "0"},
                       {"txtDistance", "SpinButton5", "lblDistance", "Distance (mi)", "0"},
                       {"txtDuration", "SpinButton6", "lblDuration", "Duration (min.)", "60"}};
        for (const auto& n : numbers) {
            auto* box = child<QLineEdit>(panel, n.box);
            auto* label = child<QLabel>(panel, n.label);
            QVERIFY2(box && label && child<SpinButton>(panel, n.spinner), n.box);
            QCOMPARE(box->text(), QString::fromLatin1(n.initial));
            QCOMPARE(label->text(), QString::fromLatin1(n.caption));
            // Each label is the buddy of its box, so the label's access key moves the focus to
            // that box.
            QCOMPARE(label->buddy(), box);
            QVERIFY(!box->accessibleName().isEmpty());
        }
        auto* description = child<QPlainTextEdit>(panel, "txtDescription");
        QVERIFY(description);
        QCOMPARE(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(child<QLabel>(panel, "lblDescription")->buddy(), description);
        QCOMPARE(child<QLabel>(panel, "lblDate")->buddy(), date);
        QCOMPARE(child<QLabel>(panel, "lblWorkout1")->text(),
                 QStringLiteral("General workout information"));
        QVERIFY(child<QLabel>(panel, "lblWorkout1")->font().bold());
        QCOMPARE(child<QLabel>(panel, "lblWorkout2")->text(),
                 QStringLiteral("Specific workout details"));
        QVERIFY(child<QFrame>(panel, "fraExerciseLogBar"));
        auto* recent = child<QLabel>(panel, "lblMostRecentLog");
        QCOMPARE(recent->text(), QStringLiteral("No sets logged for this exercise."));
        QVERIFY(recent->wordWrap());
        QVERIFY(recent->styleSheet().contains(QStringLiteral("#FFFFC0")));
    }

    void setUpDateOffersThe31Days()
    {
        TestEnv env;
        // With the date fixed, entry 0 is Dec 11 2026 and entry 30 is Nov 11 2026.
        Clock::setToday(QDate(2026, 12, 11));
        ExerciseLogPanel panel;
        panel.SetUpDate();
        auto* date = child<QComboBox>(panel, "cboDate");
        QCOMPARE(date->count(), 31);
        QCOMPARE(date->currentIndex(), 0);
        QCOMPARE(date->currentText(), QStringLiteral("Friday, Dec 11 2026"));
        QCOMPARE(date->itemText(30), QStringLiteral("Wednesday, Nov 11 2026"));
    }

    void setUpLocationsSortsAndSelectsTheDefaults()
    {
        TestEnv env;
        OpenTables tables(env, true);
        // Only "Apple gym" and "Zed" are inserted here; "club" and "home" come from the test
        // database.
        Tables().database().exec(QStringLiteral("INSERT INTO [Locations] ([Location]) VALUES (?)"),
                                 {QStringLiteral("Apple gym")});
        Tables().database().exec(QStringLiteral("INSERT INTO [Locations] ([Location]) VALUES (?)"),
                                 {QStringLiteral("Zed")});
        Settings().DefaultLocation = QStringLiteral("club");
        Settings().DefaultCourse = QStringLiteral("Track"); // case counts: no match
        ExerciseLogPanel panel;
        panel.SetUpLocations(true);

        auto* location = child<QComboBox>(panel, "cboWorkoutLocation");
        QStringList items;
        for (int i = 0; i < location->count(); ++i)
            items << location->itemText(i);
        // "(none)" heads the list, and the rest sort with case ignored, so "Zed" comes after
        // "home". The default location "club" is selected.
        QCOMPARE(items, QStringList({"(none)", "Apple gym", "club", "home", "Zed"}));
        QCOMPARE(location->currentText(), QStringLiteral("club"));
        QVERIFY(enabled(panel, "cboWorkoutLocation"));

        auto* course = child<QComboBox>(panel, "cboCourse");
        QCOMPARE(course->itemText(0), QStringLiteral("(none)"));
        // "Track" does not match any course when case counts, so the selection stays at index 0,
        // "(none)".
        QCOMPARE(course->count(), 5);
        QCOMPARE(course->currentIndex(), 0);
        QVERIFY(enabled(panel, "txtDuration"));
        QVERIFY(enabled(panel, "SpinButton6"));
        QVERIFY(enabled(panel, "cboCourse"));
        QVERIFY(!panel.saveButton()->isEnabledTo(&panel)); // filling the lists changes no entry
    }

    void loadShowsTheLatestEntry()
    {
        TestEnv env;
        OpenTables tables(env, true);
        const QVariant null;
        addLogRow("Bob", "2026-12-05", "Bench press", 3, 10, 40, "first");
        // Added last but dated earlier: the last row in table order counts.
        addLogRow("Bob", "2026-12-01", "Bench press", 4, 8, 52.5, null);
        // Ann's row and Bob's Curl row are ignored because the trainee or the exercise differs.
        addLogRow("Ann", "2026-12-09", "Bench press", 9, 9, 9, "Ann's");
        addLogRow("Bob", "2026-12-10", "Curl", 7, 7, 7, "curl");

        ExerciseLogPanel panel;
        StatusBarPanels status;
        RegisterStatusBar(&status);
        panel.setTrainee(QStringLiteral("Bob"));
        auto* description = child<QPlainTextEdit>(panel, "txtDescription");
        // The text typed before the load must be cleared by it; the loaded entry had a Null
        // description, so the placeholder is empty too.
        description->setPlainText(QStringLiteral("keep me"));
        panel.LoadExercise(QStringLiteral("Bench press"), QStringLiteral("Chest day"),
                           QStringLiteral("Chest"));

        QCOMPARE(child<QLabel>(panel, "lblMostRecentLog")->text(),
                 QStringLiteral("Last log for Bench press...Tuesday, Dec 1 2026"));
        QCOMPARE(child<QLineEdit>(panel, "txtSets")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLineEdit>(panel, "txtReps")->text(), QStringLiteral("8"));
        QCOMPARE(child<QLineEdit>(panel, "txtWeight")->text(), QStringLiteral("52.5"));
        QCOMPARE(child<QLineEdit>(panel, "txtTime")->text(), QStringLiteral("0"));
        // The box starts empty; the entry had no note, so none is shown.
        QCOMPARE(description->toPlainText(), QString());
        QCOMPARE(description->placeholderText(), QString());
        QCOMPARE(child<QLabel>(panel, "lblWorkout2")->text(),
                 QStringLiteral("Specific workout details for...Bench press"));
        QCOMPARE(panel.title(), QStringLiteral("Update exercise log for Chest day"));
        QVERIFY(panel.isEnabled());
        // Save comes on because the load changed the boxes, and the status hint asks for values.
        QVERIFY(panel.saveButton()->isEnabledTo(&panel)); // the load changed boxes
        QCOMPARE(status.panelText(StatusBarPanels::Hint),
                 QStringLiteral("Enter values, then press Save."));
        // Strength: sets, repetitions and weight; no time, distance or course.
        for (const char* name : {"txtSets", "txtReps", "txtWeight", "SpinButton1", "lblSets"})
            QVERIFY2(enabled(panel, name), name);
        for (const char* name : {"txtTime", "txtDistance", "cboCourse", "SpinButton4", "lblCourse"})
            QVERIFY2(!enabled(panel, name), name);
        QCOMPARE(panel.exercise(), QStringLiteral("Bench press"));
        QCOMPARE(panel.muscleGroup(), QStringLiteral("Chest"));
    }

    // Loading an exercise leaves nothing of the one loaded before it: a field
    // its last entry left empty is 0, its last note is only shown (greyed),
    // and the course is its own last course or else the default course.
    void loadingLeavesNothingOfTheExerciseBefore()
    {
        // Adds the two courses so that "Park loop" can be selected. Run's last entry has a
        // distance, a note and a course, while Row's has no distance, a Null note and no course.
        TestEnv env;
        OpenTables tables(env, true);
        Database& db = Tables().database();
        for (const char* course : {"Park loop", "Track"})
            db.exec(QStringLiteral("INSERT INTO Courses (Course) VALUES (?)"), {course});
        db.exec(QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
                               "[ExerciseNickName], [Time], [Distance], [Description], [Course]) "
                               "VALUES ('Bob', '2026-12-01', 'Run', 30, 5, 'windy', 'Park loop')"));
        db.exec(QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
                               "[ExerciseNickName], [Time], [Description]) "
                               "VALUES ('Bob', '2026-12-02', 'Row', 20, NULL)"));
        ExerciseLogPanel panel;
        panel.SetUpLocations(true);
        panel.setTrainee(QStringLiteral("Bob"));
        auto* description = child<QPlainTextEdit>(panel, "txtDescription");
        auto* course = child<QComboBox>(panel, "cboCourse");
        auto* distance = child<QLineEdit>(panel, "txtDistance");
        QVERIFY(description && course && distance);

        // The group "GENERAL" in capitals is cardio. The last note "windy" is only a placeholder;
        // the text itself stays empty.
        panel.LoadExercise(QStringLiteral("Run"), QStringLiteral("Cardio"),
                           QStringLiteral("GENERAL"));
        QCOMPARE(description->toPlainText(), QString());
        QCOMPARE(description->placeholderText(), QStringLiteral("windy"));
        QCOMPARE(course->currentText(), QStringLiteral("Park loop"));
        QCOMPARE(distance->text(), QStringLiteral("5"));

        // Loading Row clears what Run left: no placeholder, the course is back at "(none)", and
        // the missing distance shows as 0.
        panel.LoadExercise(QStringLiteral("Row"), QStringLiteral("Cardio"),
                           QStringLiteral("GENERAL"));
        QCOMPARE(description->placeholderText(), QString());
        QCOMPARE(course->currentText(), QStringLiteral("(none)"));
        QCOMPARE(distance->text(), QStringLiteral("0"));
    }

    void loadWithoutEntriesAndCardio()
    {
        TestEnv env;
        OpenTables tables(env, true);
        // A row without a trainee: the empty name must not match it.
        addLogRow(QString(), "2026-12-05", "Treadmill", 3, 10, 40, "nobody's");
        ExerciseLogPanel panel;
        panel.SetUpLocations(true);
        panel.setTrainee(QString());
        // The values typed before the load must be replaced: sets back to "0" and the description
        // cleared.
        child<QLineEdit>(panel, "txtSets")->setText(QStringLiteral("5"));
        child<QPlainTextEdit>(panel, "txtDescription")->setPlainText(QStringLiteral("old"));
        panel.LoadExercise(QStringLiteral("Treadmill"), QStringLiteral("Cardio"),
                           QStringLiteral("GENERAL"));
        QCOMPARE(child<QLabel>(panel, "lblMostRecentLog")->text(),
                 QStringLiteral("No sets logged for this exercise."));
        QCOMPARE(child<QLineEdit>(panel, "txtSets")->text(), QStringLiteral("0"));
        QCOMPARE(child<QPlainTextEdit>(panel, "txtDescription")->toPlainText(), QString());
        for (const char* name : {"txtTime", "txtDistance", "cboCourse", "lblCourse", "SpinButton5"})
            QVERIFY2(enabled(panel, name), name);
        for (const char* name : {"txtSets", "txtReps", "txtWeight", "SpinButton3", "lblWeight"})
            QVERIFY2(!enabled(panel, name), name);

        // DisableForNonExercise turns the panel off and puts the plain title back.
        panel.DisableForNonExercise();
        QVERIFY(!panel.isEnabled());
        QCOMPARE(panel.title(), QStringLiteral("Update exercise log"));
    }

    void saveStoresTheChosenDateWithoutTime()
    {
        TestEnv env;
        OpenTables tables(env, true);
        // The fixed date makes entry 5 of the date list Dec 6 2026.
        Clock::setToday(QDate(2026, 12, 11));
        StatusBarPanels status;
        RegisterStatusBar(&status);
        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.SetUpLocations(true);
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Bench press"), QStringLiteral("Chest"),
                           QStringLiteral("chest"));
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // Typed and chosen as a user does.
        auto* date = child<QComboBox>(panel, "cboDate");
        date->setFocus();
        // Five Down presses from entry 0 reach entry 5, Dec 6, which is then stored as the text
        // "2026-12-06" with no time of day.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(date, Qt::Key_Down);
        QCOMPARE(date->currentIndex(), 5);
        for (const auto& [box, text] :
             {std::pair{"txtSets", "3"}, {"txtReps", "10"}, {"txtWeight", "0"}}) {
            auto* line = child<QLineEdit>(panel, box);
            line->setFocus();
            // Ctrl+A selects the whole box first, so the typed text replaces the value instead of
            // being added to it.
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(line, QString::fromLatin1(text));
        }
        auto* location = child<QComboBox>(panel, "cboWorkoutLocation");
        location->setFocus();
        QTest::keyClick(location->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // A location that is not in the list is stored exactly as typed.
        QTest::keyClicks(location->lineEdit(), QStringLiteral("Basement"));
        QVERIFY(panel.saveButton()->isEnabled());

        const qint64 before = logRowCount();
        QTest::mouseClick(panel.saveButton(), Qt::LeftButton);
        QVERIFY(env.prompt().asked.isEmpty());
        QCOMPARE(logRowCount(), before + 1);
        const QSqlRecord row = lastLogRow();
        QCOMPARE(row.value("Date").toString(), QStringLiteral("2026-12-06"));
        QCOMPARE(row.value("LikesToBeCalled").toString(), QStringLiteral("Bob"));
        QCOMPARE(row.value("ExerciseNickName").toString(), QStringLiteral("Bench press"));
        QCOMPARE(row.value("Sets").toDouble(), 3.0);
        QCOMPARE(row.value("Reps").toDouble(), 10.0);
        QCOMPARE(row.value("Weight").toDouble(), 0.0);
        // A strength save leaves Time, Distance and Course Null, and Duration takes the default
        // 60.
        QVERIFY(row.isNull("Time"));
        QVERIFY(row.isNull("Distance"));
        QVERIFY(row.isNull("Course"));
        QCOMPARE(row.value("Duration").toInt(), 60);
        QCOMPARE(row.value("Location").toString(), QStringLiteral("Basement"));
        QCOMPARE(row.value("Description").toString(), QString());
        QVERIFY(!panel.saveButton()->isEnabledTo(&panel));
        QCOMPARE(status.panelText(StatusBarPanels::Hint),
                 QStringLiteral("Enter another exercise set."));
        // The shared cursor sees the row it added.
        RecordSet& rows = Cursor(QStringLiteral("setsAndReps"));
        // The shared cursor is moved to its last record to read the newly added row.
        rows.moveLast();
        QCOMPARE(rows.value(QStringLiteral("Date")).toDate(), QDate(2026, 12, 6));
    }

    void cardioSaveLeavesSetsRepsAndWeightNull()
    {
        TestEnv env;
        OpenTables tables(env, true);
        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.SetUpLocations(true);
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Treadmill"), QStringLiteral("Cardio"),
                           QStringLiteral("general"));
        child<QLineEdit>(panel, "txtTime")->setText(QStringLiteral("0"));
        child<QLineEdit>(panel, "txtDistance")->setText(QStringLiteral("2"));
        // On an editable list, setCurrentText sets the typed text, and that text is stored as the
        // course.
        child<QComboBox>(panel, "cboCourse")->setCurrentText(QStringLiteral("track"));
        QVERIFY(saved(panel));
        const QSqlRecord row = lastLogRow();
        QVERIFY(row.isNull("Sets"));
        QVERIFY(row.isNull("Reps"));
        QVERIFY(row.isNull("Weight"));
        QCOMPARE(row.value("Time").toDouble(), 0.0);
        QCOMPARE(row.value("Distance").toDouble(), 2.0);
        QCOMPARE(row.value("Course").toString(), QStringLiteral("track"));
    }

    void withoutTheFeature_data()
    {
        // The feature can be missing for two reasons: it is off on an upgraded database, or the
        // database was never upgraded.
        QTest::addColumn<bool>("legacy");
        QTest::newRow("upgraded database, feature off") << false;
        QTest::newRow("database without the upgrade") << true;
    }

    void withoutTheFeature()
    {
        QFETCH(bool, legacy);
        TestEnv env(legacy ? TestEnv::Db::Legacy : TestEnv::Db::Shipped);
        OpenTables tables(env, false);
        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.SetUpLocations(false);
        // With the feature off, duration, location, course and the duration spinner all stay
        // disabled.
        QVERIFY(!panel.locationFeature());
        for (const char* name : {"txtDuration", "cboWorkoutLocation", "cboCourse", "SpinButton6"})
            QVERIFY2(!enabled(panel, name), name);

        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Rowing"), QStringLiteral("Cardio"),
                           QStringLiteral("general"));
        QVERIFY(!enabled(panel, "cboCourse")); // cardio keeps it off
        child<QLineEdit>(panel, "txtTime")->setText(QStringLiteral("25"));
        QVERIFY(saved(panel));
        QVERIFY(env.prompt().asked.isEmpty());
        const QSqlRecord row = lastLogRow();
        QCOMPARE(row.value("Time").toDouble(), 25.0);
        // A legacy table has no such column, so indexOf gives -1; an upgraded one has the column
        // but leaves it Null.
        for (const char* field : {"Duration", "Location", "Course"}) {
            // No such column in a legacy database; Null in an upgraded one.
            QVERIFY2(row.indexOf(QString::fromLatin1(field)) < 0 || row.isNull(field), field);
        }
    }

    void refusedSaveWritesNothing()
    {
        TestEnv env;
        OpenTables tables(env, true);
        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.SetUpLocations(true);
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Bench press"), QStringLiteral("Chest"),
                           QStringLiteral("chest"));
        auto* sets = child<QLineEdit>(panel, "txtSets");
        // Sets 0 with reps 10 breaks the both-values rule and is refused with the focus on Sets.
        sets->setText(QStringLiteral("0"));
        child<QLineEdit>(panel, "txtReps")->setText(QStringLiteral("10"));
        const qint64 before = logRowCount();
        // The cursor's record count is noted as well, to show that the refused save added nothing
        // to the cursor either.
        const int cursorBefore = Cursor(QStringLiteral("setsAndReps")).recordCount();

        QVERIFY(!saved(panel));
        QCOMPARE(env.prompt().texts(), QStringList({kBoth}));
        // The refusal offers only OK, and Save stays on so that the user can correct the value and
        // save again.
        QCOMPARE(env.prompt().last().buttons, Prompt::Buttons::Ok);
        QCOMPARE(panel.focusWidget(), sets);
        QCOMPARE(logRowCount(), before);
        QCOMPARE(Cursor(QStringLiteral("setsAndReps")).recordCount(), cursorBefore);
        QVERIFY(panel.saveButton()->isEnabledTo(&panel));

        // The next Save starts a fresh row.
        sets->setText(QStringLiteral("3"));
        QVERIFY(saved(panel));
        QCOMPARE(logRowCount(), before + 1);
        QCOMPARE(lastLogRow().value("Sets").toDouble(), 3.0);
    }

    // Engine errors keep their wording and number, and say which box holds the
    // refused value and what it takes; that box gets the focus.
    void engineErrorsWriteNothing_data()
    {
        // Each row makes one value fail in the database: 40000 sets and 99999 minutes overflow,
        // and a 51-character location is longer than the 50 allowed.
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("sets overflow")
            << "40000"
            << "60"
            << "(none)" << overflowText(QStringLiteral("Sets")) << "txtSets";
        QTest::newRow("duration overflow")
            << "3"
            << "99999"
            << "(none)" << overflowText(QStringLiteral("Duration")) << "txtDuration";
        QTest::newRow("location too long")
            << "3"
            << "60" << QString(51, u'L')
            << QStringLiteral("There was an error in saving the information. The error is 3163\n\n"
                              "The Location box takes at most 50 characters.")
            << "cboWorkoutLocation";
    }

    void engineErrorsWriteNothing()
    {
        QFETCH(QString, sets);
        QFETCH(QString, duration);
        QFETCH(QString, location);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestEnv env;
        OpenTables tables(env, true);
        ExerciseLogPanel panel;
        panel.SetUpDate();
        panel.SetUpLocations(true);
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Bench press"), QStringLiteral("Chest"),
                           QStringLiteral("chest"));
        child<QLineEdit>(panel, "txtSets")->setText(sets);
        child<QLineEdit>(panel, "txtReps")->setText(QStringLiteral("10"));
        child<QLineEdit>(panel, "txtDuration")->setText(duration);
        child<QComboBox>(panel, "cboWorkoutLocation")->setEditText(location);
        const qint64 before = logRowCount();

        QVERIFY(!saved(panel));
        QCOMPARE(env.prompt().texts(), QStringList({message}));
        // The focus goes to the box that holds the refused value, which the row names by its
        // object name.
        QCOMPARE(panel.focusWidget(), child<QWidget>(panel, qPrintable(focus)));
        QCOMPARE(logRowCount(), before);
        // Nothing half-written stays pending: a valid save afterwards writes one clean row.
        child<QLineEdit>(panel, "txtSets")->setText(QStringLiteral("3"));
        child<QLineEdit>(panel, "txtDuration")->setText(QStringLiteral("60"));
        child<QComboBox>(panel, "cboWorkoutLocation")->setEditText(QStringLiteral("home"));
        QVERIFY(saved(panel));
        QCOMPARE(logRowCount(), before + 1);
        QCOMPARE(lastLogRow().value("Location").toString(), QStringLiteral("home"));
    }

    void spinButtonsOnThePanel()
    {
        TestEnv env;
        ExerciseLogPanel panel;
        // The panel is switched on by hand, since no trainee or exercise is loaded here.
        panel.setEnabled(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // A click on a spin button's arrow.
        const auto click = [&panel](const char* spinner, bool up) {
            auto* button = child<SpinButton>(panel, spinner);
            QTest::mouseClick(up ? button->upButton() : button->downButton(), Qt::LeftButton);
        };
        auto* sets = child<QLineEdit>(panel, "txtSets");
        auto* reps = child<QLineEdit>(panel, "txtReps");
        auto* weight = child<QLineEdit>(panel, "txtWeight");

        sets->setText(QStringLiteral("5"));
        // Spinning up "5" gives " 6" with the leading blank from NumberText, and spinning down
        // gives " 5".
        click("SpinButton1", true);
        QCOMPARE(sets->text(), QStringLiteral(" 6"));
        click("SpinButton1", false);
        QCOMPARE(sets->text(), QStringLiteral(" 5"));

        reps->setText(QStringLiteral("0"));
        // Repetitions at 0 refuse a spin down with the "not allowed" wording and keep "0".
        click("SpinButton2", false);
        QCOMPARE(env.prompt().texts(), QStringList({kNot}));
        QCOMPARE(reps->text(), QStringLiteral("0"));

        sets->setText(QStringLiteral("0"));
        reps->setText(QStringLiteral("12"));
        weight->setText(QStringLiteral("40"));
        // Sets at 0 refuse a spin down with the "are not allowed" wording, and the refusal also
        // resets reps and weight to "0".
        click("SpinButton1", false);
        QCOMPARE(env.prompt().texts(), QStringList({kNot, kAreNot}));
        QCOMPARE(sets->text(), QStringLiteral("0"));
        QCOMPARE(reps->text(), QStringLiteral("0"));
        QCOMPARE(weight->text(), QStringLiteral("0"));

        // The arrows and the keyboard work them too.
        click("SpinButton3", true);
        QCOMPARE(weight->text(), QStringLiteral(" 1"));
        // The Up and Down keys in the box step it like the arrows, and so does Up pressed on the
        // spin button itself.
        QTest::keyClick(weight, Qt::Key_Up);
        QCOMPARE(weight->text(), QStringLiteral(" 2"));
        QTest::keyClick(weight, Qt::Key_Down);
        QCOMPARE(weight->text(), QStringLiteral(" 1"));
        QTest::keyClick(child<SpinButton>(panel, "SpinButton3"), Qt::Key_Up);
        QCOMPARE(weight->text(), QStringLiteral(" 2"));
        auto* duration = child<QLineEdit>(panel, "txtDuration");
        QCOMPARE(duration->text(), QStringLiteral("60"));
        // The duration spinner stays off because SetUpLocations was never called, so the feature
        // is not on.
        QVERIFY(!enabled(panel, "SpinButton6")); // no feature yet
    }

    // Each spin button stands right against its box at the box's height, and a
    // long exercise name in the heading moves no row below it.
    void layoutOfTheNumberRows()
    {
        TestEnv env;
        OpenTables tables(env, true);
        ExerciseLogPanel panel;
        panel.setTrainee(QStringLiteral("Bob"));
        panel.resize(700, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const struct
        {
            const char* box;
            const char* spinner;
        } pairs[] = {{"txtSets", "SpinButton1"},     {"txtReps", "SpinButton2"},
                     {"txtWeight", "SpinButton3"},   {"txtTime", "SpinButton4"},
                     {"txtDistance", "SpinButton5"}, {"txtDuration", "SpinButton6"}};
        for (const auto& p : pairs) {
            const QRect box = child<QWidget>(panel, p.box)->geometry();
            const QRect spinner = child<QWidget>(panel, p.spinner)->geometry();
            // QRect::right() is left + width - 1, so right() + 1 is the first pixel past the box,
            // where the spinner must start.
            QCOMPARE(spinner.left(), box.right() + 1);
            QCOMPARE(spinner.top(), box.top());
            QCOMPARE(spinner.height(), box.height());
        }

        auto* sets = child<QWidget>(panel, "txtSets");
        panel.LoadExercise(QStringLiteral("Curl"), QStringLiteral("Arms"), QStringLiteral("arms"));
        // processEvents lets the layout settle after the heading changes, before the position of
        // the Sets box is read.
        QApplication::processEvents();
        const int top = sets->mapTo(&panel, QPoint()).y();
        panel.LoadExercise(QStringLiteral("Single-arm dumbbell row with a pause at the top"),
                           QStringLiteral("Back"), QStringLiteral("back"));
        QApplication::processEvents();
        // The Sets box is at the same height with the long name as with "Curl", so the heading's
        // length moves no row below it.
        QCOMPARE(sets->mapTo(&panel, QPoint()).y(), top);
    }

    void changeHandlers()
    {
        TestEnv env;
        OpenTables tables(env, true);
        StatusBarPanels status;
        RegisterStatusBar(&status);
        ExerciseLogPanel panel;
        panel.setEnabled(true);
        panel.SetUpDate();
        panel.SetUpLocations(true);
        // The status bar is given a message and a hint beforehand, to check which changes
        // overwrite the hint.
        SetStatusText(QStringLiteral("Bob: Routine"), QStringLiteral("Click on a day"));

        // Neither the reset nor a new date enables Save or touches the status bar.
        panel.ResetLog();
        child<QComboBox>(panel, "cboDate")->setCurrentIndex(3);
        QVERIFY(!panel.saveButton()->isEnabledTo(&panel));
        QCOMPARE(status.panelText(StatusBarPanels::Hint), QStringLiteral("Click on a day"));

        // Duration, location and course only enable Save.
        child<QLineEdit>(panel, "txtDuration")->setText(QStringLiteral("45"));
        QVERIFY(panel.saveButton()->isEnabledTo(&panel));
        QCOMPARE(status.panelText(StatusBarPanels::Hint), QStringLiteral("Click on a day"));
        panel.ResetLog();
        // ResetLog puts the duration back to 60 and turns Save off again before the next check.
        QCOMPARE(child<QLineEdit>(panel, "txtDuration")->text(), QStringLiteral("60"));
        child<QComboBox>(panel, "cboCourse")->setCurrentIndex(2);
        QVERIFY(panel.saveButton()->isEnabledTo(&panel));

        // The number boxes and the description also set the status hint.
        panel.ResetLog();
        // Typing in the description enables Save and sets the hint, while the message panel keeps
        // its text.
        QTest::keyClicks(child<QPlainTextEdit>(panel, "txtDescription"), QStringLiteral("x"));
        QVERIFY(panel.saveButton()->isEnabledTo(&panel));
        QCOMPARE(status.panelText(StatusBarPanels::Hint),
                 QStringLiteral("Enter values, then press Save."));
        QCOMPARE(status.panelText(StatusBarPanels::Message), QStringLiteral("Bob: Routine"));

        panel.ClearDescription();
        QCOMPARE(child<QPlainTextEdit>(panel, "txtDescription")->toPlainText(), QString());
    }

    void resetLogState()
    {
        TestEnv env;
        OpenTables tables(env, true);
        ExerciseLogPanel panel;
        panel.setTrainee(QStringLiteral("Bob"));
        panel.LoadExercise(QStringLiteral("Curl"), QStringLiteral("Arms"), QStringLiteral("arms"));
        child<QLineEdit>(panel, "txtWeight")->setText(QStringLiteral("30"));
        child<QLineEdit>(panel, "txtDuration")->setText(QStringLiteral("90"));
        child<QPlainTextEdit>(panel, "txtDescription")->setPlainText(QStringLiteral("note"));
        QCOMPARE(child<QLabel>(panel, "lblWorkout2")->text(),
                 QStringLiteral("Specific workout details for...Curl"));
        // ResetLog clears the number boxes to "0", the duration to "60" and the description, drops
        // the exercise and turns Save off.
        panel.ResetLog();
        // The heading forgets the exercise, and so does the panel.
        QCOMPARE(child<QLabel>(panel, "lblWorkout2")->text(),
                 QStringLiteral("Specific workout details"));
        QCOMPARE(panel.exercise(), QString());
        for (const char* name : {"txtSets", "txtReps", "txtWeight", "txtTime", "txtDistance"})
            QCOMPARE(child<QLineEdit>(panel, name)->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(panel, "txtDuration")->text(), QStringLiteral("60"));
        QCOMPARE(child<QPlainTextEdit>(panel, "txtDescription")->toPlainText(), QString());
        QCOMPARE(panel.title(), QStringLiteral("Update exercise log"));
        QCOMPARE(child<QLabel>(panel, "lblMostRecentLog")->text(),
                 QStringLiteral("No sets logged for this exercise."));
        QVERIFY(!panel.saveButton()->isEnabledTo(&panel));
        for (const char* name :
             {"lblWorkout1", "lblDate", "lblSets", "lblCourse", "lblDescription"})
            QVERIFY2(!enabled(panel, name), name);
        // EnableBaseLogLabels turns on only the labels shared by every exercise; labels of one
        // kind, such as Sets, stay off.
        panel.EnableBaseLogLabels();
        for (const char* name : {"lblWorkout1", "lblDate", "lblLocation", "lblDuration",
                                 "lblWorkout2", "lblDescription"})
            QVERIFY2(enabled(panel, name), name);
        QVERIFY(!enabled(panel, "lblSets"));
    }

    void gotFocusSelectsTheWholeText()
    {
        TestEnv env;
        ExerciseLogPanel panel;
        panel.setEnabled(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        auto* reps = child<QLineEdit>(panel, "txtReps");
        // The text is deselected before the focus moves, so any selection seen afterwards comes
        // from the focus handling.
        reps->setText(QStringLiteral("12"));
        reps->deselect();
        reps->setFocus(Qt::OtherFocusReason);
        // QTRY_COMPARE keeps polling, since the select-all can happen after the focus event itself
        // has been handled.
        QTRY_COMPARE(reps->selectedText(), QStringLiteral("12"));
        auto* description = child<QPlainTextEdit>(panel, "txtDescription");
        description->setPlainText(QStringLiteral("two words"));
        description->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(description->textCursor().selectedText(), QStringLiteral("two words"));
    }
};

// QTEST_MAIN builds the QApplication for the widgets and runs every private slot, with cleanup()
// after each one.
QTEST_MAIN(tst_LogPanel)
#include "tst_logpanel.moc"
