// Start-up and shut-down: the progress display, the upgrade question, refusing
// a bad database, the single running copy and the two quit questions.
#include "app/DataFolder.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/StatusBar.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

namespace {

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheShippedDatabase()
    {
        // With TestEnv's default database, start-up asks no question and the location feature is
        // already on.
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        QVERIFY(env.prompt().asked.isEmpty());

        frmTrainees* main = startup.mainWindow();
        QCOMPARE(main->windowTitle(), QStringLiteral("Liftwise"));
        // Panel 2 asks for a new trainee because the database holds none, and panel 3 stays empty.
        QCOMPARE(main->statusPanels()->panelText(2),
                 QStringLiteral("Click New to create a trainee"));
        QCOMPARE(main->statusPanels()->panelText(3), QString());

        QVERIFY(Tables().isOpen());
        QVERIFY(Tables().locationFeature());
        // Each table named by a load step must show at least one field, so every step opened a
        // real table. The table name is printed on failure.
        for (const SharedTables::Step& step : SharedTables::steps())
            QVERIFY2(Cursor(step.table).fields().size() > 0, qPrintable(step.table));
        // labelTrail keeps each progress label in the order shown, from connecting to the database
        // to starting the program.
        QCOMPARE(startup.labelTrail().first(),
                 QStringLiteral("Connecting to liftwise database..."));
        QVERIFY(startup.labelTrail().contains(QStringLiteral("Connecting to growth table...")));
        QCOMPARE(startup.labelTrail().last(), QStringLiteral("Starting Liftwise..."));
    }

    void traineesChangeTheStatusText()
    {
        TestEnv env;
        {
            // The inner block ends db's lifetime before Startup opens the same file.
            Database db = Database::open(env.dbPath());
            // Two of them: with one, that one is chosen at start.
            for (const char* name : {"Bob", "Ann"})
                db.exec("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)",
                        {name, "(none)"});
        }
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        // With two trainees and none chosen, panel 2 asks to select one instead of creating one.
        QCOMPARE(startup.mainWindow()->statusPanels()->panelText(2),
                 QStringLiteral("Select a trainee"));
    }

    void upgradeAnswerSetsTheFeature_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("lastFirstPhaseValue");
        // 20 is the first phase's last progress value when the upgrade is accepted; 17 is its last
        // value when refused.
        QTest::newRow("Yes") << true << 20;
        QTest::newRow("No") << false << 17;
    }

    void upgradeAnswerSetsTheFeature()
    {
        QFETCH(bool, yes);
        QFETCH(int, lastFirstPhaseValue);
        // A legacy database makes start-up ask once whether to upgrade. The answer is set before
        // start because the question comes during it.
        TestEnv env(TestEnv::Db::Legacy);
        env.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        QCOMPARE(env.prompt().asked.size(), 1);
        QCOMPARE(env.prompt().last().title, QStringLiteral("Update?"));
        QCOMPARE(env.prompt().asked.last().pointer, std::nullopt); // the normal pointer
        QCOMPARE(Tables().locationFeature(), yes);

        // The first phase counts up to 20 (or 17 without the location and course
        // tables); the second phase starts again from 0.
        const QList<int> trail = startup.progressTrail();
        // indexOf(0, 1) searches from index 1, skipping the 0 the trail begins with, so it finds
        // where the second phase restarts at 0. The value just before it is the first phase's
        // last.
        const qsizetype secondPhase = trail.indexOf(0, 1);
        QVERIFY(secondPhase > 0);
        QCOMPARE(trail.at(secondPhase - 1), lastFirstPhaseValue);
        // The second phase ends at 12 whichever way the question was answered.
        QCOMPARE(trail.last(), 12);
    }

    void refusesABadDatabase_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("missing") << QByteArray() << int(DbErrorCode::FileNotFound);
        QTest::newRow("not a database")
            << QByteArray(4096, 'x') << int(DbErrorCode::UnrecognizedFormat);
        // The 15 characters "SQLite format 3" plus the zero after them form SQLite's 16-byte file
        // header, so this file begins like a database. The 4080 bytes after it bring it to 4096,
        // and it is still refused as unrecognized.
        QTest::newRow("damaged header")
            << QByteArray("SQLite format 3").append('\0').append(QByteArray(4080, '\x7f'))
            << int(DbErrorCode::UnrecognizedFormat);
    }

    void refusesABadDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, errorNumber);
        TestEnv env(TestEnv::Db::None);
        // An empty row writes no file, leaving the folder of TestEnv::Db::None without a database.
        if (!content.isEmpty()) {
            QFile file(env.dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Startup startup(HiddenStartup());
        // A refused database ends start-up with Failed, which maps to exit code 1, with no main
        // window and the shared tables closed.
        QCOMPARE(startup.start(), Startup::Result::Failed);
        QCOMPARE(Startup::exitCode(Startup::Result::Failed), 1);
        QVERIFY(!startup.mainWindow());
        QVERIFY(!Tables().isOpen());

        QCOMPARE(env.prompt().asked.size(), 1);
        const Prompt::Message& shown = env.prompt().last();
        QVERIFY2(shown.text.contains(DbError::standardText(DbErrorCode(errorNumber))),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, Prompt::Icon::Critical);
        // A refusal leaves the file as found: a missing file is not created and a bad one keeps
        // every byte.
        QCOMPARE(QFile::exists(env.dbPath()), !content.isEmpty());
        if (!content.isEmpty())
            QCOMPARE(FileBytes(env.dbPath()), content);
    }

    // Copies cut short by a killed backup or restore are removed without a
    // word; files of other names stay. One that cannot be removed is named.
    void leftoverCopiesAreRemoved_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::newRow("removed") << true;
        QTest::newRow("cannot be removed") << false;
    }

    void leftoverCopiesAreRemoved()
    {
        QFETCH(bool, removable);
        TestEnv env;
        const QDir data(env.dir());
        const QDir backups(DataFolder::backupsPath());
        QVERIFY(QDir().mkpath(backups.path()));
        // These must be gone after start-up. They include the database, its journal and a diary
        // copy in the data folder, plus backup and before-restore copies in the backups folder,
        // each ending in .partial or .partial-journal.
        QStringList leftovers = {
            data.filePath("bodybuild.MDB.partial"),
            data.filePath("bodybuild.MDB.partial-journal"),
            data.filePath("Bob.rtf.partial"),
            backups.filePath("bodybuild-2024-03-01.MDB.partial"),
            backups.filePath("bodybuild-before-restore-2024-03-01-101500.MDB.partial"),
            backups.filePath("bodybuild-before-restore-2024-03-01-101500.MDB.partial-journal"),
        };
        // These must stay, so the .partial suffix alone does not mark a file for removal. They are
        // a file of another name, a name with more text after .partial, a finished backup, and a
        // .partial of another base name.
        const QStringList others = {
            data.filePath("notes.partial"),
            data.filePath("bodybuild.MDB.partial.txt"),
            backups.filePath("bodybuild-2024-03-01.MDB"),
            backups.filePath("mine.db.partial"),
        };
        for (const QString& path : leftovers + others) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
            file.write("part of a copy");
        }
        // A backup folder cut short goes, with what it holds.
        const QString partialFolder = backups.filePath("bodybuild-2024-03-03.partial");
        QVERIFY(QDir().mkpath(QDir(partialFolder).filePath("diaries")));
        // The folder joins the leftovers only after the file loop, so no file is written at its
        // path. It must be gone along with the diaries folder inside it.
        leftovers << partialFolder;
        // A folder of that name is not a file the program can remove.
        const QString stuck = backups.filePath("bodybuild-2024-03-02.MDB.partial");
        // In the removable row no stuck path exists at all. In the other row, a folder holding a
        // subfolder sits under a name that start-up treats as a leftover file, and it belongs to
        // neither list.
        if (!removable)
            QVERIFY(QDir().mkpath(QDir(stuck).filePath("inside")));

        Startup startup(HiddenStartup());
        // A leftover that cannot be removed does not stop start-up.
        QCOMPARE(startup.start(), Startup::Result::Ready);
        for (const QString& path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString& path : others)
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        // When every leftover is removed, nothing is asked or shown.
        if (removable) {
            QVERIFY(env.prompt().asked.isEmpty());
            return;
        }
        QCOMPARE(env.prompt().asked.size(), 1);
        const Prompt::Message& told = env.prompt().last();
        QCOMPARE(told.icon, Prompt::Icon::Exclamation);
        // The path is compared in native form, with backslashes on Windows, since that is how the
        // message shows it.
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(stuck)), qPrintable(told.text));
    }

    void refusesALockedDatabase()
    {
        TestEnv env;
        // The exclusive locking mode and transaction on this separate connection keep the file
        // locked while start-up tries to open it.
        Database holder = Database::open(env.dbPath());
        holder.exec("PRAGMA locking_mode = EXCLUSIVE");
        holder.exec("BEGIN EXCLUSIVE");

        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Failed);
        QVERIFY(
            env.prompt().last().text.contains(DbError::standardText(DbErrorCode::CouldNotLock)));
        holder.exec("ROLLBACK");
    }

    void readOnlyDatabaseStartsAndSaysSo_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("upgraded") << false;
        QTest::newRow("not upgraded") << true;
    }

    void readOnlyDatabaseStartsAndSaysSo()
    {
        QFETCH(bool, legacy);
        TestEnv env(legacy ? TestEnv::Db::Legacy : TestEnv::Db::Shipped);
        const QByteArray before = FileBytes(env.dbPath());
        Startup::Options options = HiddenStartup();
        // With readOnlyDatabase set, even a legacy file gets no upgrade question, so the location
        // feature stays off for it.
        options.readOnlyDatabase = true;
        Startup startup(options);
        QCOMPARE(startup.start(), Startup::Result::Ready);

        // No upgrade question for a file that cannot be written; one clear message.
        QCOMPARE(env.prompt().asked.size(), 1);
        QVERIFY(env.prompt().last().text.contains(QStringLiteral("read-only")));
        QCOMPARE(Tables().locationFeature(), !legacy);
        QVERIFY(Tables().readOnly());
        // The file must be byte for byte as before, so neither start-up nor closing the window
        // wrote to it.
        startup.mainWindow()->closeByCode();
        QCOMPARE(FileBytes(env.dbPath()), before);
    }

    void quitQuestions()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        // Shown so that isVisible afterwards tells whether an exit went through.
        main->show();

        env.prompt().answer(Prompt::Answer::No);
        // Closing the window asks the quit question. No makes close return false and leaves the
        // database open.
        QVERIFY(!main->close());
        QCOMPARE(env.prompt().last().text, QStringLiteral("Are you sure you want to quit?"));
        QCOMPARE(env.prompt().last().title, QStringLiteral("Quit program?"));
        QCOMPARE(env.prompt().last().icon, Prompt::Icon::Question);
        QVERIFY(Tables().isOpen());

        auto* mnuExit = main->findChild<QAction*>(QStringLiteral("mnuExit"));
        QVERIFY(mnuExit);
        env.prompt().answer(Prompt::Answer::No);
        // File > Exit asks its own question; No leaves the window shown and the database open.
        mnuExit->trigger();
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("Do you want to close the Trainee window and exit the program?"));
        QCOMPARE(env.prompt().last().title, QStringLiteral("Exit?"));
        QVERIFY(main->isVisible());
        QVERIFY(Tables().isOpen());

        env.prompt().answer(Prompt::Answer::Yes);
        mnuExit->trigger();
        QVERIFY(!main->isVisible());
        QVERIFY(!Tables().isOpen());
        // Three questions in all: the quit question, then the Exit question twice. Exit answered
        // Yes closes the window without asking the quit question again.
        QCOMPARE(env.prompt().asked.size(), 2 + 1); // no second question after File > Exit
    }

    void closeBoxYesClosesTheDatabase()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        startup.mainWindow()->show();
        env.prompt().answer(Prompt::Answer::Yes);
        // Yes to the close-box question lets close return true and also closes the shared tables.
        QVERIFY(startup.mainWindow()->close());
        QVERIFY(!Tables().isOpen());
    }

    void secondCopyHandsOverAndChangesNothing()
    {
        // LIFTWISE_BIN names the built program; without it the test is skipped.
        const QString program = qEnvironmentVariable("LIFTWISE_BIN");
        if (program.isEmpty() || !QFile::exists(program))
            QSKIP("the liftwise program was not built");
        TestEnv env;
        Startup first(HiddenStartup());
        QCOMPARE(first.start(), Startup::Result::Ready);

        const QByteArray dbBefore = FileBytes(env.dbPath());
        QTemporaryDir config;
        QProcess second;
        // The second copy gets the first copy's folder through LIFTWISE_HOME and a fresh empty
        // settings folder through XDG_CONFIG_HOME and HOME. It also gets the offscreen platform,
        // so it needs no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LIFTWISE_HOME", env.dir());
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("HOME", config.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(environment);
        // The first window is minimized beforehand, so seeing it restored shows the second copy
        // reached it.
        first.mainWindow()->showMinimized();
        second.start(program, {});
        QVERIFY(second.waitForStarted());
        // QTRY_VERIFY_WITH_TIMEOUT keeps processing events while it waits, up to 20 seconds, which
        // lets this process's first copy answer the second.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!first.mainWindow()->isMinimized());
        QVERIFY(first.mainWindow()->isVisible());
        // The second copy left the database unchanged and wrote nothing into its settings folder.
        QCOMPARE(FileBytes(env.dbPath()), dbBefore);
        QVERIFY(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
