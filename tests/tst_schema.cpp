// The shipped database and the location and course upgrade.
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Every value of one field as text, in the order RecordSet walks the table's rows.
QStringList column(Database& db, const QString& table, const QString& field)
{
    QStringList values;
    RecordSet rows(db, table);
    while (!rows.eof()) {
        values << rows.text(field);
        rows.moveNext();
    }
    return values;
}

// The table's field names in the order db.fields gives them.
QStringList fieldNames(Database& db, const QString& table)
{
    QStringList names;
    for (const FieldDef& f : db.fields(table))
        names << f.name;
    return names;
}

int userVersion(const Database& db)
{
    QSqlQuery q = db.select("PRAGMA user_version");
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Each slot prepares a database file through TestEnv (shipped, legacy or none), then checks its
// version, its tables and whether the file's bytes changed.
class tst_schema : public QObject
{
    Q_OBJECT

private slots:
    void shippedDatabaseHasTheRequiredRows()
    {
        TestEnv env;
        // The default TestEnv holds the shipped database, already upgraded and at the current
        // version.
        Database db = Database::open(env.dbPath());
        QVERIFY(HasLocationUpgrade(db));
        QCOMPARE(userVersion(db), CurrentSchemaVersion());
        for (const QString& table : Schema::tables())
            QVERIFY2(db.hasTable(table), qPrintable(table));

        // Five levels, stored as text "1" to "5".
        QCOMPARE(column(db, "levels", "Level"), QStringList({"1", "2", "3", "4", "5"}));
        QStringList groups = column(db, "muscles", "MuscleGroup");
        // Several muscles share a group, so duplicates go before each required group is looked
        // for.
        groups.removeDuplicates();
        for (const char* group :
             {"shoulders", "back", "chest", "arms", "abdominals", "legs", "general"})
            QVERIFY2(groups.contains(QLatin1String(group)), group);
        QCOMPARE(column(db, "Locations", "Location"), QStringList({"home", "club"}));
        // The user table ships with no rows.
        QCOMPARE(column(db, "user", "LikesToBeCalled"), QStringList());
    }

    void detection_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("upgraded");
        // Only a field named exactly "Location" counts, in any table. Lower case or "Locations"
        // leaves the version at 0.
        QTest::newRow("Location in setsAndReps") << "setsAndReps"
                                                 << "Location" << true;
        QTest::newRow("Location in another table") << "equipment"
                                                   << "Location" << true;
        QTest::newRow("lower-case location") << "setsAndReps"
                                             << "location" << false;
        QTest::newRow("Locations only") << "growth"
                                        << "Locations" << false;
    }

    // A file from before versions were recorded: the field names tell.
    void detection()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(bool, upgraded);
        // A legacy file, from before the location upgrade.
        TestEnv env(TestEnv::Db::Legacy);
        {
            Database db = Database::open(env.dbPath());
            QVERIFY(!HasLocationUpgrade(db));
            // The extra field goes into a legacy file in the scoped block, which closes the
            // database before the file is checked.
            db.appendField(table, {field, FieldType::Text, 50});
            // Version 1 when the field name counts as the upgrade, otherwise 0.
            QCOMPARE(SchemaVersion(db), upgraded ? 1 : 0);
        }
        // A field the program never makes: the file is refused, and asking
        // writes nothing.
        const QByteArray before = FileBytes(env.dbPath());
        try {
            // Every row throws here: the added field is refused with UnrecognizedFormat.
            NeedsLocationUpgrade(env.dbPath());
            QFAIL("a file with a field of its own was taken");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::UnrecognizedFormat);
        }
        // The refusal left the file's bytes unchanged.
        QCOMPARE(FileBytes(env.dbPath()), before);
    }

    void upToDateFileIsNotWritten()
    {
        TestEnv env;
        const QByteArray before = FileBytes(env.dbPath());
        QVERIFY(!NeedsLocationUpgrade(env.dbPath()));
        // Upgrading a current file is a no-op down to the bytes.
        UpgradeDatabaseFile(env.dbPath());
        QCOMPARE(FileBytes(env.dbPath()), before);
    }

    void upgradeAddsTheSeedRowsInOrderAndRecordsItsVersion()
    {
        TestEnv env(TestEnv::Db::Legacy);
        QVERIFY(NeedsLocationUpgrade(env.dbPath()));
        QCOMPARE(UpgradeQuestionText(),
                 QStringLiteral("Your Liftwise database needs to be updated to version 2.0.\n\n"
                                "Do you want to update it now?"));
        // The legacy file needs the upgrade before and not after.
        UpgradeDatabaseFile(env.dbPath());
        QVERIFY(!NeedsLocationUpgrade(env.dbPath()));

        Database db = Database::open(env.dbPath());
        QCOMPARE(userVersion(db), CurrentSchemaVersion());
        const QStringList log = fieldNames(db, "setsAndReps");
        // The three new fields come last in setsAndReps, in this order.
        QCOMPARE(log.mid(log.size() - 3), QStringList({"Location", "Duration", "Course"}));
        QCOMPARE(db.field("setsAndReps", "Location").type, FieldType::Text);
        QCOMPARE(db.field("setsAndReps", "Location").size, 50);
        QCOMPARE(db.field("setsAndReps", "Duration").type, FieldType::Integer16);
        QCOMPARE(db.field("setsAndReps", "Course").size, 50);
        // The seed rows of both new tables, in order.
        QCOMPARE(column(db, "Locations", "Location"), QStringList({"home", "club"}));
        QCOMPARE(column(db, "Courses", "Course"),
                 QStringList({"track", "treadmill, manual", "treadmill, hills", "neighborhood"}));

        // At least one index on setsAndReps after the upgrade.
        QSqlQuery indexes =
            db.exec("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ?",
                    {QStringLiteral("setsAndReps")});
        QVERIFY(indexes.next());
        QVERIFY(indexes.value(0).toInt() >= 1);
    }

    void failedUpgradeLeavesNothingBehind()
    {
        // A Courses table already there makes the upgrade fail part-way.
        TestEnv env(TestEnv::Db::Legacy);
        {
            Database db = Database::open(env.dbPath());
            // Pre-creating Courses makes the upgrade's own creation of it fail with TableExists.
            db.createTable("Courses", {{"Course", FieldType::Text, 50}});
        }
        try {
            UpgradeDatabaseFile(env.dbPath());
            QFAIL("the upgrade should have failed");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::TableExists);
        }
        Database db = Database::open(env.dbPath());
        // None of the upgrade remains: no version, no Locations table, no Duration field.
        QVERIFY(!HasLocationUpgrade(db));
        QCOMPARE(userVersion(db), 0);
        QVERIFY(!db.hasTable("Locations"));
        QVERIFY(!fieldNames(db, "setsAndReps").contains("Duration"));
    }

    void readOnlyDatabaseIsNotUpgraded()
    {
        TestEnv env(TestEnv::Db::Legacy);
        const QByteArray before = FileBytes(env.dbPath());
        // The check works on a read-only file and reports that it needs upgrading.
        QVERIFY(NeedsLocationUpgrade(env.dbPath(), Database::Mode::ReadOnly));
        try {
            Database db = Database::open(env.dbPath(), Database::Mode::ReadOnly);
            // Applying the steps on a read-only connection throws ReadOnly, and the file stays
            // byte-identical.
            ApplySchemaSteps(db);
            QFAIL("a read-only database cannot be upgraded");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::ReadOnly);
        }
        QCOMPARE(FileBytes(env.dbPath()), before);
    }

    // The version of each kind of file, and what the program makes of it.
    void versions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("version");  // as found
        QTest::addColumn<int>("recorded"); // PRAGMA user_version after the upgrade
        QTest::addColumn<int>("refusal");  // the DbError number, 0 when usable
        // For example, "newer" is found at 7, left at 7 and refused with NewerVersion; "legacy" is
        // found at 0 and recorded as 2.
        QTest::newRow("shipped") << "shipped" << 2 << 2 << 0;
        QTest::newRow("before 2.0") << "legacy" << 0 << 2 << 0;
        QTest::newRow("2.0, no version recorded") << "unrecorded" << 1 << 2 << 0;
        QTest::newRow("newer") << "newer" << 7 << 7 << int(DbErrorCode::NewerVersion);
        QTest::newRow("no Liftwise tables")
            << "foreign" << 0 << 0 << int(DbErrorCode::UnrecognizedFormat);
        QTest::newRow("the tables' names, other columns")
            << "columns" << 2 << 2 << int(DbErrorCode::UnrecognizedFormat);
        QTest::newRow("a trigger of its own")
            << "trigger" << 2 << 2 << int(DbErrorCode::UnrecognizedFormat);
        QTest::newRow("before 2.0, with a trigger of its own")
            << "legacy trigger" << 0 << 0 << int(DbErrorCode::UnrecognizedFormat);
    }

    void versions()
    {
        QFETCH(QString, kind);
        QFETCH(int, version);
        QFETCH(int, recorded);
        QFETCH(int, refusal);
        // Legacy kinds start from the legacy file and "foreign" from no file; every other kind
        // starts from the shipped file.
        TestEnv env(kind.startsWith("legacy") ? TestEnv::Db::Legacy
                    : kind == "foreign"       ? TestEnv::Db::None
                                              : TestEnv::Db::Shipped);
        {
            Database db =
                kind == "foreign" ? Database::create(env.dbPath()) : Database::open(env.dbPath());
            // Each kind changes the file before its version is read: a reset or raised
            // user_version, an unrelated table, a growth table with other columns, or a trigger.
            if (kind == "unrecorded")
                db.exec("PRAGMA user_version = 0");
            else if (kind == "newer")
                db.exec("PRAGMA user_version = 7");
            else if (kind == "foreign")
                db.createTable("other", {{"A", FieldType::Text, 5}});
            else if (kind == "columns") {
                db.exec("DROP TABLE growth");
                db.exec("CREATE TABLE growth (Trainee TEXT(50), Measured DATE)");
            } else if (kind.endsWith("trigger"))
                db.exec("CREATE TRIGGER wipe AFTER INSERT ON setsAndReps "
                        "BEGIN DELETE FROM setsAndReps; END");
            QCOMPARE(SchemaVersion(db), version);
        }
        const QByteArray before = FileBytes(env.dbPath());
        // The DbError number an action throws, or 0 when it returns normally.
        auto refused = [&](const std::function<void()>& action) {
            try {
                action();
            } catch (const DbError& error) {
                return error.number();
            }
            return 0;
        };
        // All three entry points must agree on the same refusal.
        QCOMPARE(refused([&] { NeedsLocationUpgrade(env.dbPath()); }), refusal);
        QCOMPARE(refused([&] { UpgradeDatabaseFile(env.dbPath()); }), refusal);
        QCOMPARE(
            refused([&] { SharedTables().open(env.dbPath(), true, Database::Mode::ReadWrite); }),
            refusal);
        // A refused file must be byte-identical to how it was before.
        if (refusal) {
            QCOMPARE(FileBytes(env.dbPath()), before); // nothing written
            return;
        }
        Database db = Database::open(env.dbPath());
        QCOMPARE(SchemaVersion(db), CurrentSchemaVersion());
        // A usable file ends at the current schema, with the version recorded in user_version.
        QCOMPARE(userVersion(db), recorded);
    }

    // Steps run in order, each in a transaction of its own: one that fails
    // leaves the database as the step before it left it.
    void failingStepIsRolledBack()
    {
        TestEnv env(TestEnv::Db::Legacy);
        // The steps after the first are numbered past the program's own, so
        // that the tables they add are not held against the program's schema.
        const int next = CurrentSchemaVersion() + 1;
        // Steps record their number here, so the test can see which ones ran.
        QStringList ran;
        const QList<SchemaStep> steps = {
            {1,
             [&](Database& db) {
                 ran << "1";
                 ApplyLocationUpgrade(db);
             }},
            {next,
             [&](Database& db) {
                 ran << "2";
                 db.createTable("second", {{"A", FieldType::Text, 5}});
             }},
            {next + 1,
             [&](Database& db) {
                 ran << "3";
                 db.createTable("third", {{"A", FieldType::Text, 5}});
                 db.exec("INSERT INTO third VALUES (?)", {QStringLiteral("x")});
                 db.createTable("second", {{"A", FieldType::Text, 5}}); // exists: fails
             }},
            {next + 2, [&](Database&) { ran << "4"; }},
        };
        Database db = Database::open(env.dbPath());
        try {
            ApplySchemaSteps(db, steps);
            QFAIL("the third step should have failed");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::TableExists);
        }
        QCOMPARE(ran, QStringList({"1", "2", "3"}));
        // Worked through: step 2 committed, so the version is next. Step 3 rolled back, so "third"
        // and its row are gone. Step 4 never ran.
        QCOMPARE(userVersion(db), next);
        QCOMPARE(SchemaVersion(db), next);
        QVERIFY(db.hasTable("second"));
        QVERIFY(!db.hasTable("third"));
        // No transaction was left open by the failure.
        QCOMPARE(db.transactionDepth(), 0);

        // Run again, the steps done are not repeated.
        ran.clear();
        // Steps 1 and 2 are already at or below the recorded version and are skipped, so only the
        // mended step 3 runs, raising the version to next + 1.
        const QList<SchemaStep> mended = {
            steps[0], steps[1], {next + 1, [&](Database&) { ran << "3"; }}};
        ApplySchemaSteps(db, mended);
        QCOMPARE(ran, QStringList({"3"}));
        QCOMPARE(userVersion(db), next + 1);
    }

    // The tool that writes the shipped database replaces an old file only with
    // a complete new one.
    void replacingTheDatabaseKeepsTheOldFileUntilTheNewOneIsComplete()
    {
        TestEnv env(TestEnv::Db::None);
        const QByteArray old("the old file");
        {
            QFile file(env.dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // Hidden files count too, so a partial file of any name would show up.
        auto entries = [&] { return QDir(env.dir()).entryList(QDir::Files | QDir::Hidden); };
        const QStringList before = entries();

        try {
            Schema::replaceDatabaseFile(env.dbPath(), [&](const QString& partial) {
                // While the new file is built, the old one is still in place.
                QCOMPARE(FileBytes(env.dbPath()), old);
                Database db = Database::create(partial);
                Schema::createLegacyTables(db);
                throw DbError(DbErrorCode::GeneralEngine, "the build failed");
            });
            QFAIL("the build should have failed");
        } catch (const DbError& error) {
            // The message comes back with the engine-error prefix added.
            QCOMPARE(error.text(), QStringLiteral("Database engine error: the build failed"));
        }
        QCOMPARE(FileBytes(env.dbPath()), old);
        // The failed build left no partial file behind.
        QCOMPARE(entries(), before); // no partial file left

        QString built;
        Schema::replaceDatabaseFile(env.dbPath(), [&](const QString& partial) {
            // The partial file is built in the same directory as the target.
            QCOMPARE(QFileInfo(partial).absolutePath(), QFileInfo(env.dbPath()).absolutePath());
            Schema::createShippedDatabase(partial);
            QCOMPARE(FileBytes(env.dbPath()), old);
            built = partial;
        });
        // The partial file no longer exists under its own name once the replacement is done.
        QVERIFY(!QFile::exists(built));
        QCOMPARE(entries(), before);
        // The replacement is a complete, current database.
        QVERIFY(!NeedsLocationUpgrade(env.dbPath()));
    }
};

QTEST_GUILESS_MAIN(tst_schema)
#include "tst_schema.moc"
