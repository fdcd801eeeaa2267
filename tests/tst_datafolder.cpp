// The data folder: created on first start, refused when it cannot be made,
// and the offer to move a log from the program's own folder.
#include "app/DataFolder.h"
#include "app/ProgramDirectory.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/SharedTables.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A user with no data folder yet: XDG_DATA_HOME in a temporary folder, no
// LIFTWISE_HOME, and a temporary folder standing for the program's own.
class FreshUser
{
public:
    // Saves both environment variables before changing them so the destructor can put them back as
    // they were. It clears LIFTWISE_HOME, points XDG_DATA_HOME at a new empty temporary folder and
    // sends settings to a file in a third temporary folder. Settings are reset to their defaults,
    // so each test starts from the same values whatever ran before it.
    FreshUser()
    {
        // qgetenv gives a default-constructed (null) QByteArray for an unset variable, which is
        // how restore() later tells "was unset" apart from "was set to empty".
        m_savedHome = qgetenv("LIFTWISE_HOME");
        m_savedData = qgetenv("XDG_DATA_HOME");
        qunsetenv("LIFTWISE_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg.path()));
        ProgramDirectory::setPath(QString());
        DataFolder::setEarlierLogFolder(m_earlier.path());
        SettingsStore::useFile(QDir(m_config.path()).filePath(QStringLiteral("LW.ini")));
        Settings() = DefaultSettings();
    }
    // The destructor body runs before the QTemporaryDir members are destroyed, so the shared
    // tables are closed while their files still exist, and only then are the folders removed.
    ~FreshUser()
    {
        Tables().close();
        SettingsStore::useFile(QString());
        DataFolder::setEarlierLogFolder(QString());
        restore("LIFTWISE_HOME", m_savedHome);
        restore("XDG_DATA_HOME", m_savedData);
    }

    QString xdg() const { return m_xdg.path(); }
    // The folder the program is expected to choose: "liftwise" inside XDG_DATA_HOME.
    QString dataDir() const { return QDir(m_xdg.path()).filePath(QStringLiteral("liftwise")); }
    QString dataDb() const { return QDir(dataDir()).filePath(Schema::databaseFileName()); }
    QString earlierDir() const { return m_earlier.path(); }
    QString earlierDb() const
    {
        return QDir(m_earlier.path()).filePath(Schema::databaseFileName());
    }
    // Tests queue answers on this prompt and read back what was asked; it is in place for as long
    // as this object lives.
    ScriptedPrompt& prompt() { return *m_prompt; }

private:
    // A null value means the variable did not exist before, so it is removed rather than set to an
    // empty string.
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray m_savedHome;
    QByteArray m_savedData;
    QTemporaryDir m_xdg;
    QTemporaryDir m_earlier;
    QTemporaryDir m_config;
    ScopedScriptedPrompt m_prompt;
};

// Opens the log read-only and returns each trainee's name in insertion (rowid) order, or an empty
// list when the user table has no rows.
QStringList trainees(const QString& path)
{
    Database db = Database::open(path, Database::Mode::ReadOnly);
    QSqlQuery rows =
        db.select(QStringLiteral("SELECT [LikesToBeCalled] FROM [user] ORDER BY rowid"));
    QStringList names;
    while (rows.next())
        names << rows.value(0).toString();
    return names;
}

// A log as earlier versions kept it: a trainee with a few hundred entries
// and a diary.
void writeEarlierLog(const FreshUser& user)
{
    // The earlier log starts with the full shipped schema and catalogue, so its row counts cover
    // every table. The 400 log rows (one per day from 2020-01-01, each with its own exercise name)
    // give the move a non-trivial count to keep.
    Schema::createShippedDatabase(user.earlierDb());
    Database db = Database::open(user.earlierDb());
    // All 401 inserts go through one transaction, committed before the diary file is written.
    DbTransaction transaction(db);
    db.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)"),
            {QStringLiteral("Bob"), QStringLiteral("(none)")});
    for (int i = 0; i < 400; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], [ExerciseNickName]) "
                    "VALUES (?, ?, ?)"),
                {QStringLiteral("Bob"), QDate(2020, 1, 1).addDays(i),
                 QStringLiteral("Bench press %1").arg(i)});
    transaction.commit();
    // A diary beside the log, named after the trainee; a successful move is expected to carry it
    // into the data folder.
    QFile diary(QDir(user.earlierDir()).filePath(QStringLiteral("Bob.rtf")));
    QVERIFY(diary.open(QIODevice::WriteOnly));
    diary.write("{\\rtf1 Bob's diary}");
}

// Overwrites the header of the log table's root page: the trainees still read,
// the log does not, and the integrity check fails.
void damageTheLog(const QString& path)
{
    // The page number and page size are read in an inner scope so that connection is closed before
    // the file is written behind it.
    int page = 0;
    int pageSize = 0;
    {
        Database db = Database::open(path);
        QSqlQuery root =
            db.select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"),
                      {QStringLiteral("setsAndReps")});
        root.next();
        page = root.value(0).toInt();
        QSqlQuery size = db.select(QStringLiteral("PRAGMA page_size"));
        size.next();
        pageSize = size.value(0).toInt();
    }
    // Page 1 holds the SQLite file header and schema, so requiring a later page leaves those
    // intact and only the log table becomes unreadable.
    QVERIFY(page > 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1. For example, root page 3 with a page size of 4096 starts at
    // byte (3 - 1) * 4096 = 8192.
    file.seek(qint64(page - 1) * pageSize);
    file.write(QByteArray(16, '\xff'));
}

} // namespace

class tst_datafolder : public QObject
{
    Q_OBJECT

private slots:
    // With no earlier log, a hidden start asks nothing. It creates the folder and database, opens
    // the shared tables on that database and makes the data folder the current directory.
    void firstStartCreatesTheDataFolder()
    {
        FreshUser user;
        const QString previousDir = QDir::currentPath();
        {
            Startup startup(HiddenStartup());
            QCOMPARE(startup.start(), Startup::Result::Ready);
            QVERIFY2(user.prompt().asked.isEmpty(), qPrintable(user.prompt().texts().join(u'\n')));
            QCOMPARE(ProgramDirectory::dataPath(), user.dataDir());
            QVERIFY(QFileInfo(user.dataDb()).isFile());
            QCOMPARE(Tables().database().path(), user.dataDb());
            // Compared against the canonical form of the data folder, since that is the form in
            // which the current directory is reported.
            QCOMPARE(QDir::currentPath(), QDir(user.dataDir()).canonicalPath());
        }
        // Startup changed the working directory, so it is put back before the remaining checks.
        QDir::setCurrent(previousDir);
        // After start, the new log passes the integrity check, has no trainees and already holds
        // the catalogue's exercises.
        QVERIFY(Backup::check(user.dataDb()).ok());
        QVERIFY(trainees(user.dataDb()).isEmpty());
        QVERIFY(Backup::rowCounts(user.dataDb()).value(QStringLiteral("exercises")) > 0);
        // Nothing but the database: no partial copy is left beside it.
        QCOMPARE(QDir(user.dataDir()).entryList(QDir::Files),
                 QStringList{Schema::databaseFileName()});
        // The earlier-log folder had nothing in it and nothing is written there.
        QVERIFY(QDir(user.earlierDir()).isEmpty());
    }

    // The data folder and what the program keeps in it are the user's alone,
    // whatever the umask: what a wider umask left readable is made private at
    // start, and what is written later is made so as it is written.
    void theDataFolderIsTheUsersAlone()
    {
        // With umask 022, new files come out 0666 & ~022 = 0644 and folders 0777 & ~022 = 0755;
        // the two QCOMPAREs below confirm this before startup.
        const mode_t umaskBefore = ::umask(022);
        FreshUser user;
        QVERIFY(QDir().mkpath(user.dataDir()));
        const QString oldDiary = QDir(user.dataDir()).filePath(QStringLiteral("Ann.rtf"));
        {
            QFile diary(oldDiary);
            QVERIFY(diary.open(QIODevice::WriteOnly));
        }
        const QString reports = QDir(user.dataDir()).filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(reports));
        {
            QFile report(QDir(reports).filePath(QStringLiteral("log.rpt")));
            QVERIFY(report.open(QIODevice::WriteOnly));
        }
        QCOMPARE(FileMode(oldDiary), 0644);
        QCOMPARE(FileMode(reports), 0755);
        const QString previousDir = QDir::currentPath();
        {
            // Startup must tighten what already exists. The insert, the daily backup and the saved
            // setting then write new entries that must come out private as they are written.
            Startup startup(HiddenStartup());
            QCOMPARE(startup.start(), Startup::Result::Ready);
            Tables().database().exec(
                QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)"),
                {QStringLiteral("Ann"), QStringLiteral("(none)")});
            bool taken = false;
            // The date is fixed so the backup's folder name can be rebuilt with dailyFolderName;
            // taken reports whether a backup was actually made.
            QVERIFY(DataFolder::takeDailyBackup(QDate(2026, 12, 14), &taken).ok());
            QVERIFY(taken);
            QVERIFY(SaveSettingValue(QStringLiteral("ShowTips"), QStringLiteral("N")));
        }
        QDir::setCurrent(previousDir);
        ::umask(umaskBefore);
        // Modes are gathered into a map keyed by description, so a failing comparison shows which
        // entry is wrong.
        QMap<QString, int> modes;
        const QString backups = DataFolder::backupsPath();
        modes[QStringLiteral("folder")] = FileMode(user.dataDir());
        modes[QStringLiteral("database")] = FileMode(user.dataDb());
        modes[QStringLiteral("old diary")] = FileMode(oldDiary);
        modes[QStringLiteral("reports")] = FileMode(reports);
        modes[QStringLiteral("a report")] =
            FileMode(QDir(reports).filePath(QStringLiteral("log.rpt")));
        modes[QStringLiteral("backups")] = FileMode(backups);
        const QDir backup(QDir(backups).filePath(Backup::dailyFolderName(QDate(2026, 12, 14))));
        modes[QStringLiteral("a backup")] = FileMode(backup.path());
        modes[QStringLiteral("its log")] =
            FileMode(backup.filePath(QStringLiteral("bodybuild.MDB")));
        modes[QStringLiteral("its diary")] =
            FileMode(backup.filePath(QStringLiteral("diaries/Ann.rtf")));
        modes[QStringLiteral("settings")] = FileMode(SettingsStore::fileName());
        QMap<QString, int> expected;
        // Folders are expected at 0700 and files at 0600.
        for (const char* folder : {"folder", "reports", "backups", "a backup"})
            expected[QLatin1String(folder)] = 0700;
        for (const char* file :
             {"database", "old diary", "a report", "its log", "its diary", "settings"})
            expected[QLatin1String(file)] = 0600;
        QCOMPARE(modes, expected);
    }

    void unusableFolderIsRefused()
    {
        FreshUser user;
        // A file where the folder would go: it cannot be created, even by root.
        const QString blocker = QDir(user.xdg()).filePath(QStringLiteral("blocked"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set after FreshUser's constructor has saved the original value, so the destructor still
        // restores the original value rather than this path.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));

        // Startup fails with exit code 1, leaves the tables closed, shows a single critical
        // message naming the folder in native separators, and leaves the blocking file in place.
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Failed);
        QCOMPARE(Startup::exitCode(Startup::Result::Failed), 1);
        QVERIFY(!Tables().isOpen());
        QCOMPARE(user.prompt().asked.size(), 1);
        const Prompt::Message& shown = user.prompt().last();
        QCOMPARE(shown.icon, Prompt::Icon::Critical);
        const QString folder =
            QDir::toNativeSeparators(QDir(blocker).filePath(QStringLiteral("liftwise")));
        QVERIFY2(
            shown.text.startsWith(QStringLiteral("Liftwise cannot use its data folder ") + folder),
            qPrintable(shown.text));
        QVERIFY(QFileInfo(blocker).isFile());
    }

    void moveOffer_data()
    {
        // An empty fault means a healthy log. "damaged" runs damageTheLog; any other text adds a
        // trigger to the earlier log and is also the wording expected in the failure message.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("fault"); // what is wrong with the old log, and the words
        QTest::newRow("Yes") << true << QString();
        QTest::newRow("No") << false << QString();
        QTest::newRow("Yes, damaged old log") << true << "damaged";
        QTest::newRow("Yes, old log with a trigger of its own")
            << true << "an unknown trigger wipe (on setsAndReps)";
    }

    void moveOffer()
    {
        QFETCH(bool, yes);
        QFETCH(QString, fault);
        // True for both faults, damaged pages and a foreign trigger alike.
        const bool damaged = !fault.isEmpty();
        FreshUser user;
        writeEarlierLog(user);
        if (fault == QLatin1String("damaged"))
            damageTheLog(user.earlierDb());
        else if (damaged)
            Database::open(user.earlierDb())
                .exec(QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON setsAndReps "
                                     "BEGIN DELETE FROM setsAndReps; END"));
        // Counts are taken after the fault is applied and before prepare, as the figures a
        // successful move must reproduce.
        const QMap<QString, qint64> counts = Backup::rowCounts(user.earlierDb());

        user.prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        // prepare succeeds in every row, even when the move fails; the data folder is always
        // usable.
        QVERIFY(DataFolder::prepare());
        const QString question =
            QStringLiteral("Liftwise found a workout log in %1. Move it to %2?")
                .arg(QDir::toNativeSeparators(user.earlierDir()),
                     QDir::toNativeSeparators(user.dataDir()));
        QCOMPARE(user.prompt().asked.first().message.text, question);
        QCOMPARE(user.prompt().asked.first().message.buttons, Prompt::Buttons::YesNo);
        QVERIFY(Backup::check(user.dataDb()).ok());

        // After a successful move there is one question, Bob and every row count arrive unchanged,
        // the diary comes along, and the old log is renamed with ".moved". That renamed log is why
        // the second prepare asks nothing.
        if (yes && !damaged) {
            QCOMPARE(user.prompt().asked.size(), 1);
            QCOMPARE(trainees(user.dataDb()), QStringList{QStringLiteral("Bob")});
            QCOMPARE(Backup::rowCounts(user.dataDb()), counts);
            QVERIFY(QFileInfo(QDir(user.dataDir()).filePath(QStringLiteral("Bob.rtf"))).isFile());
            QVERIFY(!QFileInfo::exists(user.earlierDb()));
            QVERIFY(QFileInfo(user.earlierDb() + QStringLiteral(".moved")).isFile());
            // Moved once: no question at the next start.
            QVERIFY(DataFolder::prepare());
            QCOMPARE(user.prompt().asked.size(), 1);
            return;
        }

        // The old log stays where it is and the data folder starts with a
        // fresh catalogue.
        QVERIFY(QFileInfo(user.earlierDb()).isFile());
        QVERIFY(!QFileInfo::exists(user.earlierDb() + QStringLiteral(".moved")));
        QVERIFY(trainees(user.dataDb()).isEmpty());
        QVERIFY(Backup::rowCounts(user.dataDb()).value(QStringLiteral("exercises")) > 0);
        QCOMPARE(QDir(user.dataDir()).entryList(QDir::Files),
                 QStringList{Schema::databaseFileName()});
        // A failed move adds a second, exclamation-icon message that carries the fault's wording.
        if (damaged) {
            QCOMPARE(user.prompt().asked.size(), 2);
            const Prompt::Message& told = user.prompt().last();
            QCOMPARE(told.icon, Prompt::Icon::Exclamation);
            QVERIFY2(told.text.contains(QStringLiteral("could not move the workout log")),
                     qPrintable(told.text));
            QVERIFY2(told.text.contains(fault), qPrintable(told.text));
        } else {
            QCOMPARE(user.prompt().asked.size(), 1);
        }
        // Asked again at the next start, and Yes then moves it.
        user.prompt().answer(Prompt::Answer::Yes);
        QVERIFY(DataFolder::prepare());
        // The repeated question follows the failure message when there was one, so it is at index
        // 2 after a fault and at index 1 otherwise.
        QCOMPARE(user.prompt().asked.at(damaged ? 2 : 1).message.text, question);
        if (!damaged)
            QCOMPARE(trainees(user.dataDb()), QStringList{QStringLiteral("Bob")});
    }
};

QTEST_MAIN(tst_datafolder)
#include "tst_datafolder.moc"
