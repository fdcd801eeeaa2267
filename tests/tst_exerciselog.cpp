// The exercise log window: the trainee's rows in the grid, sorting by a
// heading, Apply and Delete with their messages, and the log report.
#include "data/Database.h"
#include "data/ExerciseLogQueries.h"
#include "data/SharedTables.h"
#include "support/PdfPrintSink.h"
#include "support/ReportFixture.h"
#include "support/TestEnv.h"
#include "ui/reports/ExerciseLogModel.h"
#include "ui/reports/ReportEngine.h"
#include "ui/reports/frmExercises.h"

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
        templates = CopyReportTemplates(env.dir());
        {
            Database db = Database::open(env.dbPath());
            AddReportFixture(db);
        }
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
        Reports::ForgetLastRun();
    }
    ~LogEnv() { Tables().close(); }

    // The Weight of every row of the trainee, in table order.
    QStringList weights(const QString& trainee)
    {
        QStringList out;
        QSqlQuery q = Tables().database().select(
            QStringLiteral("SELECT [Weight] From SetsAndReps Where [LikesToBeCalled] = ? Order "
                           "by rowid"),
            {trainee});
        while (Tables().database().nextRow(q))
            out << q.value(0).toString();
        return out;
    }

    TestEnv env;
    ScopedPdfPrintSink sink;
    bool templates = false;
};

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

int columnOf(const ExerciseLogModel& model, const QString& field)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.fieldName(c) == field)
            return c;
    return -1;
}

void click(frmExercises& window, const char* name)
{
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

} // namespace

class tst_exerciselog : public QObject
{
    Q_OBJECT

private slots:
    // Jo's has an apostrophe in the name: the grid holds Jo's rows only.
    void gridHoldsTheTraineesRows()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Exercise log"));
        const ExerciseLogModel& model = *window.model();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(columnTexts(model, QStringLiteral("LikesToBeCalled")),
                 QStringList(3, QStringLiteral("Jo's")));
        QCOMPARE(columnTexts(model, QStringLiteral("Weight")), (QStringList{"30", "25", "35"}));
        auto* grid = window.findChild<QTableView*>(QStringLiteral("dbgSetsAndReps"));
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(!grid->isColumnHidden(1));
        QCOMPARE(model.fieldName(0), QStringLiteral("LikesToBeCalled"));
        QCOMPARE(model.columnCount(), 12); // every field, Location, Duration and Course too
    }

    void headingSortsAscendingEveryTime()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        const int date = columnOf(*window.model(), QStringLiteral("Date"));
        const QStringList ascending{"2024-02-01", "2024-02-02", "2024-02-03"};
        window.dbgSetsAndReps_HeadClick(date);
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Date")), ascending);
        window.dbgSetsAndReps_HeadClick(date);
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Date")), ascending);
        window.dbgSetsAndReps_HeadClick(columnOf(*window.model(), QStringLiteral("Weight")));
        QCOMPARE(columnTexts(*window.model(), QStringLiteral("Weight")),
                 (QStringList{"25", "30", "35"}));
    }

    void applyWritesTheRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("a number") << "27.5" << QStringList{"27.5", "25", "35"} << QString();
        QTest::newRow("emptied: Null") << "" << QStringList{"", "25", "35"} << QString();
        QTest::newRow("not a number")
            << "heavy" << QStringList{"30", "25", "35"}
            << "An error occurred saving the changes to the exercise log.\n\n";
    }

    void applyWritesTheRow()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        QFETCH(QString, message);
        LogEnv env;
        frmExercises window(QStringLiteral("Jo's"));
        ExerciseLogModel& model = *window.model();
        const QModelIndex weight = model.index(0, columnOf(model, QStringLiteral("Weight")));
        QVERIFY(model.setData(weight, typed));
        QCOMPARE(env.weights(QStringLiteral("Jo's")), (QStringList{"30", "25", "35"}));
        click(window, "cmdChange0");
        QCOMPARE(env.weights(QStringLiteral("Jo's")), stored);
        if (message.isEmpty()) {
            QCOMPARE(env.env.prompt().asked.size(), 0);
            QCOMPARE(model.pendingRow(), -1);
            QCOMPARE(model.data(weight).toString(), stored.first());
        } else {
            QCOMPARE(env.env.prompt().asked.size(), 1);
            QVERIFY2(env.env.prompt().last().text.startsWith(message),
                     qPrintable(env.env.prompt().last().text));
        }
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
        grid->setCurrentIndex(window.model()->index(1, 2));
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
        QCOMPARE(env.weights(QStringLiteral("Bob")).size(), 2);
    }

    void deleteOnEmptyLog()
    {
        LogEnv env;
        frmExercises window(QStringLiteral("Nobody"));
        QCOMPARE(window.model()->rowCount(), 0);
        click(window, "cmdChange1");
        QCOMPARE(env.env.prompt().texts(), QStringList{"There are no records to delete."});
    }

    void createRunsTheLogReport()
    {
        LogEnv env;
        if (!env.templates)
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        frmExercises window(QStringLiteral("Jo's"));
        click(window, "cmdReport");
        QCOMPARE(env.env.prompt().asked.size(), 0);
        QCOMPARE(Reports::LastRun().templateName, QStringLiteral("log.rpt"));
        QCOMPARE(Reports::LastRun().formula, QStringLiteral("{User.LikesToBeCalled} = 'Jo''s'"));
        QCOMPARE(env.sink->jobs.size(), 1);
        QCOMPARE(env.sink->jobs[0].kind, QStringLiteral("preview"));
    }
};

QTEST_MAIN(tst_exerciselog)
#include "tst_exerciselog.moc"
