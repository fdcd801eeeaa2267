// The report engine: the template reader, the shipped templates over a small
// fixture (the rows each one selects), the layout of the pages and the
// failures it reports in words.
#include "app/Clock.h"
#include "app/PdfDevice.h"
#include "app/PrintJob.h"
#include "app/PrintSink.h"
#include "data/Database.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/PdfPrintSink.h"
#include "support/ReportFixture.h"
#include "support/TestEnv.h"
#include "ui/reports/ReportDocument.h"
#include "ui/reports/ReportEngine.h"
#include "ui/reports/ReportJob.h"
#include "ui/reports/frmPrintWorkoutSheet.h"
#include "ui/reports/frmReports.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

// A test program directory with the shipped templates and the fixture.
class ReportEnv
{
public:
    // Order matters here: the shipped templates are copied into the test's program directory
    // first, then the database at the environment's path is opened and the fixture rows are
    // written through it. Later tests read both the copied templates and those rows.
    ReportEnv()
    {
        // Keeps whether the copy succeeded. Tests that need the shipped templates check this flag
        // and skip when it is false.
        templates = CopyReportTemplates(env.dir());
        db = Database::open(env.dbPath());
        AddReportFixture(db);
    }
    // Writes into the reports folder of the program directory and truncates any file already
    // there. A template written under a shipped name therefore replaces the copied one;
    // adjustedTemplateRuns relies on this. A failing QVERIFY here records the failure and returns
    // only from this helper, so the caller goes on.
    void writeTemplate(const QString& name, const QByteArray& text)
    {
        QFile file(QDir(env.dir()).filePath(QStringLiteral("reports/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile closes when it leaves scope, so the text is on disk before the caller prepares
        // a report from it.
        file.write(text);
    }

    // Declared before db, so it is built before db and destroyed after it.
    TestEnv env;
    Database db;
    // Starts false and holds CopyReportTemplates' result once the constructor has run.
    bool templates = false;
};

// The values of one field of the prepared rows, as the report shows them.
QStringList column(const Reports::Prepared& prepared, const QString& field)
{
    // Gives one text per prepared row, in row order. An empty selection gives an empty list, which
    // is how "log of nobody" expects {}.
    QStringList values;
    // indexOf gives -1 when the source has no such field. Every row then yields "?", so a
    // comparison fails visibly instead of reading out of range.
    const qsizetype index = prepared.rows.fields.indexOf(field);
    // Each value goes through ReportDocument::valueText. The expected lists therefore hold display
    // text such as "40" or a short date, not raw variants.
    for (const QVariantList& row : prepared.rows.rows)
        values << (index >= 0 ? ReportDocument::valueText(row.at(index)) : QStringLiteral("?"));
    return values;
}

// The fixture's program directory with the shared cursors open, for the windows.
class WindowEnv : public ReportEnv
{
public:
    // ReportEnv's constructor has already written the fixture through db. That connection is
    // closed before the shared tables open the same file read-write. The remembered last run is
    // cleared so the LastRun checks see only what this test ran; a window that runs nothing leaves
    // it empty.
    WindowEnv()
    {
        db.close();
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Reports::ForgetLastRun();
    }
    // The body runs before the members and the ReportEnv base are destroyed, so the shared tables
    // close while the sink and the test directory still exist.
    ~WindowEnv() { Tables().close(); }
    // Window runs land in this sink. Tests count sink->jobs and read each job's kind, "preview" or
    // "print", to see what Create did.
    ScopedPdfPrintSink sink;
};

// Selects the first list entry whose text matches exactly. If the list or the entry is not found,
// QVERIFY returns only from here, and the caller goes on with the selection unchanged.
void chooseReport(frmReports& window, const QString& entry)
{
    // The list is found by its object name, so renaming lstReports in the window breaks every test
    // that calls this.
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstReports"));
    QVERIFY(list);
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// Reads the text under the fixed name t.rpt. On a refusal it only warns with the reader's error
// and still returns read.report, so the caller's own checks are what fail.
ReportTemplate readOk(const QByteArray& text)
{
    const ReportTemplates::ReadResult read = ReportTemplates::Read(text, QStringLiteral("t.rpt"));
    if (!read.ok)
        qWarning("%s", qPrintable(read.error));
    return read.report;
}

} // namespace

class tst_reports : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test. With the C locale, numbers and short dates come out the same on
    // every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void readsTemplate()
    {
        // This text exercises the reader's tolerances: a "#" note line, a blank line, a setting
        // name with a capital and a space before the colon ("Subtitle :"), and two columns, the
        // second with alignment and options.
        const ReportTemplates::ReadResult read = ReportTemplates::Read(
            "# a note\n\ntitle: Log\nSubtitle : {LikesToBeCalled}\nsource: log\ngroup: Date\n"
            "page break: yes\norientation: landscape\ngrid: boxes\nrow height: 3\n"
            "column: ExerciseNickName | Exercise | 40\n"
            "column: Weight | Weight (kg) | 20 | right | corner, shade-empty\n",
            QStringLiteral("log.rpt"));
        // QVERIFY2 prints the reader's own error when it refuses the text.
        QVERIFY2(read.ok, qPrintable(read.error));
        const ReportTemplate& r = read.report;
        QCOMPARE(r.title, QStringLiteral("Log"));
        // Braced names are kept as written; the reader does not expand them.
        QCOMPARE(r.subtitle, QStringLiteral("{LikesToBeCalled}"));
        QCOMPARE(r.source, QStringLiteral("log"));
        QCOMPARE(r.group, QStringLiteral("Date"));
        // "page break: yes", "orientation: landscape" and "grid: boxes" each turn on one flag.
        QVERIFY(r.pageBreak && r.landscape && r.boxes);
        // "row height" is read into rowLines.
        QCOMPARE(r.rowLines, 3);
        QCOMPARE(r.columns.size(), 2);
        QCOMPARE(r.columns[1].heading, QStringLiteral("Weight (kg)"));
        QCOMPARE(r.columns[1].width, 20);
        // The fourth column part "right" becomes Qt::AlignRight.
        QCOMPARE(r.columns[1].alignment, Qt::Alignment(Qt::AlignRight));
        // The comma-separated options in the fifth part set flags on that column only. Column 0,
        // which gives no options, keeps corner false.
        QVERIFY(r.columns[1].corner && r.columns[1].shadeEmpty && !r.columns[0].corner);
    }

    void refusesTemplate_data()
    {
        // Each row pairs a template text with the exact error expected from the reader.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray head = "title: T\nsource: log\n";
        // Every expected message begins with this prefix, which names the file given to Read.
        const QString start = QStringLiteral("The report template t.rpt cannot be used: ");
        QTest::newRow("unknown setting") << head + "colour: red\ncolumn: Date | Date | 10\n"
                                         << start + "line 3 has the unknown setting \"colour\".";
        QTest::newRow("no colon") << head + "column Date\n"
                                  << start + "line 3 is not \"setting: value\".";
        QTest::newRow("bad width") << head + "column: Date | Date | wide\n"
                                   << start + "line 3 gives a width that is not a percentage "
                                              "from 1 to 100.";
        QTest::newRow("bad alignment") << head + "column: Date | Date | 10 | up\n"
                                       << start + "line 3 gives an alignment other than left, "
                                                  "right or centre.";
        QTest::newRow("bad option") << head + "column: Date | Date | 10 | left | bold\n"
                                    << start + "line 3 has the unknown column option \"bold\".";
        QTest::newRow("bad yes/no") << head + "page break: maybe\n"
                                    << start + "line 3 takes yes or no.";
        // File-wide checks name no line. These are a missing title, source or column, and a width
        // total over 100.
        QTest::newRow("no title") << QByteArray("source: log\ncolumn: Date | Date | 10\n")
                                  << start + "it has no title.";
        QTest::newRow("no source")
            << QByteArray("title: T\ncolumn: Date | Date | 10\n") << start + "it names no source.";
        QTest::newRow("no column") << head << start + "it has no column.";
        // The widths add up as 60 + 60 = 120, and the message gives that sum.
        QTest::newRow("too wide") << head + "column: Date | Date | 60\ncolumn: Sets | Sets | 60\n"
                                  << start + "its columns take 120 percent of the page's width, "
                                             "more than 100.";
        QTest::newRow("not UTF-8") << head + "empty: \xff\xfe\n"
                                   << start + "the file is not UTF-8 text.";
    }

    void refusesTemplate()
    {
        // Fetches the current data row's template text and the message expected for it.
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const ReportTemplates::ReadResult read =
            ReportTemplates::Read(text, QStringLiteral("t.rpt"));
        // A refused template must report ok false and give the exact message, prefix included.
        QVERIFY(!read.ok);
        QCOMPARE(read.error, message);
    }

    // Each shipped template over the fixture: the rows its formula selects.
    void shippedTemplatesSelect_data()
    {
        // Each row names a shipped template, the formula that limits it (empty means no limit),
        // one field, and that field's values in the order the prepared rows come.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("trainees") << "trainees.rpt" << QString() << "LikesToBeCalled"
                                  << QStringList{"Bob", "Jo's", "Jo"};
        // The third workout row has an empty exercise; in the next row the same position is the
        // "Rest day" program.
        QTest::newRow("workout of Jo's")
            << "workout.rpt" << Reports::TraineeFormula(QStringLiteral("Jo's"))
            << "ExerciseNickName" << QStringList{"Test press", "Test fly", "", "Test row"};
        QTest::newRow("workout days")
            << "workout.rpt" << Reports::TraineeFormula(QStringLiteral("Jo's")) << "ProgramName"
            << QStringList{"Test push", "Test push", "Rest day", "Test pull"};
        // Dates are listed as ISO text because the test converts the displayed short dates before
        // comparing.
        QTest::newRow("log of Jo's, by date")
            << "log.rpt" << Reports::TraineeFormula(QStringLiteral("Jo's")) << "Date"
            << QStringList{"2024-02-01", "2024-02-02", "2024-02-03"};
        QTest::newRow("log of Jo") << "log.rpt" << Reports::TraineeFormula(QStringLiteral("Jo"))
                                   << "Weight" << QStringList{"40"};
        // A formula for an empty trainee name selects no rows.
        QTest::newRow("log of nobody")
            << "log.rpt" << Reports::TraineeFormula(QString()) << "Weight" << QStringList{};
        QTest::newRow("sheet, day 3, level 2")
            << "workout sheet.rpt" << Reports::WorkoutSheetFormula(3, 2, QStringLiteral("Bob"))
            << "ExerciseNickName" << QStringList{"Test row"};
        QTest::newRow("sheet, level 2 sets")
            << "workout sheet.rpt" << Reports::WorkoutSheetFormula(3, 2, QStringLiteral("Bob"))
            << "Set1" << QStringList{"12"};
        QTest::newRow("sheet, level 1 sets of Jo's")
            << "workout sheet.rpt" << Reports::WorkoutSheetFormula(3, 1, QStringLiteral("Jo's"))
            << "Sets" << QStringList{"2"};
        // The day 8 row, named for all days, keeps the exercises that have no sets: the same four
        // rows the workout report selects for Jo's.
        QTest::newRow("sheet, all days keeps exercises without sets")
            << "workout sheet.rpt" << Reports::WorkoutSheetFormula(8, 2, QStringLiteral("Bob"))
            << "ExerciseNickName" << QStringList{"Test press", "Test fly", "", "Test row"};
    }

    void shippedTemplatesSelect()
    {
        QFETCH(QString, name);
        QFETCH(QString, formula);
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        // Built per data row, so each row gets its own test directory, fixture and template
        // copies.
        ReportEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // Repeats initTestCase's setting, so the date conversion below reads the C locale's short
        // format.
        QLocale::setDefault(QLocale(QLocale::C));
        // Prepares the rows for the template named by this data row, limited by its formula.
        const Reports::Prepared prepared = Reports::PrepareReport(env.db, name, formula);
        QVERIFY2(prepared.ok(), qPrintable(prepared.error));
        QStringList shown = column(prepared, field);
        // valueText gives the C locale's short date. Parsing it back and writing ISO makes the
        // expected values independent of that format. A value that does not parse becomes an empty
        // string.
        if (field == QLatin1String("Date")) // the C locale's short date: compare as ISO
            for (QString& v : shown)
                v = QLocale::c().toDate(v, QLocale::ShortFormat).toString(Qt::ISODate);
        QCOMPARE(shown, values);
    }

    void sheetHoldsTheLevelsSets()
    {
        // One sheet row for day 3 at level 2 for Bob. Its Set1 to SetN fields hold that level's
        // starting sets.
        ReportEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        const Reports::Prepared prepared =
            Reports::PrepareReport(env.db, QStringLiteral("workout sheet.rpt"),
                                   Reports::WorkoutSheetFormula(3, 2, QStringLiteral("Bob")));
        QVERIFY2(prepared.ok(), qPrintable(prepared.error));
        // Exactly one row, so the .first() calls below read that row.
        QCOMPARE(prepared.rows.rows.size(), 1);
        QStringList sets;
        // The expected list has six entries, so this holds only while MaxStartingSets is 6. A SetN
        // field the source lacks shows as "?".
        for (int n = 1; n <= MaxStartingSets; ++n)
            sets << column(prepared, QStringLiteral("Set%1").arg(n)).first();
        // The first three sets hold 12, 10 and 8; the remaining ones are empty text.
        QCOMPARE(sets, (QStringList{"12", "10", "8", "", "", ""}));
        QCOMPARE(column(prepared, QStringLiteral("Day")), QStringList{"3"});
    }

    void failuresInWords_data()
    {
        // An empty text means no template is written, which leaves none.rpt missing from the
        // program directory.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        const QByteArray ok = "title: T\nsource: log\ncolumn: Weight | Weight | 10\n";
        // An unknown source is refused with the full list of the five sources.
        QTest::newRow("unknown source")
            << "a.rpt" << QByteArray("title: T\nsource: logs\ncolumn: A | A | 10\n") << QString()
            << "The report template a.rpt names the data source "
               "\"logs\", which does not exist. The sources are: "
               "trainees, exercises, workout, log, workout sheet.";
        // A braced name in the title ("{Name}") is checked against the source's fields as well.
        QTest::newRow("unknown field") << "a.rpt"
                                       << QByteArray("title: {Name}\nsource: log\ncolumn: Weight | "
                                                     "W | 10\n")
                                       << QString()
                                       << "The report template a.rpt names the field \"Name\", "
                                          "which the data source \"log\" does not have.";
        // In these messages the table name is shown in lower case ("{routine.Day}") even though
        // the formula wrote "Routine".
        QTest::newRow("formula the report cannot take")
            << "a.rpt" << ok << "{Routine.Day} = 1"
            << "The report a.rpt cannot be limited by {routine.Day}.";
        // Of the user fields, a formula here may use only the name on the log; City is refused.
        QTest::newRow("user field other than the name on the log")
            << "a.rpt" << ok << "{User.City} = 'Oslo'"
            << "The report a.rpt cannot be limited by {user.City}.";
        // A field that the User table does not have fails when the formula is read. That message
        // names the table as written.
        QTest::newRow("formula that cannot be read")
            << "a.rpt" << ok << "{User.Nickname} = 'Bob'"
            << "The selection formula names the field \"Nickname\" of the table \"User\", which "
               "the table does not have.";
        // The empty message means only the start of the error is checked, because the rest names a
        // folder that changes with each test directory.
        QTest::newRow("missing template") << "none.rpt" << QByteArray() << QString() << QString();
    }

    // Each case must fail to prepare. The error is compared whole, or by its start for the missing
    // template.
    void failuresInWords()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        // Each case starts from a fresh copy of the templates and fixture, so a template written
        // for one case is gone in the next.
        ReportEnv env;
        // When text is given, the template is written into the reports folder before PrepareReport
        // looks for it.
        if (!text.isEmpty())
            env.writeTemplate(name, text);
        const Reports::Prepared prepared = Reports::PrepareReport(env.db, name, formula);
        QVERIFY(!prepared.ok());
        // Unlike the template errors, this message quotes the file name.
        if (message.isEmpty())
            QVERIFY2(prepared.error.startsWith(
                         QStringLiteral("The report template \"none.rpt\" cannot be found in ")),
                     qPrintable(prepared.error));
        else
            QCOMPARE(prepared.error, message);
    }

    // The copy in the data folder is the one that runs: a user's adjustment wins.
    void adjustedTemplateRuns()
    {
        ReportEnv env;
        // Overwrites the copied log.rpt in the program directory's reports folder. PrepareReport
        // reads it from there, so the title comes back as "Adjusted".
        env.writeTemplate(QStringLiteral("log.rpt"),
                          "title: Adjusted\nsource: log\ncolumn: Weight | W | 10\n");
        const Reports::Prepared prepared =
            Reports::PrepareReport(env.db, QStringLiteral("log.rpt"), QString());
        QVERIFY2(prepared.ok(), qPrintable(prepared.error));
        // The prepared report carries the adjusted template, so the title read from the file
        // written above is the one used.
        QCOMPARE(prepared.report.title, QStringLiteral("Adjusted"));
    }

    // The shipped log report names the trainee of its formula, also over an
    // empty log; it shows each entry with its course.
    void logReportOfTheTrainee_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("title");
        // Each listed text must appear, exactly, among the first page's texts.
        QTest::addColumn<QStringList>("shown"); // texts of the first page
        // Ann has no rows in the log, so her first page shows the empty-log line in place of
        // entries.
        QTest::newRow("an empty log")
            << "Ann" << QStringLiteral("Workout log \u2013 Ann")
            << QStringList{"Ann", "Workout log of Ann", "No workouts have been logged."};
        QTest::newRow("a cardio entry")
            << "Jo" << QStringLiteral("Workout log \u2013 Jo")
            << QStringList{"Jo", "Workout log of Jo", "Course", "track", "Test row"};
    }

    void logReportOfTheTrainee()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        ReportEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // Adds a cardio entry for Jo that has time, distance and course but no weight. This is
        // where the "Course" and "track" texts in the Jo row come from.
        env.db.exec(QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
                                   "[ExerciseNickName], [Time], [Distance], [Course]) "
                                   "VALUES ('Jo', '2024-03-02', 'Test run', 31, 5, 'track')"));
        // The same formula drives both the run below and the second preparation.
        const QString formula = Reports::TraineeFormula(trainee);
        ScopedPdfPrintSink sink;
        // A preview run with no parent window goes to the PDF sink. An empty returned error means
        // it ran.
        const QString error = Reports::RunReport(nullptr, env.db, QStringLiteral("log.rpt"),
                                                 formula, Reports::Destination::Preview);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(sink->jobs.size(), 1);
        // The job's title is "Workout log – " followed by the trainee's name, for an empty log
        // too.
        QCOMPARE(sink->jobs[0].title, title);

        const Reports::Prepared prepared =
            Reports::PrepareReport(env.db, QStringLiteral("log.rpt"), formula);
        QVERIFY2(prepared.ok(), qPrintable(prepared.error));
        // The document date is fixed so that the footer's {date} text does not depend on the day
        // the test runs.
        ReportDocument document(prepared.report, prepared.rows, QDate(2024, 5, 6));
        QPrinter printer(QPrinter::HighResolution);
        // The page texts reflect the layout for this high-resolution printer's paper.
        document.layoutFor(printer);
        const QStringList texts = document.pageTexts(0);
        // On failure the message gives the missing text and then every text of the page, joined by
        // "|".
        for (const QString& text : shown)
            QVERIFY2(texts.contains(text), qPrintable(text + u'|' + texts.join(u'|')));
    }

    // Every shipped report previews to a PDF, and printing goes through the
    // printer's own answer.
    void everyReportRendersToPdf_data()
    {
        // Each row names one shipped template and the formula that limits it; an empty formula
        // runs it unlimited.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("formula");
        QTest::newRow("trainees") << "trainees.rpt" << QString();
        QTest::newRow("exercise") << "exercise.rpt" << QString();
        QTest::newRow("workout") << "workout.rpt"
                                 << Reports::TraineeFormula(QStringLiteral("Jo's"));
        QTest::newRow("log") << "log.rpt" << Reports::TraineeFormula(QStringLiteral("Jo's"));
        // The workout sheet runs at day 8 and level 1 for Jo's.
        QTest::newRow("sheet") << "workout sheet.rpt"
                               << Reports::WorkoutSheetFormula(8, 1, QStringLiteral("Jo's"));
    }

    void everyReportRendersToPdf()
    {
        QFETCH(QString, name);
        QFETCH(QString, formula);
        ReportEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // Preview runs go to this PDF sink; its jobs list is read below.
        ScopedPdfPrintSink sink;
        // When LW_REPORT_PDF_DIR is set, the sink writes there and each PDF is kept under the
        // template's name.
        if (!qEnvironmentVariableIsEmpty("LW_REPORT_PDF_DIR"))
            sink->folder = qEnvironmentVariable("LW_REPORT_PDF_DIR");
        const QString error =
            Reports::RunReport(nullptr, env.db, name, formula, Reports::Destination::Preview);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(sink->jobs.size(), 1);
        QCOMPARE(sink->jobs[0].kind, QStringLiteral("preview"));
        QVERIFY(sink->jobs[0].pages >= 1);
        // Spaces become dashes and ".pdf" is added to the whole name, e.g. "workout sheet.rpt"
        // becomes "workout-sheet.rpt.pdf". QString(name) is copied first because replace changes
        // its string in place.
        if (!sink->folder.isEmpty())
            QFile::rename(sink->jobs[0].pdf, QDir(sink->folder)
                                                 .filePath(QString(name).replace(u' ', u'-') +
                                                           QStringLiteral(".pdf")));
        // The run is remembered with the formula it was given, unchanged.
        QCOMPARE(Reports::LastRun().formula, formula);
    }

    void printerFailureIsReported()
    {
        ReportEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // Printer runs go to this sink as well.
        ScopedPdfPrintSink sink;
        // With failing set, the sink's print job ends as Failed.
        sink->failing = true;
        // RunReport still returns an empty string: the printer failure is told to the user through
        // a prompt, not returned.
        QCOMPARE(Reports::RunReport(nullptr, env.db, QStringLiteral("trainees.rpt"), QString(),
                                    Reports::Destination::Printer),
                 QString());
        QCOMPARE(sink->jobs.size(), 1);
        QCOMPARE(sink->jobs[0].outcome, PrintOutcome::Failed);
        // Exactly one message. Its middle names the printer, which varies, so only its start and
        // end are compared.
        QCOMPARE(env.env.prompt().texts().size(), 1);
        const QString told = env.env.prompt().last().text;
        QVERIFY2(
            told.startsWith(QStringLiteral("The printer ")) &&
                told.endsWith(QStringLiteral(" reported an error; the report was not printed.")),
            qPrintable(told));
    }

    // A long log: numbered pages, the column headings and the section's
    // heading on every page the section runs onto.
    void longReportPaginates()
    {
        // The same log template that the preview tests read, with a group heading and a three-part
        // footer.
        const ReportTemplate report = readOk(
            "title: Workout log\nsubtitle: {LikesToBeCalled}\nsource: log\ngroup: Date\n"
            "group heading: Workout of {Date}\nfooter: Printed {date} | | Page {page} of {pages}\n"
            "column: ExerciseNickName | Exercise | 50\ncolumn: Weight | Weight | 20 | right\n");
        ReportRows rows;
        rows.fields = QStringList{"LikesToBeCalled", "Date", "ExerciseNickName", "Weight"};
        // i / 150 puts rows 0–149 on 1 January and rows 150–299 on 2 January. The first group
        // alone runs past page 1, so its heading must repeat on page 2 with "(continued)".
        for (int i = 0; i < 300; ++i)
            rows.rows.append({QStringLiteral("Jo's"), QDate(2024, 1, 1 + i / 150),
                              QStringLiteral("Bench press"), 40.0 + i});
        ReportDocument document(report, rows, QDate(2024, 5, 6));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
        ReportJob job(document, QStringLiteral("Workout log"));
        // PaintJob lays the job out for this printer and paints every page. The page count is read
        // after it for that reason.
        QVERIFY(PaintJob(job, printer));
        const int pages = document.pageCount();
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        QCOMPARE(PdfPageCount(printer.outputFileName()), pages);
        // The expected group heading uses the default locale's short date, the C locale set in
        // initTestCase.
        const QString date = QLocale().toString(QDate(2024, 1, 1), QLocale::ShortFormat);
        for (int p = 0; p < pages; ++p) {
            const QStringList texts = document.pageTexts(p);
            // p is zero-based, so page p shows "Page p+1 of pages".
            QVERIFY2(texts.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)),
                     qPrintable(texts.join(u'|')));
            QVERIFY(texts.contains(QStringLiteral("Exercise")));
            QVERIFY(texts.contains(QStringLiteral("Weight")));
        }
        QVERIFY(document.pageTexts(0).contains(QStringLiteral("Workout log")));
        QVERIFY(document.pageTexts(0).contains(QStringLiteral("Jo's")));
        QVERIFY(document.pageTexts(0).contains(QStringLiteral("Workout of ") + date));
        QVERIFY(document.pageTexts(1).contains(QStringLiteral("Workout of ") + date +
                                               QStringLiteral(" (continued)")));
        // The title is only on the first page.
        QVERIFY(!document.pageTexts(1).contains(QStringLiteral("Workout log")));
        // Every row is on some page, once.
        int shown = 0;
        // count() counts exact entries of the list. A total of 300 means no row was dropped or
        // repeated at a page break.
        for (int p = 0; p < pages; ++p)
            shown += static_cast<int>(document.pageTexts(p).count(QStringLiteral("Bench press")));
        QCOMPARE(shown, 300);
    }

    // A report saved as PDF keeps its words: what a PDF reader copies or
    // searches is what the pages show, ligatures ("fl", "ffi") spelled out,
    // wrapped notes and page numbers included; its fonts are in the file.
    void reportPdfKeepsItsWords()
    {
        // Looked up on the PATH. Without it the test fails rather than skips.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed");
        const ReportTemplate report = readOk(
            "title: Workout log\nsubtitle: {LikesToBeCalled}\nsource: log\ngroup: Date\n"
            "footer: Printed {date} | | Page {page} of {pages}\n"
            "column: ExerciseNickName | Exercise | 30\ncolumn: Weight | Weight | 15 | right\n"
            "column: Note | Note | 20\n");
        ReportRows rows;
        rows.fields = QStringList{"LikesToBeCalled", "Date", "ExerciseNickName", "Weight", "Note"};
        // "fly", "Office" and the note's "flight" and "first" hold letter pairs a font may join
        // into one glyph, and "Zoë" adds a letter outside ASCII. The extracted words must still
        // match these spellings.
        const QStringList names = {QStringLiteral("Dumbbell fly"), QStringLiteral("Office stretch"),
                                   QStringLiteral("Zoë's cable row")};
        // i / 40 gives three dates of 40 rows each. Only rows where i % 7 is 0 get the note, which
        // is 18 of the 120 rows. The note is long enough to wrap within its 20-percent column.
        for (int i = 0; i < 120; ++i)
            rows.rows.append({QStringLiteral("Jo"), QDate(2024, 1, 1 + i / 40), names[i % 3],
                              40.0 + i,
                              i % 7 ? QVariant()
                                    : QVariant(QStringLiteral("Felt stiff after the flight, so the "
                                                              "first sets were light and slow"))});
        ReportDocument document(report, rows, QDate(2024, 5, 6));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath(QStringLiteral("words.pdf")));
        ReportJob job(document, QStringLiteral("Workout log"));
        QVERIFY(PaintJob(job, printer));
        QCOMPARE(PdfPageCount(printer.outputFileName()), document.pageCount());
        QFile file(printer.outputFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Every font descriptor has an embedded TrueType font file, so equal counts mean that no
        // font is left out of the file.
        QCOMPARE(bytes.count("/FontFile2"), bytes.count("/Type /FontDescriptor"));

        QProcess extract;
        // "-" makes pdftotext write the text to standard output. The wait is up to 60 seconds.
        extract.start(pdftotext, {printer.outputFileName(), QStringLiteral("-")});
        QVERIFY(extract.waitForFinished(60000));
        // Both sides are split into words on any whitespace and sorted before comparing. Line
        // breaks and reading order may differ, but every word must appear as often in the PDF as
        // on the pages.
        const QStringList read =
            QString::fromUtf8(extract.readAllStandardOutput())
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QStringList shown;
        for (int p = 0; p < document.pageCount(); ++p)
            for (const QString& text : document.pageTexts(p))
                shown << text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QStringList sortedRead = read;
        sortedRead.sort();
        shown.sort();
        QCOMPARE(sortedRead, shown);
    }

    // Pages said to be plain that hold a picture still get it: they are
    // painted on the printer.
    void picturesOnPlainPagesArePrinted()
    {
        // A bare job with two pages whatever the printer. It claims plain pages and reports no
        // print failure.
        struct PictureJob : PrintJob
        {
            QString title() const override { return QStringLiteral("Picture"); }
            // The returned count is the number of pages PaintJob paints.
            int layout(QPrinter&) override { return 2; }
            void paintPage(QPainter& painter, int page) const override
            {
                // Both pages get text. Only the second page, index 1, also gets a red 40-by-40
                // image.
                DrawTextRun(painter, QPointF(100, 200), QStringLiteral("Page with a picture"));
                if (page == 1) {
                    QImage picture(40, 40, QImage::Format_RGB32);
                    picture.fill(Qt::red);
                    painter.drawImage(QPointF(100, 300), picture);
                }
            }
            bool plainPages() const override { return true; }
            QString printFailure(const QPrinter&) const override { return {}; }
        } job;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath(QStringLiteral("picture.pdf")));
        QVERIFY(PaintJob(job, printer));
        QCOMPARE(PdfPageCount(printer.outputFileName()), 2);
        QFile file(printer.outputFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An image object in the PDF shows that the picture was painted even though the job
        // claimed plain pages.
        QVERIFY(file.readAll().contains("/Subtype /Image"));
    }

    void reportsWindowCaption_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("caption");
        // Without a trainee the caption is just "Reports"; with one, the name follows in brackets.
        QTest::newRow("no trainee") << QString() << "Reports";
        QTest::newRow("Jo's") << "Jo's"
                              << "Reports (Jo's)";
    }

    void reportsWindowCaption()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, caption);
        WindowEnv env;
        // The window is built for the trainee passed in, whose name appears in its caption.
        frmReports window(trainee);
        QCOMPARE(window.windowTitle(), caption);
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstReports"));
        QVERIFY(list);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        // The workout sheet template is not among these entries; frmPrintWorkoutSheet runs it.
        QCOMPARE(entries,
                 (QStringList{"(none)", "Exercises", "Log", "Trainees", "Workout (day by day)"}));
        // The window opens on "(none)", and its first destination option, the one that runs a
        // preview, is checked.
        QCOMPARE(list->currentRow(), 0);
        auto* optDestination0 = Child<QRadioButton>(window, QStringLiteral("optDestination0"));
        QVERIFY(optDestination0);
        QVERIFY(optDestination0->isChecked());
    }

    // What Create runs, or says, for each entry with and without a trainee.
    void reportsWindowCreates_data()
    {
        // Each row selects one entry for the given trainee. An empty message means the run must go
        // ahead; otherwise that message must be the only prompt.
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        // "(none)" is refused even when a trainee is given.
        QTest::newRow("(none)") << "Jo's"
                                << "(none)" << QString() << QString()
                                << "You need to select a report.";
        QTest::newRow("trainees without a trainee") << QString() << "Trainees"
                                                    << "trainees.rpt" << QString() << QString();
        QTest::newRow("exercises without a trainee") << QString() << "Exercises"
                                                     << "exercise.rpt" << QString() << QString();
        // The log and workout entries need a trainee. Their empty template name and formula mean
        // nothing ran, so LastRun stays as WindowEnv cleared it.
        QTest::newRow("log without a trainee")
            << QString() << "Log" << QString() << QString()
            << "The workout log report is for specific trainees. You need to select a trainee "
               "before creating this report.";
        QTest::newRow("workout without a trainee")
            << QString() << "Workout (day by day)" << QString() << QString()
            << "The workout report is for specific trainees. You need to select a trainee "
               "before creating this report.";
        // The trainee's quote is doubled inside the formula's quotes: Jo's becomes 'Jo''s'.
        QTest::newRow("log of Jo's") << "Jo's"
                                     << "Log"
                                     << "log.rpt"
                                     << "{User.LikesToBeCalled} = 'Jo''s'" << QString();
        QTest::newRow("workout of Jo's") << "Jo's"
                                         << "Workout (day by day)"
                                         << "workout.rpt"
                                         << "{User.LikesToBeCalled} = 'Jo''s'" << QString();
    }

    void reportsWindowCreates()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, entry);
        QFETCH(QString, templateName);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        WindowEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // The window is built for the trainee of this data row.
        frmReports window(trainee);
        chooseReport(window, entry);
        auto* cmdCreate = Child<QPushButton>(window, QStringLiteral("cmdCreate"));
        QVERIFY(cmdCreate);
        cmdCreate->click();
        // A run asks nothing and makes one preview job. A refusal shows just the message and makes
        // no job.
        if (message.isEmpty()) {
            QCOMPARE(env.env.prompt().asked.size(), 0);
            QCOMPARE(env.sink->jobs.size(), 1);
            QCOMPARE(env.sink->jobs[0].kind, QStringLiteral("preview"));
        } else {
            QCOMPARE(env.env.prompt().texts(), QStringList{message});
            QCOMPARE(env.sink->jobs.size(), 0);
        }
        // The last run records the template name and formula, both empty after a refusal.
        QCOMPARE(Reports::LastRun().templateName, templateName);
        QCOMPARE(Reports::LastRun().formula, formula);
    }

    // Log then Trainees in one opening: the trainees report is not limited;
    // Print sends it to the printer; a failure is told and the window stays.
    void reportsWindowRunsInTurn()
    {
        WindowEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // The window is built for Jo's.
        frmReports window(QStringLiteral("Jo's"));
        auto* create = window.findChild<QPushButton*>(QStringLiteral("cmdCreate"));
        QVERIFY(create);
        // The log's formula names Jo's, as LastRun shows next.
        chooseReport(window, QStringLiteral("Log"));
        create->click();
        // The formula is the one reportsWindowCreates expects for Jo's.
        QCOMPARE(Reports::LastRun().formula, QStringLiteral("{User.LikesToBeCalled} = 'Jo''s'"));
        auto* optDestination1 = Child<QRadioButton>(window, QStringLiteral("optDestination1"));
        QVERIFY(optDestination1);
        // optDestination1 sends the following runs to the printer.
        optDestination1->click();
        chooseReport(window, QStringLiteral("Trainees"));
        create->click();
        // The trainees report ignores the trainee of the window, so the formula that the log run
        // used is not carried over.
        QCOMPARE(Reports::LastRun().formula, QString());
        QCOMPARE(Reports::LastRun().destination, Reports::Destination::Printer);
        QCOMPARE(env.sink->jobs.size(), 2);
        QCOMPARE(env.sink->jobs[1].kind, QStringLiteral("print"));

        // Removing the copied template makes the next Create fail at finding it. The selection and
        // the printer destination are unchanged.
        QFile::remove(QDir(env.env.dir()).filePath(QStringLiteral("reports/trainees.rpt")));
        create->click();
        // A single prompt in all, because the two earlier runs asked nothing. The job count stays
        // at 2.
        QCOMPARE(env.env.prompt().asked.size(), 1);
        QVERIFY2(env.env.prompt().last().text.startsWith(
                     QStringLiteral("The report template \"trainees.rpt\" cannot be found")),
                 qPrintable(env.env.prompt().last().text));
        QCOMPARE(env.sink->jobs.size(), 2);
    }

    // The option number is the suffix of the optDayN button to click.
    void workoutSheetFormula_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("formula");
        // Option 2 is day 3. The level in each formula is the one the window holds for that
        // trainee: 2 for Bob, 1 for Jo's.
        QTest::newRow("Bob, day 3") << "Bob" << 2 << "Day 3 sheet"
                                    << "{Routine.Day} = 3 and {StartingSetsAndReps.Level} = 2 and "
                                       "{User.LikesToBeCalled} = 'Bob'";
        // Option 7 is "All days", whose formula has no Routine.Day term.
        QTest::newRow("Bob, all days") << "Bob" << 7 << "All days"
                                       << "{StartingSetsAndReps.Level} = 2 and "
                                          "{User.LikesToBeCalled} = 'Bob'";
        QTest::newRow("Jo's, day 1") << "Jo's" << 0 << "Day 1 sheet"
                                     << "{Routine.Day} = 1 and {StartingSetsAndReps.Level} = 1 "
                                        "and {User.LikesToBeCalled} = 'Jo''s'";
    }

    void workoutSheetFormula()
    {
        QFETCH(QString, trainee);
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(QString, formula);
        WindowEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        // Opens the workout sheet window for the trainee of this data row.
        frmPrintWorkoutSheet window(trainee);
        QCOMPARE(window.windowTitle(), QStringLiteral("Print workout sheets"));
        auto* lblName = Child<QLabel>(window, QStringLiteral("lblName"));
        QVERIFY(lblName);
        // The label shows the trainee's name as given, quote included.
        QCOMPARE(lblName->text(), trainee);
        auto* optDay = Child<QRadioButton>(window, QStringLiteral("optDay%1").arg(option));
        QVERIFY(optDay);
        optDay->click();
        auto* lblDay = Child<QLabel>(window, QStringLiteral("lblDay"));
        QVERIFY(lblDay);
        // Clicking a day option updates the caption to "Day N sheet", or to "All days" for option
        // 7.
        QCOMPARE(lblDay->text(), caption);
        auto* cmdCreate = Child<QPushButton>(window, QStringLiteral("cmdCreate"));
        QVERIFY(cmdCreate);
        cmdCreate->click();
        // Create asks nothing and makes one job from "workout sheet.rpt".
        QCOMPARE(env.env.prompt().asked.size(), 0);
        QCOMPARE(Reports::LastRun().templateName, QStringLiteral("workout sheet.rpt"));
        QCOMPARE(Reports::LastRun().formula, formula);
        QCOMPARE(env.sink->jobs.size(), 1);
    }

    void workoutSheetReopensAtDayOne()
    {
        WindowEnv env;
        {
            frmPrintWorkoutSheet window(QStringLiteral("Bob"));
            auto* optDay5 = Child<QRadioButton>(window, QStringLiteral("optDay5"));
            QVERIFY(optDay5);
            optDay5->click();
            // day() is the option number plus one: optDay5 gives 6.
            QCOMPARE(window.day(), 6);
        }
        // A trainee without a row keeps the level read last.
        frmPrintWorkoutSheet window(QStringLiteral("Nobody"));
        // The day chosen in the closed window is not kept; a new window starts at day 1 with
        // optDay0 checked.
        QCOMPARE(window.day(), 1);
        auto* optDay0 = Child<QRadioButton>(window, QStringLiteral("optDay0"));
        QVERIFY(optDay0);
        QVERIFY(optDay0->isChecked());
        auto* lblDay = Child<QLabel>(window, QStringLiteral("lblDay"));
        QVERIFY(lblDay);
        QCOMPARE(lblDay->text(), QStringLiteral("Day 1 sheet"));
        QCOMPARE(window.level(), 2);
    }
};

QTEST_MAIN(tst_reports)
#include "tst_reports.moc"
