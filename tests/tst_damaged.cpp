// Files the program cannot use: a damaged page is reported wherever it is
// read, never taken for the end of the rows, and nothing more is written to
// the file; start-up ends with one message for any unusable file.
#include "app/Startup.h"
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SharedTables.h"
#include "support/DamagedDatabase.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

namespace {

// Trainees added to the user table by the fixture; damagePage must then find a middle leaf page in
// that table and report a positive result, and fixtureReadsWhole shows that all of them come back
// when nothing is damaged.
constexpr int Trainees = 2001;
// The damage code as the plain int that DbError::number() returns, so QCOMPARE can compare the two
// without a cast at each use.
constexpr int Damaged = static_cast<int>(DbErrorCode::Damaged);

// Replaces the whole file with content, truncating any earlier bytes; a failed QVERIFY here
// returns only from this helper and records the failure for the running test.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The trainee names as a walk through a record set reads them.
QStringList namesOf(RecordSet& users)
{
    // Walks forward from wherever the set stands, not from its first row, so a DbError thrown by
    // eof, moveNext or text leaves the loop and the names gathered so far are lost with it.
    QStringList names;
    for (; !users.eof(); users.moveNext())
        names << users.text(QStringLiteral("LikesToBeCalled"));
    return names;
}

} // namespace

// Each test builds its own TestEnv, so every file it damages or rewrites belongs to that test
// alone.
class tst_damaged : public QObject
{
    Q_OBJECT

    // A shipped database with 2,001 trainees, one page of whose user table is
    // damaged.
    static void makeDamaged(const TestEnv& env, DamagedDatabase::Page which)
    {
        // Rows are added before the damage; damaging first would leave addTrainees writing into a
        // broken table.
        DamagedDatabase::addTrainees(env.dbPath(), Trainees);
        QVERIFY(DamagedDatabase::damagePage(env.dbPath(), QStringLiteral("user"), which) > 0);
    }

    static void verifyDamageError(const DbError& error)
    {
        // The number, the standard prefix and the engine's own word "malformed" must all be
        // present, so the message carries both the program's text and the engine's words.
        QCOMPARE(error.number(), Damaged);
        QVERIFY2(error.text().startsWith(QStringLiteral("The database file is damaged: ")),
                 qPrintable(error.text()));
        QVERIFY2(error.text().contains(QStringLiteral("malformed")), qPrintable(error.text()));
    }

private slots:
    void fixtureReadsWhole()
    {
        // The control case: the same fixture without damage yields every name, so a throw in the
        // other tests comes from the damaged page and not from the fixture.
        TestEnv env;
        DamagedDatabase::addTrainees(env.dbPath(), Trainees);
        Database db = Database::open(env.dbPath());
        RecordSet users(db, QStringLiteral("user"));
        QCOMPARE(namesOf(users).size(), Trainees);
    }

    // Every way the data layer reads the damaged table reports the damage,
    // instead of ending the rows early.
    void damagedPageIsReported_data()
    {
        // Names one of five read paths; damagedPageIsReported branches on this text.
        QTest::addColumn<QString>("read");
        QTest::newRow("opening the shared tables") << "shared tables";
        QTest::newRow("a record set over the table") << "table";
        QTest::newRow("a record set over a select text") << "select text";
        QTest::newRow("a walk of a record set opened before") << "walk";
        QTest::newRow("a query read to its end") << "query";
    }

    void damagedPageIsReported()
    {
        QFETCH(QString, read);
        TestEnv env;
        // The file is filled and opened while still whole, so the connection and the "walk" set
        // exist before any damage.
        DamagedDatabase::addTrainees(env.dbPath(), Trainees);

        Database db = Database::open(env.dbPath());
        std::unique_ptr<RecordSet> before;
        if (read == QLatin1String("walk")) {
            // Opened and counted before the damage: a count of all 2,001 rows proves the set was
            // built from the whole file, and its walk later reads rows from the damaged one.
            before = std::make_unique<RecordSet>(db, QStringLiteral("user"));
            QCOMPARE(before->recordCount(), Trainees);
        }
        // The damage is made while db stays open, so every branch below reads a page that changed
        // under an open connection.
        QVERIFY(DamagedDatabase::damagePage(env.dbPath(), QStringLiteral("user"),
                                            DamagedDatabase::Page::MiddleLeaf) > 0);

        QStringList names;
        try {
            if (read == QLatin1String("shared tables")) {
                SharedTables tables;
                tables.open(env.dbPath(), true, Database::Mode::ReadWrite);
                names = namesOf(tables.cursor(QStringLiteral("user")));
            } else if (read == QLatin1String("table")) {
                RecordSet users(db, QStringLiteral("user"));
                names = namesOf(users);
            } else if (read == QLatin1String("select text")) {
                RecordSet users(db,
                                QStringLiteral("SELECT * From user Where [LikesToBeCalled] >= ? "
                                               "Order by [LikesToBeCalled]"),
                                {QStringLiteral("T")});
                names = namesOf(users);
            } else if (read == QLatin1String("walk")) {
                names = namesOf(*before);
            } else {
                // A raw query loop: if q.next() simply returned false at the damaged page the loop
                // would end quietly, so the DbError must come from the loop or from endRead.
                QSqlQuery q = db.select(QStringLiteral("SELECT LikesToBeCalled, City FROM user"));
                while (q.next())
                    names << q.value(0).toString();
                db.endRead(q);
            }
            // Reached only when every read ended without a DbError; QFAIL records how many of the
            // 2,001 names were read and returns, so the catch below never sees it.
            QFAIL(qPrintable(QStringLiteral("read %1 of %2 names without a word")
                                 .arg(names.size())
                                 .arg(Trainees)));
        } catch (const DbError& error) {
            verifyDamageError(error);
        }
    }

    // Once the damage showed, nothing more is written into the file; other
    // tables can still be read.
    void damagedDatabaseRefusesWrites()
    {
        TestEnv env;
        // makeDamaged damages a middle leaf, so opening reads no damaged page and the flag is
        // still clear here.
        makeDamaged(env, DamagedDatabase::Page::MiddleLeaf);
        Database db = Database::open(env.dbPath());
        QVERIFY(!db.isDamaged());
        RecordSet users(db, QStringLiteral("user"));
        // The walk meets the damaged page, throws, and from then on db reports itself damaged.
        QVERIFY_THROWS_EXCEPTION(DbError, namesOf(users));
        QVERIFY(db.isDamaged());
        // Bytes taken after the damage showed; the last check compares the file after every
        // refused write and the close against them.
        const QByteArray damaged = FileBytes(env.dbPath());

        // Reads of another table still work once db is marked damaged; only writes are refused
        // below.
        RecordSet tips(db, QStringLiteral("tips"));
        QVERIFY(tips.recordCount() > 0);
        QVERIFY(!tips.text(QStringLiteral("Tip")).isEmpty());

        // One entry per write path of the data layer; each is run below and must throw the damage
        // error rather than reach the file.
        const QList<std::pair<const char*, std::function<void()>>> writes = {
            {"a statement", [&] { db.exec("INSERT INTO tips (Tip) VALUES (?)", {"new"}); }},
            {"a repeated statement",
             [&] {
                 db.execRepeated("UPDATE tips SET Tip = ? WHERE rowid = ?", {"x", 1});
             }},
            {"a script", [&] { db.execScript("DELETE FROM tips;"); }},
            {"a new table",
             [&] {
                 db.createTable("more", {{"A", FieldType::Text, 5}});
             }},
            {"AddNew", [&] { tips.addNew(); }},
            {"Edit", [&] { tips.edit(); }},
            {"Delete", [&] { tips.remove(); }},
            {"a transaction's commit",
             [&] {
                 // Even a transaction with no statements in it has its commit refused.
                 DbTransaction transaction(db);
                 transaction.commit();
             }},
        };
        // QFAIL returns from the whole test, so the first write that goes through ends it.
        for (const auto& [what, write] : writes) {
            try {
                write();
                QFAIL(qPrintable(QStringLiteral("%1 was not refused").arg(QLatin1String(what))));
            } catch (const DbError& error) {
                QVERIFY2(error.number() == Damaged, what);
                verifyDamageError(error);
            }
        }
        // A refused commit leaves no transaction open behind it.
        QCOMPARE(db.transactionDepth(), 0);
        // Closing is itself a chance to write, so the bytes are compared only after it.
        db.close();
        QCOMPARE(FileBytes(env.dbPath()), damaged);
    }

    // Any file the program cannot use ends start-up with one message that
    // names the file once and gives the error's number and the engine's words;
    // no question comes first, and nothing is written to the file.
    void unusableFileEndsStartUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        // The last part of the expected message, after the number and the standard text.
        QTest::addColumn<QString>("words"); // the engine's, or ours
        QTest::newRow("empty file")
            << "empty" << int(DbErrorCode::UnrecognizedFormat) << "the file is empty";
        QTest::newRow("not a database")
            << "garbage" << int(DbErrorCode::UnrecognizedFormat) << "file is not a database";
        QTest::newRow("a database without Liftwise's tables")
            << "foreign" << int(DbErrorCode::UnrecognizedFormat)
            << "the file has no table equipment";
        QTest::newRow("a newer program's database")
            << "newer" << int(DbErrorCode::NewerVersion)
            << QStringLiteral("its version is %1").arg(CurrentSchemaVersion() + 1);
        // The trainee list is read before the window shows: a damaged page
        // anywhere in the user table ends start-up. The top page of the table
        // is read as the cursors open.
        QTest::newRow("the top page of the trainees damaged")
            << "damaged" << Damaged << "database disk image is malformed";
        QTest::newRow("a page amid the trainees damaged")
            << "damaged amid" << Damaged << "database disk image is malformed";
    }

    void unusableFileEndsStartUp()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QFETCH(QString, words);
        // Only "newer" and both damaged kinds start from the shipped database; the others start
        // with no file and write their own.
        TestEnv env(kind == QLatin1String("newer") || kind.startsWith(QLatin1String("damaged"))
                        ? TestEnv::Db::Shipped
                        : TestEnv::Db::None);
        if (kind == QLatin1String("empty")) {
            writeFile(env.dbPath(), QByteArray());
        } else if (kind == QLatin1String("garbage")) {
            writeFile(env.dbPath(), QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("foreign")) {
            // A readable database that has none of the program's tables; the expected words name
            // the missing equipment table.
            Database db = Database::create(env.dbPath());
            db.createTable(QStringLiteral("other"), {{QStringLiteral("A"), FieldType::Text, 5}});
        } else if (kind == QLatin1String("newer")) {
            Database db = Database::open(env.dbPath());
            db.exec(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1));
        } else if (kind == QLatin1String("damaged")) {
            // "damaged" breaks the root page of the user table and "damaged amid" a middle leaf,
            // matching the two data rows.
            makeDamaged(env, DamagedDatabase::Page::Root);
        } else {
            makeDamaged(env, DamagedDatabase::Page::MiddleLeaf);
        }
        // Bytes before start-up; start-up must end without changing any of them.
        const QByteArray before = FileBytes(env.dbPath());
        // Only one message may be shown, so the count of one checked below proves the question was
        // never asked.
        env.prompt().answer(Prompt::Answer::Yes); // were the upgrade question asked

        Startup startup(HiddenStartup());
        // Start-up reports failure, shows no main window, and leaves the shared tables closed.
        QCOMPARE(startup.start(), Startup::Result::Failed);
        QVERIFY(!startup.mainWindow());
        QVERIFY(!Tables().isOpen());

        QCOMPARE(env.prompt().asked.size(), 1);
        const Prompt::Message& shown = env.prompt().last();
        QCOMPARE(shown.icon, Prompt::Icon::Critical);
        // The message reads "Error <number>: <standard text>: <words>", for example the empty file
        // gives the UnrecognizedFormat number, its standard text and "the file is empty".
        const QString expected = QStringLiteral("Error %1: %2: %3")
                                     .arg(number)
                                     .arg(DbError::standardText(DbErrorCode(number)), words);
        QVERIFY2(shown.text.contains(expected), qPrintable(shown.text));
        // The file name appears exactly once in the whole message.
        QCOMPARE(shown.text.count(Schema::databaseFileName()), 1);
        QCOMPARE(FileBytes(env.dbPath()), before);
    }
};

QTEST_MAIN(tst_damaged)
#include "tst_damaged.moc"
