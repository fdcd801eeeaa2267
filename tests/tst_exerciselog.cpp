// The exercise log window: the trainee's rows in the grid, sorting by a
// heading, typed cells checked against their columns, Apply and Delete with
// their messages, a write that stands although reading the log again fails,
// and the log report.
#include "app/Clock.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/ExerciseLogQueries.h"
#include "data/RecordSet.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/PdfPrintSink.h"
#include "support/ReportFixture.h"
#include "support/TestEnv.h"
#include "ui/reports/ExerciseLogModel.h"
#include "ui/reports/ReportEngine.h"
#include "ui/reports/frmExercises.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

class LogEnv
{
public:
    LogEnv()
    {
        // CopyReportTemplates reports whether the report templates could be copied into the test
        // directory; createRunsTheLogReport skips when this stays false.
        templates = CopyReportTemplates(env.dir());
        {
            Database db = Database::open(env.dbPath());
            AddReportFixture(db);
        }
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        // Clears the record of the last report run, so Reports::LastRun in createRunsTheLogReport
        // can only show the run made by that test.
        Reports::ForgetLastRun();
    }
    // Closes the shared tables so that the next test's LogEnv opens them again from its own fresh
    // TestEnv.
    ~LogEnv() { Tables().close(); }

    // The Weight of every row of the trainee, in table order.
    QStringList weights(const QString& trainee)
    {
        QStringList out;
        // The trainee is bound as a parameter, so a name with an apostrophe such as Jo's needs no
        // quoting. Ordering by rowid gives insertion order, the same order the grid shows before
        // any sort.
        QSqlQuery q = Tables().database().select(
            QStringLiteral("SELECT [Weight] From SetsAndReps Where [LikesToBeCalled] = ? Order "
                           "by rowid"),
            {trainee});
        while (Tables().database().nextRow(q))
            out << q.value(0).toString();
        return out;
    }

    // A field of the trainee's first row in table order, as stored.
    QString firstStored(const QString& trainee, const QString& field)
    {
        // The field name is placed inside the brackets through arg(), and the trainee is bound.
        // LIMIT 1 reads only the first row in rowid order.
        QSqlQuery q = Tables().database().select(
            QStringLiteral("SELECT [%1] From SetsAndReps Where [LikesToBeCalled] = ? Order by "
                           "rowid LIMIT 1")
                .arg(field),
            {trainee});
        // Gives an empty string when the trainee has no row. A stored Null also reads back as an
        // empty string, which the data rows of cellEditsAreChecked rely on for Duration and
        // Location.
        const QString value = Tables().database().nextRow(q) ? q.value(0).toString() : QString();
        // nextRow is called only once here, so the read is ended explicitly.
        Tables().database().endRead(q);
        return value;
    }

    // Members are built in declaration order, so the TestEnv and the print sink exist before the
    // constructor body copies templates and opens the tables.
    TestEnv env;
    ScopedPdfPrintSink sink;
    bool templates = false;
};

// Reads the display texts of one column, top to bottom, which is why dates come back in the short
// form, for example 2/1/24. The column is found by its field name, not by its position.
QStringList columnTexts(const ExerciseLogModel& model, const QString& field)
{
    int column = 0;
    while (column < model.columnCount() && model.fieldName(column) != field)
        ++column;
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.data(model.index(r, column)).toString();
    return out;
}

// Gives -1 when no column carries the field; cellEditsAreChecked checks for this before using the
// index.
int columnOf(const ExerciseLogModel& model, const QString& field)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.fieldName(c) == field)
            return c;
    return -1;
}

void click(frmExercises& window, const char* name)
{
    // Finds the button by object name. On failure QVERIFY records it and returns from this helper
    // only.
    auto* control = Child<QPushButton>(window, QString::fromLatin1(name));
    QVERIFY(control);
    control->click();
}

} // namespace

class tst_exerciselog : public QObject
{
    Q_OBJECT

private slots:
    // A US English default locale gives month-first short dates: 2/1/24 is February 1, and the
    // typed 3/4/24 in cellEditsAreChecked_data is read as March 4.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after every test, so the requery fault set in writeStandsWhenRereadingFails and the day
    // fixed in cellEditsAreChecked do not carry into later tests.
    void cleanup()
    {
        RecordSet::setRequeryFault(nullptr);
        Clock::setToday(QDate());
    }

    // Jo's has an apostrophe in the name: the grid holds Jo's rows only.
    void gridHoldsTheTraineesRows()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Exercise log"));
        const ExerciseLogModel& model = *window.model();
        // The fixture holds three rows for Jo's, and the model loads those rows only, with no rows
        // of other trainees such as Bob.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(columnTexts(model, QStringLiteral("LikesToBeCalled")),
                 QStringList(3, QStringLiteral("Jo's")));
        // With no sort chosen, the rows keep table order, so the weights read 30, 25, 35.
        QCOMPARE(columnTexts(model, QStringLiteral("Weight")), (QStringList{"30", "25", "35"}));
        auto* grid = window.findChild<QTableView*>(QStringLiteral("dbgSetsAndReps"));
        // The trainee column is hidden because it holds the same name on every row; column 1 is
        // the first one shown.
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(!grid->isColumnHidden(1));
        QCOMPARE(model.fieldName(0), QStringLiteral("LikesToBeCalled"));
        QCOMPARE(model.columnCount(), 12); // every field, Location, Duration and Course too
    }

    // Ordering the rows read gives the order the database gives, for every
    // column: empty cells first, numbers before texts, ties in table order.
    void sortingReadRowsMatchesTheDatabase()
    {
        LogEnv env;
        Database& db = Tables().database();
        const QString trainee = QStringLiteral("Mix");
        // The rows mix Nulls, names that differ only in case, a date with a time, and two Squat
        // rows that are equal except for Distance, so each sort has empty cells and ties to place.
        const QList<QVariantList> rows = {
            {"2024-03-02", "Squat", 3, 8, 100.0, QVariant(), "club"},
            {"2024-03-01", "bench", QVariant(), 8, 60.5, 20.0, "Club"},
            {"2024-03-01 18:00:00", "Bench", 3, QVariant(), 60.5, 5.0, QVariant()},
            {"2024-02-28", "Row", 2, 12, QVariant(), 0.0, "home"},
            {"2024-03-02", "Squat", 3, 8, 100.0, 3.0, "club"},
        };
        for (const QVariantList& row : rows)
            db.exec(QStringLiteral("INSERT INTO setsAndReps (LikesToBeCalled, Date, "
                                   "ExerciseNickName, Sets, Reps, Weight, Distance, Location) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    QVariantList{trainee} + row);
        // sorted is loaded once and then re-sorted in memory for each field, while read is loaded
        // afresh with the database ordering by that field. The two must agree.
        ExerciseLogModel sorted(db);
        sorted.load(trainee);
        // ExerciseLogRows gives the full list of the log's fields, so every column is tried as a
        // sort key.
        for (const QString& field : ExerciseLogRows(db, trainee).fields) {
            ExerciseLogModel read(db);
            read.load(trainee, field);
            sorted.sortBy(field);
            QCOMPARE(sorted.orderBy(), field);
            // Every column is compared, not only the sort key, so tied rows must come out in the
            // same order. For example, sorting by Sets gives the Null bench row, then the 2 of
            // Row, then the three 3s in table order: Squat, Bench, Squat.
            for (int column = 0; column < read.columnCount(); ++column)
                QCOMPARE(columnTexts(sorted, read.fieldName(column)),
                         columnTexts(read, read.fieldName(column)));
        }
    }

    void headingSortsAscendingEveryTime()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        const int date = columnOf(*window.model(), QStringLiteral("Date"));
        // Dates show in the short date format.
        const QStringList ascending{"2/1/24", "2/2/24", "2/3/24"};
        // A second click on the same heading still sorts ascending; it does not switch to
        // descending.
        window.dbgSetsAndReps_HeadClick(date);
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Date")), ascending);
        window.dbgSetsAndReps_HeadClick(date);
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Date")), ascending);
        // A click on another heading sorts by that column instead: 30, 25, 35 becomes 25, 30, 35.
        window.dbgSetsAndReps_HeadClick(columnOf(*window.model(), QStringLiteral("Weight")));
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Weight")),
                 (QStringList{"25", "30", "35"}));
    }

    // A typed cell is checked against its column as it is entered: a refusal
    // says what the column takes and the cell keeps its value; what is taken
    // is written by Apply.
    void cellEditsAreChecked_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // the first row's field afterwards
        QTest::addColumn<QString>("message");
        // The sample dates in this message, 12/13/26 and 2026-12-13, are the day fixed by
        // Clock::setToday in cellEditsAreChecked.
        const QString noDate =
            QStringLiteral("The Date column needs a date, such as 12/13/26 or 2026-12-13.");
        QTest::newRow("a number") << "Weight"
                                  << "27.5"
                                  << "27.5" << QString();
        // An emptied Weight is accepted and stored as Null, which firstStored reads back as an
        // empty string.
        QTest::newRow("number emptied: Null") << "Weight"
                                              << ""
                                              << "" << QString();
        // A refused Weight leaves the first row's stored value, 30, in place.
        QTest::newRow("not a number")
            << "Weight"
            << "heavy"
            << "30"
            << "The Weight (lb) column takes a number, such as 12 or 27.5, or nothing.";
        QTest::newRow("short date") << "Date"
                                    << "3/4/24"
                                    << "2024-03-04" << QString();
        QTest::newRow("short date, four-digit year") << "Date"
                                                     << "3/4/2024"
                                                     << "2024-03-04" << QString();
        // A two-digit year of 99 falls in 1999, while 24 in the rows above falls in 2024.
        QTest::newRow("two-digit year of the last century") << "Date"
                                                            << "3/4/99"
                                                            << "1999-03-04" << QString();
        // Spaces around an ISO date are trimmed before the date is read.
        QTest::newRow("ISO date") << "Date"
                                  << " 2024-03-04 "
                                  << "2024-03-04" << QString();
        QTest::newRow("not a date") << "Date"
                                    << "March 4"
                                    << "2024-02-03" << noDate;
        // Unlike Weight, Date cannot be emptied: the refusal keeps the stored 2024-02-03.
        QTest::newRow("date emptied") << "Date"
                                      << ""
                                      << "2024-02-03" << noDate;
        // A name made only of a space counts as empty and is refused.
        QTest::newRow("exercise emptied") << "ExerciseNickName"
                                          << " "
                                          << "Test press"
                                          << "The Exercise column needs the name of an exercise.";
        // 32767 is the largest 16-bit signed integer, so 40000 is refused and the Null Duration
        // stays.
        QTest::newRow("duration beyond its range")
            << "Duration"
            << "40000"
            << ""
            << "The Duration (min) column takes a whole number up to 32767.";
        // 51 characters is one more than the 50 that Location allows.
        QTest::newRow("location too long") << "Location" << QString(51, u'x') << ""
                                           << "The Location column takes at most 50 characters.";
    }

    void cellEditsAreChecked()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        LogEnv env;
        Clock::setToday(QDate(2026, 12, 13));
        frmExercises window(QStringLiteral("Jo's"));
        ExerciseLogModel& model = *window.model();
        const int column = columnOf(model, field);
        QVERIFY(column >= 0);
        // setData returns true exactly when no message is expected, and a refusal is shown at
        // once, as the cell is entered, not later at Apply.
        QCOMPARE(model.setData(model.index(0, column), typed), message.isEmpty());
        QCOMPARE(env.env.prompt().texts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        // cmdChange0 is Apply. It adds no second message, whether the edit was taken or refused.
        click(window, "cmdChange0");
        QCOMPARE(env.env.prompt().asked.size(), message.isEmpty() ? 0 : 1);
        // After Apply no row is left pending, in the refused case as well as the accepted one.
        QCOMPARE(model.pendingRow(), -1);
        QCOMPARE(env.firstStored(QStringLiteral("Jo's"), field), stored);
    }

    // The engine's refusal at Apply is told, and the edit is kept to be
    // corrected or dropped.
    void applyTellsTheEnginesRefusal()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        ExerciseLogModel& model = *window.model();
        // Leaves row 0, whose weight is 30, with an edit that has not been written.
        QVERIFY(model.setData(model.index(0, columnOf(model, QStringLiteral("Weight"))),
                              QStringLiteral("27.5")));
        // Deletes that same row directly in the database, behind the model's back, so the write at
        // Apply fails in the engine.
        Tables().database().exec(QStringLiteral("DELETE From SetsAndReps Where "
                                                "[LikesToBeCalled] = ? AND [Weight] = 30"),
                                 {QStringLiteral("Jo's")});
        click(window, "cmdChange0");
        QCOMPARE(env.env.prompt().asked.size(), 1);
        QVERIFY2(env.env.prompt().last().text.startsWith(QStringLiteral(
                     "An error occurred saving the changes to the exercise log.\n\n")),
                 qPrintable(env.env.prompt().last().text));
        // The failed row stays pending, so the edit can still be corrected or dropped.
        QCOMPARE(model.pendingRow(), 0);
    }

    // Closing the window drops an edit that was not applied.
    void closingDropsUnappliedEdit()
    {
        LogEnv env;
        {
            frmExercises window(QStringLiteral("Jo's"));
            ExerciseLogModel& model = *window.model();
            QVERIFY(model.setData(model.index(0, columnOf(model, QStringLiteral("Weight"))),
                                  QStringLiteral("99")));
            // reject() closes the window with the edit still pending. The window is then destroyed
            // at the closing brace, before the weights are read.
            window.reject();
        }
        QCOMPARE(env.weights(QStringLiteral("Jo's")), (QStringList{"30", "25", "35"}));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("No keeps the row") << false << QStringList{"30", "25", "35"};
        QTest::newRow("Yes deletes the current row") << true << QStringList{"30", "35"};
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        auto* grid = window.findChild<QTableView*>(QStringLiteral("dbgSetsAndReps"));
        QVERIFY(grid);
        // Makes row 1, weight 25, the current row; Delete acts on the current row, not on a
        // selection.
        grid->setCurrentIndex(window.model()->index(1, 2));
        // The answer is queued before the click that raises the question.
        env.env.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        click(window, "cmdChange1");
        QCOMPARE(env.env.prompt().asked.size(), 1);
        const Prompt::Message& asked = env.env.prompt().last();
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete the current record?"
                                            "\n\nThis will permanently delete it."));
        QCOMPARE(asked.title, QStringLiteral("Delete exercise record?"));
        QCOMPARE(asked.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(asked.icon, Prompt::Icon::Question);
        QCOMPARE(env.weights(QStringLiteral("Jo's")), left);
        QCOMPARE(window.model()->rowCount(), static_cast<int>(left.size()));
        // Bob's two rows are untouched either way, so Delete removes only within the trainee's own
        // log.
        QCOMPARE(env.weights(QStringLiteral("Bob")).size(), 2);
    }

    void deleteOnEmptyLog()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Nobody"));
        QCOMPARE(window.model()->rowCount(), 0);
        // With no rows, Delete shows this message instead of asking for confirmation.
        click(window, "cmdChange1");
        QCOMPARE(env.env.prompt().texts(), QStringList{"There are no records to delete."});
    }

    // Each way the window writes the log commits through a data function; once
    // the log has been written, reading a table again fails. The write stands
    // and the window says so: no error, the success message where there is one.
    void writeStandsWhenRereadingFails_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("weights"); // Jo's rows afterwards
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Apply") << "apply" << QStringList{"27.5", "25", "35"} << QStringList();
        QTest::newRow("leaving an edited row")
            << "leave" << QStringList{"27.5", "25", "35"} << QStringList();
        QTest::newRow("Delete") << "delete" << QStringList{"30", "35"}
                                << QStringList{"Are you sure you want to delete the current "
                                               "record?\n\nThis will permanently delete it."};
        QTest::newRow("Import") << "import" << QStringList{"30", "25", "35", "40"}
                                << QStringList{"in.csv holds 1 entries that can be read.\n\n"
                                               "These exercises are not in the catalogue: Test "
                                               "press.\n\nAdd the 1 new entries to the log?",
                                               "1 entries were added to the log."};
    }

    void writeStandsWhenRereadingFails()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, messages);
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        ExerciseLogModel& model = *window.model();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("dbgSetsAndReps"));
        QVERIFY(grid);

        // Records the write generation before anything is written; the fault below compares
        // against it.
        const quint64 unwritten = Tables().database().writeGeneration();
        // The hook runs whenever a record set is requeried and receives the table's name. It
        // throws only once the generation has moved, so loading the window works while every
        // reread after the first write fails.
        RecordSet::setRequeryFault([unwritten](const QString& table) {
            if (Tables().database().writeGeneration() != unwritten)
                throw DbError(DbErrorCode::GeneralEngine,
                              QStringLiteral("disk I/O error reading ") + table);
        });

        // "leave" commits the edit by moving the current row to row 1, instead of clicking Apply.
        if (action == QLatin1String("apply") || action == QLatin1String("leave")) {
            QVERIFY(model.setData(model.index(0, columnOf(model, QStringLiteral("Weight"))),
                                  QStringLiteral("27.5")));
            if (action == QLatin1String("apply"))
                click(window, "cmdChange0");
            else
                grid->setCurrentIndex(model.index(1, 2));
            QCOMPARE(model.pendingRow(), -1);
        } else if (action == QLatin1String("delete")) {
            grid->setCurrentIndex(model.index(1, 2));
            env.env.prompt().answer(Prompt::Answer::Yes);
            click(window, "cmdChange1");
        } else {
            // The CSV holds one Jo's row with weight 40. answerFile supplies the chosen file, and
            // Yes answers the question about adding the new entries.
            const QString import = QDir(env.env.dir()).filePath(QStringLiteral("in.csv"));
            QFile file(import);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("LikesToBeCalled,Date,ExerciseNickName,Sets,Reps,Weight\n"
                       "Jo's,2024-02-04,Test press,3,8,40\n");
            file.close();
            env.env.prompt().answerFile(import);
            env.env.prompt().answer(Prompt::Answer::Yes);
            click(window, "cmdImport");
        }
        // The messages must match exactly, so any error text raised by the failed reread would
        // fail this check.
        QCOMPARE(env.env.prompt().texts(), messages);
        QCOMPARE(env.weights(QStringLiteral("Jo's")), weights);
        // The grid's row count matches what was written, for example 2 after Delete and 4 after
        // Import.
        QCOMPARE(model.rowCount(), static_cast<int>(weights.size()));
    }

    void createRunsTheLogReport()
    {
        LogEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        frmExercises window(QStringLiteral("Jo's"));
        click(window, "cmdReport");
        // A report run with no prompts shows that no message or error was raised.
        QCOMPARE(env.env.prompt().asked.size(), 0);
        QCOMPARE(Reports::LastRun().templateName, QStringLiteral("log.rpt"));
        // The record selection formula doubles the apostrophe, so Jo's becomes 'Jo''s'.
        QCOMPARE(Reports::LastRun().formula, QStringLiteral("{User.LikesToBeCalled} = 'Jo''s'"));
        // The print sink captures one job, a preview, rather than a real print.
        QCOMPARE(env.sink->jobs.size(), 1);
        QCOMPARE(env.sink->jobs[0].kind, QStringLiteral("preview"));
    }
};

QTEST_MAIN(tst_exerciselog)
#include "tst_exerciselog.moc"
