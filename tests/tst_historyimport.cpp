// The import of other apps' workout history: the three exports read and
// refused by line, sets turned into the log's entries, exercises matched and
// the choices remembered, the write against an empty and a populated log, the
// window's four pages with Cancel, and the command-line tool.
#include "app/Settings.h"
#include "data/Database.h"
#include "data/ExerciseLogQueries.h"
#include "data/PersonalBestQueries.h"
#include "data/SharedTables.h"
#include "data/StatisticsQueries.h"
#include "import/CsvText.h"
#include "import/HistoryImport.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/import/frmImportHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

using namespace HistoryImport;

namespace {

// Builds the path of an import fixture under the source tree named by the environment variable.
// With the variable unset, the path would start at "/tests", so initTestCase skips the whole suite
// in that case.
QString fixture(const QString& name)
{
    return qEnvironmentVariable("LIFTWISE_SOURCE_DIR") + QStringLiteral("/tests/data/import/") +
           name;
}

// Prints at most ten significant digits in the shortest form, so 100.0 prints as "100". An
// expected "102.06" for 225 lb therefore means the entry itself holds a rounded value, not the
// 102.058… kilograms the full conversion gives.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// An entry in one line: "2019-01-11 Bench 2x5@80 [note]" or, for cardio,
// "2018-12-31 Running 30 min 5 dist".
QString entryText(const Entry& e)
{
    // Strength and cardio entries take different shapes after the date and name, so one expected
    // string checks the kind of the entry as well as its values.
    QString text = e.date.toString(Qt::ISODate) + u' ' + e.exercise;
    if (e.cardio) {
        // Time and distance are separate optionals, each printed only when set. A distance-only
        // run reads "Running 4.83 dist" and a time-only row reads "Rowing Machine 15 min".
        if (e.minutes)
            text += QStringLiteral(" %1 min").arg(number(*e.minutes));
        if (e.distance)
            text += QStringLiteral(" %1 dist").arg(number(*e.distance));
    } else {
        // Sets, reps and weight also go through number(), so a body-weight set shows as "@0" and
        // whole numbers carry no decimal point.
        text += QStringLiteral(" %1x%2@%3").arg(number(e.sets), number(e.reps), number(e.weight));
    }
    // Notes over 40 characters are printed as their length to keep the expected lists short: a
    // 254-character note becomes "[254 characters]". A note of up to 40 characters is written out
    // in full.
    if (e.description.size() > 40)
        text += QStringLiteral(" [%1 characters]").arg(e.description.size());
    else if (!e.description.isEmpty())
        text += QStringLiteral(" [%1]").arg(e.description);
    return text;
}

// Each refusal becomes "Line N: reason", the form the expected lists use. The order of the input
// is kept, so comparing lists also checks the order of refusals.
QStringList refusalTexts(const QList<Refusal>& refused)
{
    QStringList out;
    for (const Refusal& r : refused)
        out << QStringLiteral("Line %1: %2").arg(r.line).arg(r.why);
    return out;
}

// Each foreign exercise under its first spelling; the names in `cardio` are
// cardio exercises.
Conversion convert(const HistoryFile& file, const QStringList& cardio, const Options& options)
{
    // Keyed by ForeignKey, which folds at least letter case ("chin up" finds the key of "Chin
    // Up"). Every spelling of a name therefore maps to a single display name.
    QHash<QString, QString> first;
    for (const ForeignExercise& e : ForeignExercises(file))
        first.insert(e.key, e.name);
    // ToEntries calls the lambda for the foreign names in the sets. Here the first field of each
    // Target is always false, and the third is true only when the chosen name is in the list
    // passed as cardio.
    return ToEntries(
        file.sets,
        [&](const QString& foreign) {
            // A name whose key is not in the table gets an empty name. Both the table and the sets
            // come from the same file, so each name in the sets is expected to be found.
            const QString name = first.value(ForeignKey(foreign));
            return Target{false, name, cardio.contains(name)};
        },
        options);
}

// Opens a connection of its own and adds one trainee row with the routine text "(none)". Tests can
// therefore add trainees before their own connection exists. The name is the LikesToBeCalled value
// that Write and the queries later use.
void addTrainee(const QString& path, const QString& name)
{
    Database db = Database::open(path);
    db.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)"),
            {name, QStringLiteral("(none)")});
}

// Returns the first column of the first row. A query with no row gives -1, which no real count
// equals, so such a case fails the comparisons instead of passing as zero.
qint64 count(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q = db.exec(sql, values);
    return q.next() ? q.value(0).toLongLong() : -1;
}

// Counts the log rows of all trainees together, which is why two trainees each holding the same
// entries give 2 × entries.
qint64 logRows(Database& db)
{
    return count(db, QStringLiteral("SELECT COUNT(*) FROM setsAndReps"));
}

// Counts the catalogue. The count is compared with one taken before an import, to check how many
// exercises a write added, or that a cancelled or failed write added none.
qint64 exerciseRows(Database& db)
{
    return count(db, QStringLiteral("SELECT COUNT(*) FROM exercises"));
}

// The import as the command-line tool runs it.
Prepared prepareImport(Database& db, const QString& trainee, const HistoryFile& file,
                       const Options& options = {})
{
    // Starts from the database's catalogue names, no remembered choices and false as the last
    // argument. choicesAreRemembered passes true there and sees an unmatched exercise skipped.
    // With false, the imports below expect unmatched exercises to come in as new ones.
    const Catalogue catalogue(CatalogueExerciseNames(db));
    return Prepare(db, trainee, file, FirstDecisions(ForeignExercises(file), catalogue, {}, false),
                   options);
}

} // namespace

// Data-driven slots take their rows from the _data slot of the same name. Each test that writes
// builds its own TestEnv and takes the database path and data directory from it, so every log
// starts with only the trainees the test adds.
class tst_historyimport : public QObject
{
    Q_OBJECT

private slots:
    // Fixture paths depend on this variable, so without it the tests would fail on missing files
    // rather than on the import itself.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("LIFTWISE_SOURCE_DIR"))
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
    }

    // Each fixture read and turned into entries, with its awkward rows: a BOM
    // and CRLF, quoted delimiters and quotes, body-weight sets, distance-only
    // cardio, a unit change part-way, a name in two cases, warm-ups.
    void fixturesBecomeEntries_data()
    {
        // The format is held as int and compared through a cast. The expected entries are
        // entryText lines in order, and the refusals are those of the reader and of the conversion
        // together.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("cardio");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("warmups");
        // The first fixture's rows are in two units, so its later squat and deadlift rows come out
        // as 102.06 and 142.88. Pull-ups get weight 0, one run has only a distance, and under
        // default options two refusals and three left-out warm-ups are expected.
        QTest::newRow("Strong") << "strong.csv" << int(Format::Strong) << QStringList{"Running"}
                                << QStringList{
                                       "2018-12-31 Squat (Barbell) 3x5@100",
                                       "2018-12-31 Squat (Barbell) 1x8@90 [Back-off set]",
                                       "2018-12-31 Pull Up 1x10@0",
                                       "2018-12-31 Pull Up 1x8@0",
                                       "2018-12-31 Running 30 min 5 dist",
                                       "2019-01-11 Bench Press (Barbell) 2x5@80 [Felt strong; "
                                       "paused reps]",
                                       "2019-01-11 Bench Press (Barbell) 1x4@80",
                                       "2019-01-11 Bench Press (Barbell) 1x8@70",
                                       "2019-01-11 barbell curl 2x10@30",
                                       "2019-01-14 Squat (Barbell) 2x5@102.06",
                                       "2019-01-14 Deadlift (Barbell) 2x3@142.88",
                                       "2019-01-14 Running 4.83 dist",
                                       "2019-01-16 Bench Press (Barbell) 2x5@82.33 [254 characters]",
                                       "2019-01-16 Pull Up 3x12@0",
                                       "2019-01-18 Running 50 min 10 dist [Race pace]",
                                   }
                                << QStringList{"Line 28: the set of Plank has no repetitions.",
                                               "Line 30: Running is cardio, and the set has "
                                               "neither time nor distance."}
                                << 3;
        // Two cardio names here, one with time and distance and one with distance only. The note
        // keeps its inner quotes and comma through the quoting, and one refusal and two left-out
        // warm-ups are expected.
        QTest::newRow("Hevy") << "hevy.csv" << int(Format::Hevy)
                              << QStringList{"Running", "Treadmill"}
                              << QStringList{
                                     "2024-12-28 Lat Pulldown (Cable) 2x10@60 [Grip \"wide\", slow]",
                                     "2024-12-28 Lat Pulldown (Cable) 1x7@60",
                                     "2024-12-28 Chin Up 2x8@0",
                                     "2024-12-28 Chin Up 1x6@0",
                                     "2025-08-13 Bench Press (Dumbbell) 2x10@27.5",
                                     "2025-08-13 Bench Press (Dumbbell) 1x8@20",
                                     "2025-08-13 Dumbbell Fly 2x12@10",
                                     "2025-08-13 Treadmill 15 min 2.5 dist",
                                     "2025-08-13 Running 5 dist",
                                     "2025-08-15 Squat (Barbell) 3x5@100",
                                     "2025-08-15 Leg Press (Machine) 2x10@180",
                                     "2025-08-15 Leg Press (Machine) 1x8@200",
                                     "2025-08-15 Standing Calf Raise 2x15@60",
                                 }
                              << QStringList{"Line 25: the set of Plank has no repetitions."} << 2;
        // Four names are cardio, including one rowing row with time only. No refusals and no
        // warm-ups are expected, so the last two columns are an empty list and 0.
        QTest::newRow("FitNotes")
            << "fitnotes.csv" << int(Format::FitNotes)
            << QStringList{"Running", "Cycling", "Rowing Machine", "Treadmill"}
            << QStringList{
                   "2020-12-30 Flat Barbell Bench Press 3x5@80 [Good, solid]",
                   "2020-12-30 Flat Barbell Bench Press 1x3@85",
                   "2020-12-30 Chin Up 1x10@0",
                   "2020-12-30 Chin Up 1x8@0",
                   "2020-12-30 Running 30 min 5 dist",
                   "2021-01-04 Barbell Squat 3x5@100",
                   "2021-01-04 Barbell Squat 1x3@110",
                   "2021-01-04 Romanian Deadlift 2x8@70",
                   "2021-01-04 Cycling 12.5 dist [Commute]",
                   "2021-01-06 Dumbbell Curl 2x12@12.5",
                   "2021-01-06 Dumbbell Curl 1x10@12.5",
                   "2021-01-06 Rowing Machine 8.5 min 2 dist",
                   "2021-01-06 Rowing Machine 15 min",
                   "2021-01-06 Treadmill 15 min 2.41 dist",
                   "2021-01-06 Crunch 3x20@0",
                   "2021-01-08 Overhead Press 2x8@40",
                   "2021-01-08 Overhead Press 1x6@42.5 [Left shoulder, a bit sore]",
                   "2021-01-08 Running 3 dist",
               }
            << QStringList() << 0;
    }

    // Reads the fixture from disk, so the whole path from file through format detection and
    // parsing to conversion runs, with default options.
    void fixturesBecomeEntries()
    {
        QFETCH(QString, file);
        QFETCH(int, format);
        QFETCH(QStringList, cardio);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, refused);
        QFETCH(int, warmups);
        const HistoryFile history = ReadHistory(fixture(file));
        // An empty error marks a successful read. A file refused as a whole instead leaves no
        // sets, as malformedFilesAreRefused checks.
        QCOMPARE(history.error, QString());
        QCOMPARE(int(history.format), format);
        const Conversion c = convert(history, cardio, Options());
        QStringList texts;
        for (const Entry& e : c.entries)
            texts << entryText(e);
        QCOMPARE(texts, entries);
        // The reader's refusals come first and the conversion's second, the order in which the
        // expected lists are written.
        QCOMPARE(refusalTexts(history.refused + c.refused), refused);
        QCOMPARE(c.warmupsLeftOut, warmups);
    }

    // Warm-ups come in when ticked; a log in pounds and miles gets its units.
    void optionsOfTheLog()
    {
        // The first fixture mixes kilogram and pound rows, so one file checks conversion in both
        // directions.
        const HistoryFile history = ReadHistory(fixture(QStringLiteral("strong.csv")));
        Options options;
        // With warm-ups included, none are counted as left out, and the 60 kg warm-up squat
        // appears as 60 × 2.20462 ≈ 132.28 lb.
        options.includeWarmups = true;
        // With a log in pounds, 100 kg becomes 220.46 while the rows already in pounds keep 225
        // and 135. Miles turn 5 km into 3.11 and 4.83 km into 3.
        options.poundsInLog = true;
        options.milesInLog = true;
        const Conversion c = convert(history, {QStringLiteral("Running")}, options);
        QCOMPARE(c.warmupsLeftOut, 0);
        QStringList texts;
        for (const Entry& e : c.entries)
            texts << entryText(e);
        QVERIFY2(texts.contains(QStringLiteral("2018-12-31 Squat (Barbell) 1x5@132.28")),
                 qPrintable(texts.join(u'\n'))); // the 60 kg warm-up
        QVERIFY(texts.contains(QStringLiteral("2018-12-31 Squat (Barbell) 3x5@220.46")));
        QVERIFY(texts.contains(QStringLiteral("2019-01-14 Squat (Barbell) 1x5@135")));
        QVERIFY(texts.contains(QStringLiteral("2019-01-14 Squat (Barbell) 2x5@225")));
        QVERIFY(texts.contains(QStringLiteral("2019-01-14 Running 3 dist")));
        QVERIFY(texts.contains(QStringLiteral("2018-12-31 Running 30 min 3.11 dist")));
        // droppedCharacters counts the note characters cut off past DescriptionSize, which is
        // expected here to be 279 less that limit.
        QCOMPARE(c.droppedCharacters, 279 - DescriptionSize);
    }

    // The unit a heading names (or none: the log's own) is the unit of every row.
    void headingUnits_data()
    {
        // Each row gives raw file bytes and the expected entries joined by "|", so one string
        // checks the count, the order and the values together.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("entry");
        // Pounds and miles named in the headings: 225 lb × 0.4536 ≈ 102.06 kg, 2 miles × 1.609 ≈
        // 3.22 km, and 600 seconds give 10 min.
        QTest::newRow("Hevy in pounds and miles")
            << QByteArray("title,start_time,exercise_title,set_type,weight_lbs,reps,"
                          "distance_miles,duration_seconds\n"
                          "Legs,2025-08-15 17:00,Squat,normal,225,5,,\n"
                          "Legs,2025-08-15 17:00,Run,normal,,,2,600\n")
            << "2025-08-15 Squat 1x5@102.06|2025-08-15 Run 10 min 3.22 dist";
        // Pounds come from the weight heading and yards from the unit column of the row: 800 yd ×
        // 0.9144 ≈ 0.73 km, and "0:04:00" gives 4 min.
        QTest::newRow("FitNotes in pounds")
            << QByteArray("Date,Exercise,Category,Weight (lbs),Reps,Distance,Distance Unit,"
                          "Time,Comment\n2021-01-04,Squat,Legs,225.0,5,,,,\n"
                          "2021-01-04,Run,Cardio,,,800,yd,0:04:00,\n")
            << "2021-01-04 Squat 1x5@102.06|2021-01-04 Run 4 min 0.73 dist";
        // Headings that name no unit leave the numbers as they are, 225 and 2, taken as the log's
        // own units.
        QTest::newRow("Strong without units")
            << QByteArray("Date,Workout Name,Exercise Name,Set Order,Weight,Reps,Distance,"
                          "Seconds,Notes,Workout Notes\n"
                          "2016-03-01 07:00:00,A,Squat,1,225,5,,,,\n"
                          "2016-03-01 07:00:00,A,Run,1,,,2,600,,\n")
            << "2016-03-01 Squat 1x5@225|2016-03-01 Run 10 min 2 dist";
    }

    void headingUnits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, entry);
        // ParseHistory works on bytes in memory, so these cases need no file on disk.
        const HistoryFile history = ParseHistory(bytes);
        QCOMPARE(history.error, QString());
        // Only "Run" is cardio, so the squat rows become strength entries.
        const Conversion c = convert(history, {QStringLiteral("Run")}, Options());
        QStringList texts;
        for (const Entry& e : c.entries)
            texts << entryText(e);
        QCOMPARE(texts.join(u'|'), entry);
    }

    // A file that cannot be read whole is refused, naming the line.
    void malformedFilesAreRefused_data()
    {
        // Each case compares the whole error message, which names the line, what is wrong and that
        // nothing was imported.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray fitNotes =
            "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time,Comment\n"
            "2021-01-04,Barbell Squat,Legs,100.0,5,,,,\n";
        QTest::newRow("wrong heading")
            << QByteArray("Name,Age\nBob,3\n")
            << "Line 1: the heading row is not that of a Strong, Hevy or FitNotes export. "
               "Nothing was imported.";
        // A lone quoted empty field is read as a heading of one empty name rather than as an empty
        // file, and gets the heading error.
        QTest::newRow("one empty quoted heading")
            << QByteArray("\"\"")
            << "Line 1: the heading row is not that of a Strong, Hevy or FitNotes export. "
               "Nothing was imported.";
        // The heading is recognised by its columns even with semicolons as delimiters. Only the
        // missing Reps column is reported.
        QTest::newRow("a column missing")
            << QByteArray("Date;Exercise Name;Set Order;Weight\n2019-01-01;Squat;1;100\n")
            << "Line 1: the heading row of this Strong export names no Reps column. Nothing "
               "was imported.";
        // The last line ends mid-value with no newline, and the error reports 4 values against the
        // heading's 9 rather than a bad number.
        QTest::newRow("truncated line")
            << fitNotes + "2021-01-04,Barbell Squat,Legs,10"
            << "Line 3: 4 values where the heading names 9; the line is cut short or has "
               "values too many. Nothing was imported.";
        // A quote opened in the last field and never closed runs to the end of the file, so it is
        // reported as a line cut short.
        QTest::newRow("quote left open")
            << fitNotes + "2021-01-04,Barbell Squat,Legs,100.0,5,,,,\"Good\n"
            << "Line 3: a quoted text is not closed; the line is cut short. Nothing was "
               "imported.";
        // With two bad lines, only the first is described and the rest are counted as "1 more
        // lines".
        QTest::newRow("text in a number column")
            << fitNotes + "2021-01-04,Barbell Squat,Legs,100.0,five,,,,\n"
                          "2021-01-04,Barbell Squat,Legs,heavy,5,,,,\n"
            << "Line 3: Reps \"five\" is not a number. 1 more lines cannot be read either. "
               "Nothing was imported.";
        // The date column must parse as a date, or the whole file is refused.
        QTest::newRow("not a date") << fitNotes + "yesterday,Barbell Squat,Legs,100.0,5,,,,\n"
                                    << "Line 3: \"yesterday\" is not a date. Nothing was imported.";
        // A time must be written h:mm:ss; free text is refused with the column name.
        QTest::newRow("not a time")
            << fitNotes + "2021-01-04,Running,Cardio,,,5,km,half an hour,\n"
            << "Line 3: Time \"half an hour\" is not a time written h:mm:ss. Nothing was "
               "imported.";
        QTest::newRow("binary") << fitNotes + QByteArray("\x01\x02\x00\x03", 4)
                                << "Line 3 holds binary data: the file is not a text file. "
                                   "Nothing was imported.";
        // A byte that is not valid UTF-8 is refused by line, apart from the binary case.
        QTest::newRow("not UTF-8") << fitNotes + "2021-01-04,Squat \xff,Legs,1,5,,,,\n"
                                   << "Line 3 is not UTF-8 text: the file is not a text export. "
                                      "Nothing was imported.";
        // Blank lines alone count as an empty file, not as a bad heading.
        QTest::newRow("empty") << QByteArray("\n\n") << "The file is empty. Nothing was imported.";
    }

    void malformedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const HistoryFile history = ParseHistory(bytes);
        QCOMPARE(history.error, error);
        // A refusal of the file leaves no sets, not even the good row before the faulty line.
        QVERIFY(history.sets.isEmpty());
    }

    // A file too large is refused before it is read.
    void largeFileIsRefused()
    {
        // A temporary directory, so the large file is removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Date,Exercise,Category,Weight (kgs),Reps\n");
        // resize extends the file with zero bytes to 200 MB. The expected error names the size
        // limit rather than binary data, so the size is checked before any line is read.
        QVERIFY(file.resize(200LL * 1024 * 1024));
        file.close();
        QCOMPARE(ReadHistory(path).error,
                 QStringLiteral("The file is larger than 64 MB. Nothing was imported."));
    }

    // Exact names first, then without case, blanks and punctuation; the
    // closest names offered; equipment read from the name.
    void exercisesAreMatched_data()
    {
        // The match column is empty when no exact or loose match is expected. The equipment column
        // is empty when the name gives none.
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("closestFirst");
        QTest::addColumn<QString>("equipment");
        QTest::newRow("exact") << "Pull-up"
                               << "Pull-up"
                               << "Pull-up"
                               << "";
        // "PULL UP" has no exact match but does match once case, blanks and punctuation are set
        // aside. The catalogue also holds "pull-up", and "Pull-up" is the one expected.
        QTest::newRow("case and punctuation") << "PULL UP"
                                              << "Pull-up"
                                              << "Pull-up"
                                              << "";
        // Reordered words find no match but come first among the closest names, and "(Barbell)"
        // gives the equipment.
        QTest::newRow("words in another order") << "Bench Press (Barbell)"
                                                << ""
                                                << "Barbell bench press"
                                                << "barbell";
        // The plural "Dumbbells" gives the singular "dumbbell".
        QTest::newRow("plural equipment") << "Curl (Dumbbells)"
                                          << ""
                                          << "Dumbbell curl"
                                          << "dumbbell";
        QTest::newRow("machine") << "Leg Press (Machine)"
                                 << ""
                                 << "Leg press"
                                 << "machine";
    }

    void exercisesAreMatched()
    {
        QFETCH(QString, foreign);
        QFETCH(QString, match);
        QFETCH(QString, closestFirst);
        QFETCH(QString, equipment);
        // Two names differ only in case, to check which one a loose match returns.
        const Catalogue catalogue({"Barbell bench press", "Pull-up", "Leg press", "Dumbbell curl",
                                   "Barbell curl", "pull-up"});
        // match returns an optional, and value_or turns "no match" into the empty string the data
        // uses.
        QCOMPARE(catalogue.match(foreign).value_or(QString()), match);
        // value(0) gives an empty string if closest returns no names.
        QCOMPARE(catalogue.closest(foreign).value(0), closestFirst);
        QCOMPARE(EquipmentFromName(foreign), equipment);
    }

    // Choices are remembered per app; one whose exercise has left the
    // catalogue gives way to the match.
    void choicesAreRemembered()
    {
        QTemporaryDir dir;
        // The file lies in a temporary directory, so remembered choices outside the test are never
        // touched.
        const QString path = dir.filePath(RememberedChoicesFileName());
        // Three choices stored under the second format: an exercise, a skip, and an exercise
        // absent from the catalogue used below.
        QVERIFY(RememberChoices(path, Format::Hevy,
                                {{ForeignKey("Chin Up"), {Choice::Kind::Exercise, "Pull-up"}},
                                 {ForeignKey("Plank"), {Choice::Kind::Skip, {}}},
                                 {ForeignKey("Running"), {Choice::Kind::Exercise, "Gone"}}}));
        // Choices are kept per format, so another format reads none of them.
        QVERIFY(RememberedChoices(path, Format::Strong).isEmpty());
        const QHash<QString, Choice> remembered = RememberedChoices(path, Format::Hevy);
        QCOMPARE(remembered.size(), 3);
        const HistoryFile history = ReadHistory(fixture(QStringLiteral("hevy.csv")));
        // The last argument is true here, unlike in prepareImport, so an exercise with no choice
        // and no match is skipped.
        const QHash<QString, Decision> d =
            FirstDecisions(ForeignExercises(history),
                           Catalogue({"Pull-up", "Chin-up", "Running", "Plank"}), remembered, true);
        // The remembered Pull-up wins over Chin-up, which the catalogue would otherwise match. The
        // lowercase key shows that lookups ignore case.
        QCOMPARE(d.value(ForeignKey("chin up")).exercise, QStringLiteral("Pull-up"));
        QCOMPARE(d.value(ForeignKey("Plank")).kind, Decision::Kind::Skip);
        // The remembered "Gone" is not in the catalogue, so Running falls back to its exact match.
        QCOMPARE(d.value(ForeignKey("Running")).exercise, QStringLiteral("Running"));
        QCOMPARE(d.value(ForeignKey("Treadmill")).kind, Decision::Kind::Skip); // skip-unknown
    }

    // Into an empty log and into a populated one; a second import adds nothing;
    // the statistics and the personal bests read the history.
    void importsIntoTheLog_data()
    {
        // The entry counts equal the lengths of the expected lists in fixturesBecomeEntries_data:
        // 15, 13 and 18. New exercises are those the test database's catalogue lacks.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("newExercises");
        QTest::newRow("Strong") << "strong.csv" << 15 << 3;
        QTest::newRow("Hevy") << "hevy.csv" << 13 << 5;
        QTest::newRow("FitNotes") << "fitnotes.csv" << 18 << 6;
    }

    void importsIntoTheLog()
    {
        QFETCH(QString, file);
        QFETCH(int, entries);
        QFETCH(int, newExercises);
        TestEnv env;
        // Both trainees are added before the test's connection opens. The second trainee's log is
        // used for the populated case.
        addTrainee(env.dbPath(), QStringLiteral("Bob"));
        addTrainee(env.dbPath(), QStringLiteral("Al"));
        Database db = Database::open(env.dbPath());
        const HistoryFile history = ReadHistory(fixture(file));
        const qint64 exercisesBefore = exerciseRows(db);

        Prepared first = prepareImport(db, QStringLiteral("Bob"), history);
        // A fresh log holds nothing, so every converted entry is planned for adding.
        QCOMPARE(first.plan.toAdd.size(), entries);
        QCOMPARE(first.newExercises.size(), newExercises);
        QVERIFY(Write(db, QStringLiteral("Bob"), first));
        QCOMPARE(logRows(db), qint64(entries));
        QCOMPARE(exerciseRows(db), exercisesBefore + newExercises);

        // A second prepare against the same log finds every entry already there. The first write
        // created the exercises, so none are new.
        const Prepared again = prepareImport(db, QStringLiteral("Bob"), history);
        QVERIFY(again.plan.toAdd.isEmpty());
        QCOMPARE(again.plan.alreadyInLog.size(), entries);
        QVERIFY(again.newExercises.isEmpty());

        // Al's log holds one of the entries already: the rest is added.
        const Entry& held = first.plan.toAdd.at(1);
        // Writes one row for the second trainee with the values of the second planned entry,
        // filling only sets, reps and weight. Prepare then counts that row as already in the log.
        db.exec(QStringLiteral("INSERT INTO setsAndReps ([LikesToBeCalled], [Date], "
                               "[ExerciseNickName], [Sets], [Reps], [Weight]) "
                               "VALUES ('Al', ?, ?, ?, ?, ?)"),
                {held.date, held.exercise, held.sets, held.reps, held.weight});
        const Prepared populated = prepareImport(db, QStringLiteral("Al"), history);
        QCOMPARE(populated.plan.alreadyInLog.size(), 1);
        QCOMPARE(populated.plan.toAdd.size(), entries - 1);
        QVERIFY(Write(db, QStringLiteral("Al"), populated));
        // The first trainee's entries, plus the second trainee's held row and entries − 1 added
        // rows, give 2 × entries.
        QCOMPARE(logRows(db), qint64(2 * entries));

        // The statistics count the workouts; the bests see the weights.
        QSet<QDate> dates;
        // Workout days are the distinct dates of the imported entries, so several entries on one
        // date count once.
        for (const Entry& e : first.plan.toAdd)
            dates.insert(e.date);
        QCOMPARE(WorkoutDayCount(db, QStringLiteral("Bob")), qint64(dates.size()));
        QVERIFY(!WeightedLogRows(db, QStringLiteral("Bob")).isEmpty());
        // plan.first is expected to be the earliest date of the plan, and it becomes the trainee's
        // first log date.
        QCOMPARE(FirstLogDate(db, QStringLiteral("Bob")), first.plan.first);
    }

    // Cancel, or a failure part-way, leaves the log and the catalogue as they were.
    void cancelLeavesTheLog()
    {
        TestEnv env;
        addTrainee(env.dbPath(), QStringLiteral("Bob"));
        Database db = Database::open(env.dbPath());
        const qint64 exercisesBefore = exerciseRows(db);
        const Prepared prepared =
            prepareImport(db, QStringLiteral("Bob"), ReadHistory(fixture("strong.csv")));
        // New exercises are needed so the test also checks that a cancelled write takes them back
        // out of the catalogue.
        QVERIFY(!prepared.newExercises.isEmpty());
        int calls = 0;
        // The callback keeps going while written < total and returns false only on the final
        // report, when every row has been written. The cancel therefore has to undo a complete
        // write, and Write returns false.
        QVERIFY(
            !Write(db, QStringLiteral("Bob"), prepared, [&](qsizetype written, qsizetype total) {
                ++calls;
                return written < total; // cancelled at the very end
            }));
        // At least one report before the last shows the cancel came after progress, not before any
        // row.
        QVERIFY(calls >= 2);
        QCOMPARE(logRows(db), 0);
        QCOMPARE(exerciseRows(db), exercisesBefore);

        Prepared broken = prepared;
        // A 300-character note on the last entry is expected to make the database throw DbError
        // after the other rows went in. The counts then show the whole write was undone.
        broken.plan.toAdd.last().description = QString(300, u'x');
        QVERIFY_THROWS_EXCEPTION(DbError, Write(db, QStringLiteral("Bob"), broken));
        QCOMPARE(logRows(db), 0);
        QCOMPARE(exerciseRows(db), exercisesBefore);
    }

    // The window: file and trainee, the exercises with a choice changed, the
    // preview, Cancel during the write and then Finish; the choices are
    // remembered for the next import.
    void wizardImports()
    {
        TestEnv env;
        addTrainee(env.dbPath(), QStringLiteral("Bob"));
        addTrainee(env.dbPath(), QStringLiteral("Al"));
        // Both unit settings are set before the window opens, so the preview and the written rows
        // do not depend on settings left by an earlier run.
        Settings().USWeights = QStringLiteral("N");
        Settings().USMeasures = QStringLiteral("N");
        // The window works through the shared tables opened read-write on the test database. They
        // are closed at the end of the test.
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        {
            // Opened for the second trainee, whom the trainee box is expected to show.
            frmImportHistory wizard(QStringLiteral("Al"));
            wizard.show();
            auto* txtFile = Child<QLineEdit>(wizard, QStringLiteral("txtFile"));
            auto* cboTrainee = Child<QComboBox>(wizard, QStringLiteral("cboTrainee"));
            auto* lstForeign = Child<QListWidget>(wizard, QStringLiteral("lstForeign"));
            auto* optSkip = Child<QRadioButton>(wizard, QStringLiteral("optSkip"));
            auto* txtPreview = Child<QPlainTextEdit>(wizard, QStringLiteral("txtPreview"));
            QVERIFY(txtFile && cboTrainee && lstForeign && optSkip && txtPreview);
            QCOMPARE(cboTrainee->currentText(), QStringLiteral("Al"));
            // The button with index 3 stays disabled while no file is chosen.
            QVERIFY(!wizard.cmdWizard(3)->isEnabled()); // no file yet

            // A refused file keeps the first page, with the reason.
            const QString bad = QDir(env.dir()).filePath(QStringLiteral("bad.csv"));
            QFile badFile(bad);
            QVERIFY(badFile.open(QIODevice::WriteOnly));
            badFile.write("Name,Age\n");
            badFile.close();
            txtFile->setText(bad);
            // A refused file keeps the window on page 1, and the reason goes to the prompt
            // recorded by TestEnv.
            wizard.next();
            QCOMPARE(wizard.currentPage(), 1);
            QVERIFY(env.prompt().last().text.contains(QStringLiteral("Line 1: the heading row")));

            txtFile->setText(fixture(QStringLiteral("hevy.csv")));
            wizard.next();
            QCOMPARE(wizard.currentPage(), 2);
            QVERIFY(wizard.pageText(2).contains(QStringLiteral("This is a Hevy export.")));
            // Ten foreign exercises are listed, because the two spellings of one exercise share a
            // key and appear as one item.
            QCOMPARE(lstForeign->count(), 10); // two spellings of Lat Pulldown are one
            QCOMPARE(lstForeign->item(0)->text(),
                     QStringLiteral("Lat Pulldown (Cable) (4 rows) \u2192 new exercise"));
            lstForeign->setCurrentRow(0);
            // Checking Skip on the selected item changes its label at once, before the window
            // moves on.
            optSkip->setChecked(true);
            QCOMPARE(lstForeign->item(0)->text(),
                     QStringLiteral("Lat Pulldown (Cable) (4 rows) \u2192 skipped"));

            wizard.next();
            QCOMPARE(wizard.currentPage(), 3);
            const QString preview = txtPreview->toPlainText();
            // 13 entries less the 2 entries of the skipped exercise give 11.
            QVERIFY2(preview.contains(QStringLiteral("11 entries to add")), qPrintable(preview));
            QVERIFY(preview.contains(QStringLiteral("Sets of skipped exercises: 4")));
            QVERIFY(
                preview.contains(QStringLiteral("Line 25: the set of Plank has no repetitions.")));

            wizard.next();
            QCOMPARE(wizard.currentPage(), 4);
            QVERIFY(wizard.cmdWizard(4)->isEnabled());
            // Cancels on the first progress report, so the write is interrupted part-way.
            connect(&wizard, &frmImportHistory::writeProgress, &wizard,
                    [&wizard] { wizard.cancelWrite(); });
            // After the cancel, nothing is in the log and the window stays open for another try.
            wizard.finish();
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("The import was cancelled. Nothing was added."));
            QCOMPARE(logRows(Tables().database()), 0);
            QVERIFY(wizard.isVisible());
            // Every wizard button except index 3 is expected to be enabled again, and Cancel
            // disabled.
            for (int i = 0; i < 5; ++i) // the page works again, Cancel no longer
                QCOMPARE(wizard.cmdWizard(i)->isEnabled(), i != 3);
            auto* cmdCancel = Child<QPushButton>(wizard, QStringLiteral("cmdCancel"));
            QVERIFY(cmdCancel);
            QVERIFY(!cmdCancel->isEnabled());

            // The cancel connection is removed so the second finish runs to its end.
            disconnect(&wizard, &frmImportHistory::writeProgress, nullptr, nullptr);
            QSignalSpy imported(&wizard, &frmImportHistory::historyImported);
            wizard.finish();
            QCOMPARE(imported.count(), 1);
            QCOMPARE(env.prompt().last().text,
                     QStringLiteral("11 entries were added to the log of Al."));
            // The second finish adds the 11 entries, and historyImported is emitted once.
            QCOMPARE(logRows(Tables().database()), 11);
        }
        // The next import from Hevy starts from the choices made.
        const QHash<QString, Choice> remembered =
            RememberedChoices(QDir(env.dir()).filePath(RememberedChoicesFileName()), Format::Hevy);
        // The choices are read after the window is destroyed at the end of its block: the skip is
        // kept, and a new exercise is remembered under its foreign name.
        QCOMPARE(remembered.value(ForeignKey("Lat Pulldown (Cable)")).kind, Choice::Kind::Skip);
        QCOMPARE(remembered.value(ForeignKey("Squat (Barbell)")).exercise,
                 QStringLiteral("Squat (Barbell)"));
        Tables().close();
    }

    // The command-line tool: the preview as JSON, the write, a refused file.
    void commandLine()
    {
        // The tool is looked for in the directory of the program binary, and the test is skipped
        // when it is not there.
        const QString tool = QFileInfo(qEnvironmentVariable("LIFTWISE_BIN"))
                                 .dir()
                                 .filePath(QStringLiteral("lw_import"));
        if (!QFileInfo::exists(tool))
            QSKIP("lw_import is not built beside the program");
        TestEnv env;
        addTrainee(env.dbPath(), QStringLiteral("Bob"));
        // A config directory of the test's own with an ini that sets both unit settings to N.
        QDir(env.dir()).mkpath(QStringLiteral("config"));
        QFile ini(QDir(env.dir()).filePath(QStringLiteral("config/LW.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[MAIN]\nUSWeights=N\nUSMeasures=N\n");
        ini.close();
        auto run = [&](const QStringList& args, QByteArray* out) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // XDG_CONFIG_HOME points the tool at the test's ini instead of the user's settings.
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                               QDir(env.dir()).filePath(QStringLiteral("config")));
            // LIFTWISE_HOME is removed so the data directory comes only from --data.
            environment.remove(QStringLiteral("LIFTWISE_HOME"));
            process.setProcessEnvironment(environment);
            process.start(tool, args);
            // waitForFinished(-1) waits with no time limit. It also returns false when the process
            // never started, giving -1, which fails the comparison.
            if (!process.waitForFinished(-1))
                return -1;
            *out = process.readAllStandardOutput();
            return process.exitCode();
        };
        // Every run imports the first fixture for the one trainee with JSON output, and the runs
        // below add their own flags.
        const QStringList common{fixture(QStringLiteral("strong.csv")),
                                 "--trainee",
                                 "Bob",
                                 "--data",
                                 env.dir(),
                                 "--json"};
        QByteArray out;
        QCOMPARE(run(common + QStringList{"--dry-run"}, &out), 0);
        QJsonObject json = QJsonDocument::fromJson(out).object();
        QCOMPARE(json.value("format").toString(), QStringLiteral("Strong"));
        QCOMPARE(json.value("rows_to_add").toInt(), 15);
        QCOMPARE(json.value("rows_skipped").toInt(), 0);
        QCOMPARE(json.value("rows_refused").toArray().size(), 2);
        QCOMPARE(json.value("rows_refused").toArray().at(0).toObject().value("line").toInt(), 28);
        QCOMPARE(json.value("written").toBool(), false);
        {
            // The connection lives only inside the block, so it is closed again before the tool's
            // next run.
            Database db = Database::open(env.dbPath());
            QCOMPARE(logRows(db), 0);
        }
        // With unknown exercises skipped, 7 rows are written. The other 15 − 7 = 8 entries belong
        // to the three exercises missing from the catalogue, and none is created.
        QCOMPARE(run(common + QStringList{"--skip-unknown"}, &out), 0);
        json = QJsonDocument::fromJson(out).object();
        QCOMPARE(json.value("rows_to_add").toInt(), 7); // the three unknown lifts left out
        QCOMPARE(json.value("new_exercises").toArray().size(), 0);
        QCOMPARE(json.value("written").toBool(), true);
        // A third run without skipping adds those 8 entries and reports the 7 already written as
        // rows_skipped, giving 15 log rows.
        QCOMPARE(run(common, &out), 0);
        json = QJsonDocument::fromJson(out).object();
        QCOMPARE(json.value("rows_to_add").toInt(), 8);
        QCOMPARE(json.value("rows_skipped").toInt(), 7);
        {
            Database db = Database::open(env.dbPath());
            QCOMPARE(logRows(db), 15);
        }

        const QString bad = QDir(env.dir()).filePath(QStringLiteral("bad.csv"));
        QFile badFile(bad);
        QVERIFY(badFile.open(QIODevice::WriteOnly));
        badFile.write("Date,Exercise,Category,Weight (kgs),Reps\n2021-01-04,Squat,Legs,x,5\n");
        badFile.close();
        // A refused file gives exit code 1 and still prints JSON with the format and the error.
        QCOMPARE(run({bad, "--trainee", "Bob", "--data", env.dir(), "--json"}, &out), 1);
        json = QJsonDocument::fromJson(out).object();
        QCOMPARE(json.value("format").toString(), QStringLiteral("FitNotes"));
        QVERIFY(json.value("error").toString().contains(
            QStringLiteral("Line 2: Weight (kgs) \"x\" is not a number.")));
        // The refused file added nothing, so the log still holds the 15 rows.
        Database db = Database::open(env.dbPath());
        QCOMPARE(logRows(db), 15);
    }
};

// QTEST_MAIN creates a full application object, which the wizard test needs for its widgets.
QTEST_MAIN(tst_historyimport)
#include "tst_historyimport.moc"
