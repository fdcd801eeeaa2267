// Backups of the database: consistent copies while the program writes, the
// daily rotation, a failed write that leaves nothing behind, and restoring
// from Utilities > Maintenance, also when the restored log will not open.
#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/ProgramDirectory.h"
#include "app/Startup.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <thread>

namespace {

// Reads the row count of the user table out of the map Backup::rowCounts returns for the file at
// path. A file whose map has no "user" entry yields -1, so a comparison against a real count such
// as 0 or 1 fails instead of passing by chance.
qint64 userRows(const QString& path)
{
    return Backup::rowCounts(path).value(QStringLiteral("user"), -1);
}

void addTrainee(Database& db, const QString& name)
{
    // Binds the name and the routine "(none)" through placeholders, so a name holding a quote or
    // bracket goes in unchanged.
    db.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)"),
            {name, QStringLiteral("(none)")});
}

// Returns the trainee names in the order cboTrainee shows them, or an empty list when the window
// has no child of that name.
QStringList listed(frmTrainees* main)
{
    auto* box = main->findChild<QComboBox*>(QStringLiteral("cboTrainee"));
    if (!box)
        return {};
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

void trigger(frmTrainees* main, const QString& name)
{
    // Looks the action up by object name, the same name the menu item carries in the main window.
    auto* action = main->findChild<QAction*>(name);
    // A failed QVERIFY2 leaves only this helper, with the action name as the message. The calling
    // test goes on, but it is already marked failed.
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

// Lowers the largest file this process may write, so that a copy meets a
// "full disk" part-way; puts the limit back when it ends.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error that the copy code can
        // report. Under the default action the process would be killed instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit in force before is saved first, so the destructor can put it back.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered; the hard limit stays as it was.
        lowered.rlim_cur = bytes;
        // When setrlimit refuses, m_active stays false and the tests that use this class skip
        // rather than pass without a full disk.
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Puts the saved limit back even when the test leaves the scope early through QSKIP or a
    // failed check.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    bool active() const { return m_active; }

private:
    // The limits in force when the object was made, restored in the destructor.
    rlimit m_saved{};
    bool m_active = false;
};

} // namespace

// Each slot is one test and builds its own TestEnv, so no test sees another's log, backups or
// prompts.
class tst_backup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function. Clearing the fault here means a failed or
    // skipped restoredLogThatWillNotOpen cannot leave its throwing hook in place for the tests
    // that follow.
    void cleanup() { RecordSet::setRequeryFault(nullptr); }

    // The copy is taken while a transaction holds a second, uncommitted row. Finding one row in
    // the copy, and two in the log once the transaction commits, shows the copy sees only
    // committed data.
    void copyIgnoresAWriteInProgress()
    {
        TestEnv env;
        const QString target = QDir(env.dir()).filePath(QStringLiteral("copy.MDB"));
        Database db = Database::open(env.dbPath());
        addTrainee(db, QStringLiteral("Committed"));
        {
            // The transaction stays open across the copy and commits only after the copy has been
            // counted.
            DbTransaction open(db);
            addTrainee(db, QStringLiteral("Not yet"));
            const Backup::Result result = Backup::copy(env.dbPath(), target);
            QVERIFY2(result.ok(), qPrintable(result.detail));
            // The one row is "Committed"; "Not yet" belongs to the open transaction.
            QCOMPARE(userRows(target), 1);
            open.commit();
        }
        QVERIFY(Backup::check(target).ok());
        QCOMPARE(userRows(env.dbPath()), 2);
    }

    // A writer thread with its own connection commits pairs of trainees while the main thread
    // takes four copies. An odd count in any copy would mean the copy caught a transaction half
    // done.
    void copiesWhileAnotherThreadWrites()
    {
        TestEnv env;
        const QString path = env.dbPath();
        // The writer reads stop at the top of each loop, so it finishes its current pair before it
        // ends.
        std::atomic<bool> stop{false};
        std::atomic<int> transactions{0};
        // Trainees are added two at a time: every consistent copy holds an
        // even number of them.
        std::thread writer([&] {
            Database db = Database::open(path);
            for (int i = 0; !stop; ++i) {
                DbTransaction pair(db);
                addTrainee(db, QStringLiteral("A%1").arg(i));
                addTrainee(db, QStringLiteral("B%1").arg(i));
                pair.commit();
                ++transactions;
                // A person saves now and then, not in a tight loop: give
                // the copy's read a moment between saves.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        // Faults are gathered rather than checked at once. A failing QVERIFY inside the loop would
        // return while the writer thread is still joinable, and destroying a joinable std::thread
        // ends the program.
        QStringList faults;
        for (int i = 0; i < 4; ++i) {
            // Each copy waits for more commits than the last: copy 0 waits for at least one, and
            // copy 3 for at least seven.
            QTRY_VERIFY(transactions > 2 * i);
            const QString target = QDir(env.dir()).filePath(QStringLiteral("copy%1.MDB").arg(i));
            const Backup::Result result = Backup::copy(path, target);
            if (!result.ok())
                faults << result.detail;
            else if (!Backup::check(target).ok() || userRows(target) % 2 != 0)
                faults << QStringLiteral("copy %1: %2 trainees").arg(i).arg(userRows(target));
        }
        // Stop and join come before every check, for the same reason the faults are gathered.
        stop = true;
        writer.join();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // More than four commits shows the writer kept saving while the copies were taken.
        QVERIFY(transactions > 4);
    }

    void dailyBackupsKeepTheLastSeven()
    {
        TestEnv env;
        // Backups live in the data folder's backups path, and the folder is made here so the extra
        // file can be placed in it.
        const QString folder = DataFolder::backupsPath();
        QDir().mkpath(folder);
        // A file that is not a daily backup sits beside the daily backups. The checks further down
        // show the rotation neither counts it nor removes it.
        const QString other =
            QDir(folder).filePath(QStringLiteral("bodybuild-before-restore-2024-01-01-120000.MDB"));
        QVERIFY(Backup::copy(env.dbPath(), other).ok());

        // A log without trainees holds nothing of the user's: no backup.
        bool none = true;
        QVERIFY(DataFolder::takeDailyBackup(QDate(2024, 3, 1), &none).ok());
        QVERIFY(!none);
        QVERIFY(Backup::dailyBackups(folder).isEmpty());
        {
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Ann"));
        }

        const QDate first(2024, 3, 27);
        // Ten consecutive days each take one backup; the log now holds a trainee.
        for (int day = 0; day < 10; ++day) {
            bool taken = false;
            QVERIFY(DataFolder::takeDailyBackup(first.addDays(day), &taken).ok());
            QVERIFY(taken);
        }
        bool taken = true;
        // The tenth day asked a second time takes nothing.
        QVERIFY(DataFolder::takeDailyBackup(first.addDays(9), &taken).ok());
        QVERIFY(!taken); // once a day

        // Of the ten days only the last seven stay, the fourth day through the tenth, listed
        // oldest first.
        QStringList expected;
        for (int day = 3; day < 10; ++day)
            expected << Backup::dailyFolderName(first.addDays(day));
        QCOMPARE(Backup::dailyBackups(folder), expected);
        // A daily folder name is "bodybuild-" followed by the year, month and day of its date.
        QCOMPARE(expected.first(), QStringLiteral("bodybuild-2024-03-30"));
        QVERIFY(QFileInfo(other).isFile());
        // Seven directories: the before-restore backup is a file, so the Dirs filter leaves it
        // out.
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 7);

        // The program's own: on a thread, after the delay.
        Clock::setToday(first.addDays(10));
        // DailyBackup runs the same rotation on a thread. start(0) asks for no delay, and finished
        // carries an error text that is empty on success.
        DailyBackup daily;
        QSignalSpy finished(&daily, &DailyBackup::finished);
        daily.start(0);
        QVERIFY(finished.wait(10000));
        // The clock is reset to a null date right after the wait, before the comparisons, so a
        // failing comparison does not leave the fixed date set.
        Clock::setToday(QDate());
        QCOMPARE(finished.first().first().toString(), QString());
        // The eleventh day is now the newest. With the count still seven, the fourth day's folder
        // was the one removed.
        QCOMPARE(Backup::dailyBackups(folder).last(), Backup::dailyFolderName(first.addDays(10)));
        QCOMPARE(Backup::dailyBackups(folder).size(), 7);
    }

    // Backups dated after today (taken before the clock was set back) hold
    // none of the seven places and are left alone; today's is always kept.
    void rotationKeepsTodaysBackup_data()
    {
        // Each number is a backup's day counted from today: negative ones lie before it, positive
        // ones after it.
        QTest::addColumn<QList<int>>("before"); // days of the backups there, from today
        // In the first row all seven backups lie after today, so adding today's makes eight and
        // none is removed. In the second row, today's is added, the oldest (-7) goes, and the one
        // at +5 stays.
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("clock set back behind every backup")
            << QList<int>{3, 4, 5, 6, 7, 8, 9} << QList<int>{0, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("one backup dated in the future") << QList<int>{-7, -6, -5, -4, -3, -2, -1, 5}
                                                        << QList<int>{-6, -5, -4, -3, -2, -1, 0, 5};
    }

    // Each backup in before is written as a file under the earlier-version name. Today's is taken
    // as a folder, and dailyBackups lists both kinds together, ordered by date.
    void rotationKeepsTodaysBackup()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, kept);
        TestEnv env;
        {
            // A trainee is added first because a log without trainees takes no daily backup.
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Ann"));
        }
        const QDir folder(DataFolder::backupsPath());
        QVERIFY(QDir().mkpath(folder.path()));
        const QDate today(2024, 3, 27);
        // Earlier versions' backups (files) and this one's (a folder) share the places.
        for (int day : before)
            QVERIFY(Backup::copy(env.dbPath(),
                                 folder.filePath(Backup::dailyFileName(today.addDays(day))))
                        .ok());
        // taken starts false, so it is takeDailyBackup that has to report the backup as taken.
        bool taken = false;
        QVERIFY(DataFolder::takeDailyBackup(today, &taken).ok());
        QVERIFY(taken);
        QStringList expected;
        for (int day : kept)
            expected << (day == 0 ? Backup::dailyFolderName(today)
                                  : Backup::dailyFileName(today.addDays(day)));
        QCOMPARE(Backup::dailyBackups(folder.path()), expected);
    }

    void fullDiskLeavesNothingBehind()
    {
        TestEnv env;
        // Startup builds the main window hidden and opens the shared tables; the backup then runs
        // through the real menu item.
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        const QByteArray before = FileBytes(env.dbPath());
        // The log must be larger than 64 KiB so that the 32 KiB limit surely stops the copy
        // part-way through.
        QVERIFY(before.size() > 64 * 1024);
        const QString target = QDir(env.dir()).filePath(QStringLiteral("backup.MDB"));
        // The scripted file dialog answers the backup's target before the menu item asks for it.
        env.prompt().answerFile(target);
        {
            // The limit holds only inside this block. It is restored before the checks, so reading
            // the log is not limited.
            FileSizeLimit limit(32 * 1024);
            if (!limit.active())
                QSKIP("the file size limit cannot be lowered here");
            trigger(startup.mainWindow(), QStringLiteral("mnuBackUpNow"));
        }
        const Prompt::Message& told = env.prompt().last();
        QCOMPARE(told.icon, Prompt::Icon::Critical);
        QVERIFY2(told.text.contains(QStringLiteral("The partial copy was removed.")),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("Your database was not changed.")),
                 qPrintable(told.text));
        // Neither the target nor its ".partial" temporary may remain after the failed write.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".partial")));
        // The live log must match byte for byte what it was before the backup.
        QCOMPARE(FileBytes(env.dbPath()), before);
        QVERIFY(Tables().isOpen());
    }

    void restoreRefusesABadFile_data()
    {
        // kind picks how the candidate file is built in the test; reason is a piece of text the
        // refusal must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text"
                                   << "is not a Liftwise database";
        QTest::newRow("another program's database") << "foreign"
                                                    << "is not a Liftwise database";
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged";
        QTest::newRow("newer schema") << "newer"
                                      << "newer version of Liftwise";
        QTest::newRow("the log's table names, other columns")
            << "columns"
            << "is not made as Liftwise makes its database (table setsAndReps has no column "
               "LikesToBeCalled; ";
        QTest::newRow("a column of another type")
            << "type"
            << "column levels.Level is TEXT(50), not SMALLINT";
        QTest::newRow("a trigger of its own")
            << "trigger"
            << "is not made as Liftwise makes its database (an unknown trigger wipe (on "
               "setsAndReps))";
        QTest::newRow("a view of its own") << "view"
                                           << "an unknown view everyone";
        QTest::newRow("copied while a write was under way")
            << "unfinished"
            << "the file is a copy taken while Liftwise was writing; it cannot be used.";
        QTest::newRow("the live log") << "live"
                                      << "is the workout log Liftwise has open, not a backup";
    }

    // Each kind builds a candidate that restore has to refuse before it asks anything. The live
    // log's bytes must stay as they were, and no backups folder may appear.
    void restoreRefusesABadFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestEnv env;
        QString candidate = QDir(env.dir()).filePath(QStringLiteral("candidate.MDB"));
        // Eight KiB of one repeated byte: a plain file, not a database.
        if (kind == QLatin1String("text")) {
            QFile file(candidate);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        } else if (kind == QLatin1String("foreign")) {
            // A real database, but with one table the program does not use.
            Database other = Database::create(candidate);
            other.exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
        } else if (kind == QLatin1String("unfinished")) {
            // The log and its journal copied together while a write was under way.
            Database writing = Database::open(env.dbPath());
            // With a cache of only four pages, the 2000 inserts spill pages into the file during
            // the open transaction. That leaves the -journal file beside the log, which the
            // QVERIFY below requires.
            writing.exec(QStringLiteral("PRAGMA cache_size = 4")); // the write reaches the file
            // This transaction is never committed, so the copied log and journal together hold a
            // write that is still under way.
            DbTransaction open(writing);
            for (int i = 0; i < 2000; ++i)
                addTrainee(writing, QStringLiteral("Trainee %1").arg(i));
            QVERIFY(QFileInfo::exists(env.dbPath() + QStringLiteral("-journal")));
            QVERIFY(QFile::copy(env.dbPath(), candidate));
            QVERIFY(QFile::copy(env.dbPath() + QStringLiteral("-journal"),
                                candidate + QStringLiteral("-journal")));
        } else if (kind == QLatin1String("live")) {
            // The candidate is the very file the shared tables have open.
            candidate = env.dbPath();
        } else {
            // Every other kind starts from a good copy and then changes one thing in it.
            QVERIFY(Backup::copy(env.dbPath(), candidate).ok());
            Database changed = Database::open(candidate);
            // setsAndReps keeps its name but gets one column unlike the program's, so the check
            // names a column it expects.
            if (kind == QLatin1String("columns")) {
                changed.exec(QStringLiteral("DROP TABLE [setsAndReps]"));
                changed.exec(QStringLiteral("CREATE TABLE [setsAndReps] ([Entry] TEXT(50))"));
            } else if (kind == QLatin1String("type")) {
                changed.exec(QStringLiteral("DROP TABLE [levels]"));
                changed.exec(QStringLiteral(
                    "CREATE TABLE [levels] ([Level] TEXT(50), [Description] TEXT(255))"));
            } else if (kind == QLatin1String("trigger")) {
                changed.exec(QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON setsAndReps "
                                            "BEGIN DELETE FROM setsAndReps; END"));
            } else if (kind == QLatin1String("view")) {
                changed.exec(QStringLiteral("CREATE VIEW everyone AS SELECT * FROM [user]"));
            } else if (kind == QLatin1String("newer")) {
                // user_version one above the current schema version marks the file as coming from
                // a newer release.
                changed.exec(
                    QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1));
            } else {
                // The connection is closed before the file is changed under it.
                changed.close();
                // The last page cut short and its end overwritten.
                QFile file(candidate);
                // The second half of the file is overwritten with one repeated byte.
                QVERIFY(file.open(QIODevice::ReadWrite));
                file.seek(file.size() / 2);
                file.write(QByteArray(int(file.size() / 2), '\x5a'));
            }
        }

        // Startup comes after the candidate is built, so the "unfinished" and "live" cases are
        // opened the way a user's restore would find them.
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        const QByteArray before = FileBytes(env.dbPath());
        env.prompt().answerFile(candidate);
        trigger(startup.mainWindow(), QStringLiteral("mnuRestoreBackup"));
        // Exactly one message, the refusal, shows that no "Restore?" question was asked.
        QCOMPARE(env.prompt().texts().size(), 1); // refused before any question
        const Prompt::Message& told = env.prompt().last();
        QCOMPARE(told.icon, Prompt::Icon::Critical);
        QVERIFY2(told.text.contains(reason), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("Your database was not changed.")),
                 qPrintable(told.text));
        QCOMPARE(FileBytes(env.dbPath()), before);
        // No backups folder appears, so the refusal came before any copy of the live log was kept.
        QVERIFY(!QFileInfo::exists(DataFolder::backupsPath()));
    }

    // A copy onto a link replaces the file the link leads to, so the link
    // goes on finding the log; the copy is its owner's alone.
    void copyOntoALinkReplacesTheFileItLeadsTo()
    {
        TestEnv env;
        {
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Bob"));
        }
        QTemporaryDir elsewhere;
        // The real file sits in another temporary folder; only the link is placed in the test
        // folder.
        const QString real = QDir(elsewhere.path()).filePath(QStringLiteral("log.MDB"));
        QVERIFY(Backup::copy(env.dbPath(), real).ok());
        // The temporary Database is closed at the end of this statement, leaving the real file
        // with no trainees.
        Database(Database::open(real)).exec(QStringLiteral("DELETE FROM [user]"));
        QCOMPARE(userRows(real), 0);
        const QString link = QDir(env.dir()).filePath(QStringLiteral("linked.MDB"));
        QVERIFY(QFile::link(real, link));

        // Copying onto the link must write the file it leads to, so the link itself stays in
        // place.
        const Backup::Result copied = Backup::copy(env.dbPath(), link);
        QVERIFY2(copied.ok(), qPrintable(copied.detail));
        QVERIFY(QFileInfo(link).isSymLink());
        // One row (Bob) shows the copy reached the real file.
        QCOMPARE(userRows(real), 1);
        // The copy's mode is 0600: read and write for its owner only.
        QCOMPARE(FileMode(real), 0600);
        // No temporary is left beside the real file.
        QVERIFY(!QFileInfo::exists(real + QStringLiteral(".partial")));
    }

    // A backup is a folder with the log, the diaries and the user's report
    // templates; a restore puts all three back and keeps what it replaced.
    // An earlier version's backup (the database file alone) restores the log.
    void restoreBringsBackABackup()
    {
        // Bob is added to the log before Startup opens it, and he gets a diary and a user report
        // template.
        TestEnv env;
        {
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Bob"));
        }
        const QString diary = ProgramDirectory::dataFile(QStringLiteral("Bob.rtf"));
        auto writeFile = [](const QString& path, const QByteArray& text) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        auto readFile = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
        };
        const QString userTemplate = ProgramDirectory::dataFile(QStringLiteral("reports/log.rpt"));
        writeFile(diary, "{\\rtf1 Monday}");
        writeFile(userTemplate, "title: Mine\n");
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();

        // The answer "saved" has no extension, and the backup is made as a folder of that name.
        const QString backup = QDir(env.dir()).filePath(QStringLiteral("saved"));
        env.prompt().answerFile(backup);
        trigger(main, QStringLiteral("mnuBackUpNow"));
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("The workout log, the diaries and your report templates were "
                                "backed up to the folder %1.")
                     .arg(QDir::toNativeSeparators(backup)));
        QCOMPARE(readFile(QDir(backup).filePath(QStringLiteral("diaries/Bob.rtf"))),
                 QByteArray("{\\rtf1 Monday}"));
        // Diaries are copied with mode 0600 and the backup folder gets 0700, so only the owner can
        // read them.
        QCOMPARE(FileMode(QDir(backup).filePath(QStringLiteral("diaries/Bob.rtf"))), 0600);
        QCOMPARE(FileMode(backup), 0700);

        // Carl is added through the shared tables' own connection, and the diary and template are
        // changed, so the restore has something to undo in all three.
        addTrainee(Tables().database(), QStringLiteral("Carl"));
        main->LoadTraineeList();
        QVERIFY(listed(main).contains(QStringLiteral("Carl")));
        writeFile(diary, "{\\rtf1 Tuesday}");
        writeFile(userTemplate, "title: Changed\n");

        const QString backupLog = QDir(backup).filePath(QStringLiteral("bodybuild.MDB"));
        // Choosing the log file inside the backup folder restores the diaries and templates that
        // sit beside it as well.
        env.prompt().answerFile(backupLog);
        env.prompt().answer(Prompt::Answer::Yes);
        trigger(main, QStringLiteral("mnuRestoreBackup"));
        const QStringList texts = env.prompt().texts();
        QVERIFY2(texts.last().startsWith(QStringLiteral("The workout log was restored from ")),
                 qPrintable(texts.last()));
        // The counts name one diary and one template, matching what the backup folder holds.
        QVERIFY2(texts.last().contains(QStringLiteral("With it came 1 diaries and 1 report "
                                                      "templates.")),
                 qPrintable(texts.last()));
        QCOMPARE(env.prompt().asked.at(env.prompt().asked.size() - 2).message.title,
                 QStringLiteral("Restore?"));

        QVERIFY(Tables().isOpen());
        QVERIFY(Tables().locationFeature());
        // The list again shows "(none)" followed by Bob: Carl is gone with the replaced log.
        QCOMPARE(listed(main), (QStringList{QStringLiteral("(none)"), QStringLiteral("Bob")}));
        QCOMPARE(userRows(env.dbPath()), 1);
        QCOMPARE(readFile(diary), QByteArray("{\\rtf1 Monday}"));
        QCOMPARE(readFile(userTemplate), QByteArray("title: Mine\n"));
        // What it replaced was kept, diary and template included.
        const QStringList kept =
            QDir(DataFolder::backupsPath())
                .entryList({QStringLiteral("bodybuild-before-restore-*")}, QDir::Dirs);
        // The restore kept exactly one before-restore folder.
        QCOMPARE(kept.size(), 1);
        const QDir keptFolder(QDir(DataFolder::backupsPath()).filePath(kept.first()));
        // The kept folder holds the replaced log with its two trainees and Tuesday's diary.
        QCOMPARE(userRows(keptFolder.filePath(QStringLiteral("bodybuild.MDB"))), 2);
        QCOMPARE(readFile(keptFolder.filePath(QStringLiteral("diaries/Bob.rtf"))),
                 QByteArray("{\\rtf1 Tuesday}"));

        // An earlier version's backup: the log alone; the diary stays.
        const QString oldForm = QDir(env.dir()).filePath(QStringLiteral("old.MDB"));
        // A single database file stands for an earlier version's backup.
        QVERIFY(Backup::copy(env.dbPath(), oldForm).ok());
        writeFile(diary, "{\\rtf1 Wednesday}");
        env.prompt().answerFile(oldForm);
        env.prompt().answer(Prompt::Answer::Yes);
        trigger(main, QStringLiteral("mnuRestoreBackup"));
        // Such a restore mentions no diaries or templates, and Wednesday's diary stays as it is.
        QVERIFY2(!env.prompt().texts().last().contains(QStringLiteral("With it came")),
                 qPrintable(env.prompt().texts().last()));
        QCOMPARE(readFile(diary), QByteArray("{\\rtf1 Wednesday}"));
    }

    // Every list read from the database follows a restore: the trainees, the
    // log panel's locations and courses, and the tree of the trainee chosen.
    void listsFollowARestore()
    {
        // The backup gives Bob a routine, a location and a course. The live log has only a Bob
        // with "(none)".
        TestEnv env;
        const QString backup = QDir(env.dir()).filePath(QStringLiteral("saved.MDB"));
        QVERIFY(Backup::copy(env.dbPath(), backup).ok());
        {
            Database saved = Database::open(backup);
            saved.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) "
                                      "VALUES (?, ?)"),
                       {QStringLiteral("Bob"), QStringLiteral("Beginner full body at home")});
            saved.exec(QStringLiteral("INSERT INTO [Locations] ([Location]) VALUES (?)"),
                       {QStringLiteral("gym")});
            saved.exec(QStringLiteral("INSERT INTO [Courses] ([Course]) VALUES (?)"),
                       {QStringLiteral("pool")});
            // Both connections close at the end of this block, before Startup opens the live log.
            Database live = Database::open(env.dbPath());
            addTrainee(live, QStringLiteral("Bob"));
        }
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        auto* tree = Child<QTreeWidget>(main, "tvPrograms");
        auto* locations = Child<QComboBox>(main, "cboWorkoutLocation");
        auto* courses = Child<QComboBox>(main, "cboCourse");
        QVERIFY(tree && locations && courses);
        main->SelectTrainee(QStringLiteral("Bob"));
        // Before the restore, Bob's first top-level item in the tree has no children.
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0); // Bob has no routine yet
        QCOMPARE(locations->findText(QStringLiteral("gym")), -1);

        env.prompt().answerFile(backup);
        env.prompt().answer(Prompt::Answer::Yes);
        trigger(main, QStringLiteral("mnuRestoreBackup"));
        QVERIFY2(env.prompt().last().text.startsWith(
                     QStringLiteral("The workout log was restored from ")),
                 qPrintable(env.prompt().last().text));

        // Bob stays the chosen trainee after the restore, and the tree, locations and courses are
        // read again from the restored log.
        QCOMPARE(main->currentTrainee(), QStringLiteral("Bob"));
        // The tree must have 7 top-level items, and the first now holds entries from Bob's
        // routine.
        QCOMPARE(tree->topLevelItemCount(), 7);
        QVERIFY(tree->topLevelItem(0)->childCount() > 0);
        QVERIFY(locations->findText(QStringLiteral("gym")) >= 0);
        QVERIFY(courses->findText(QStringLiteral("pool")) >= 0);
    }

    // With the shared tables closed (as a restore that could not put any
    // database back leaves them), the main window's reloads tell the user and
    // the window goes on: the trainee list stays as it was and choosing a
    // trainee shows the routine cannot be read.
    void mainWindowGoesOnWithoutTables()
    {
        // The list is read once while the tables are open, and the tables are then closed under
        // the running window.
        TestEnv env;
        {
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Bob"));
        }
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        const QStringList before = listed(main);
        QVERIFY(before.contains(QStringLiteral("Bob")));
        Tables().close();

        // LoadTraineeList returns false and shows the error as the first message.
        QVERIFY(!main->LoadTraineeList());
        QVERIFY2(env.prompt().texts().value(0).startsWith(
                     QStringLiteral("An error occurred loading the trainees.\n\n")),
                 qPrintable(env.prompt().texts().value(0)));
        // The list keeps the names it had before the failed reload.
        QCOMPARE(listed(main), before);

        // Choosing a trainee still sets the current one, and the failed routine read adds exactly
        // a second message.
        main->SelectTrainee(QStringLiteral("Bob"));
        QCOMPARE(main->currentTrainee(), QStringLiteral("Bob"));
        QCOMPARE(env.prompt().texts().size(), 2);
        QVERIFY2(env.prompt().texts().value(1).startsWith(
                     QStringLiteral("An error occurred loading the routine.\n\n")),
                 qPrintable(env.prompt().texts().value(1)));
    }

    // The backup is from before the location upgrade, and the upgrade it gets
    // on opening fails (a table read through a record set fails), so the
    // restored log will not open and the one it replaced is put back. When
    // the disk is full by then, putting it back fails too: the message says
    // so and where the replaced log is kept, and that copy holds every row.
    void restoredLogThatWillNotOpen_data()
    {
        // diskFills chooses whether putting the replaced log back also meets a full disk.
        QTest::addColumn<bool>("diskFills");
        QTest::newRow("the replaced log is put back") << false;
        QTest::newRow("the replaced log cannot be put back") << true;
    }

    // The backup has only the legacy tables, so it passes Backup::check but needs the location
    // upgrade when opened. The hook makes that upgrade's table read fail.
    void restoredLogThatWillNotOpen()
    {
        QFETCH(bool, diskFills);
        TestEnv env;
        {
            Database db = Database::open(env.dbPath());
            addTrainee(db, QStringLiteral("Bob"));
        }
        const QString backup = QDir(env.dir()).filePath(QStringLiteral("old.MDB"));
        {
            Database legacy = Database::create(backup);
            Schema::createLegacyTables(legacy);
        }
        QVERIFY(Backup::check(backup).ok());
        // The shared tables are opened directly on the live log, without Startup or a main window.
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);

        // The optional holds a file size limit that is made only from inside the hook.
        std::optional<FileSizeLimit> full;
        RecordSet::setRequeryFault([&](const QString& table) {
            // The limit is set on the first failing read, after the restored file is in place, so
            // that putting the replaced log back then fails.
            if (diskFills && !full)
                full.emplace(32 * 1024);
            // Every read through a record set throws this error while the hook is set.
            throw DbError(DbErrorCode::GeneralEngine,
                          QStringLiteral("disk I/O error reading ") + table);
        });
        const DataFolder::RestoreOutcome outcome = DataFolder::restore(backup);
        // Whether the limit took effect is read before full.reset() puts the old limit back.
        const bool limited = full && full->active();
        full.reset();
        // The hook is cleared before the checks, so later reads of the log are not faulted.
        RecordSet::setRequeryFault(nullptr);
        if (diskFills && !limited) {
            // The tables are closed before the skip, so the skipped case does not leave them open.
            Tables().close();
            QSKIP("the file size limit cannot be lowered here");
        }

        QVERIFY(!outcome.restored);
        QVERIFY2(outcome.message.startsWith(
                     QStringLiteral("Liftwise could not open the restored database: ")),
                 qPrintable(outcome.message));
        // keptAs names the copy of the replaced log, which still holds its one trainee.
        QCOMPARE(userRows(outcome.keptAs), 1); // Bob
        if (diskFills) {
            // With nothing put back, the shared tables stay closed, the state
            // mainWindowGoesOnWithoutTables covers.
            QVERIFY(!Tables().isOpen());
            QVERIFY2(outcome.message.contains(
                         QStringLiteral("\n\nThe database it replaced could not be put back: "
                                        "the copy could not be written (")),
                     qPrintable(outcome.message));
            QVERIFY2(outcome.message.endsWith(
                         QStringLiteral("It is kept, unchanged, as %1. Close Liftwise and copy it "
                                        "to %2 to go on with it.")
                             .arg(QDir::toNativeSeparators(outcome.keptAs),
                                  QDir::toNativeSeparators(env.dbPath()))),
                     qPrintable(outcome.message));
        } else {
            QVERIFY2(outcome.message.endsWith(
                         QStringLiteral("\n\nThe database it replaced was put back.")),
                     qPrintable(outcome.message));
            // After the replaced log is put back, the tables are open again with the location
            // feature on, and Bob is still there.
            QVERIFY(Tables().isOpen());
            QVERIFY(Tables().locationFeature());
            QCOMPARE(userRows(env.dbPath()), 1);
        }
        Tables().close();
    }

    void databaseKeepsRollbackJournalAndFullSync()
    {
        TestEnv env;
        Database db = Database::open(env.dbPath());
        // A journal_mode of "delete" means a rollback journal that is removed at commit. The
        // "unfinished" case of restoreRefusesABadFile relies on that -journal file.
        QSqlQuery journal = db.select(QStringLiteral("PRAGMA journal_mode"));
        QVERIFY(journal.next());
        QCOMPARE(journal.value(0).toString(), QStringLiteral("delete"));
        QSqlQuery sync = db.select(QStringLiteral("PRAGMA synchronous"));
        QVERIFY(sync.next());
        // In SQLite, synchronous 2 is FULL.
        QCOMPARE(sync.value(0).toInt(), 2); // FULL
    }
};

// Creates the Qt application object and runs every private slot as a test, in the order they are
// declared.
QTEST_MAIN(tst_backup)
#include "tst_backup.moc"
