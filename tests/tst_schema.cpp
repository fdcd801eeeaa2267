// The shipped database and the location and course upgrade.
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

namespace {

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

QStringList fieldNames(Database& db, const QString& table)
{
    QStringList names;
    for (const FieldDef& f : db.fields(table))
        names << f.name;
    return names;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_schema : public QObject
{
    Q_OBJECT

private slots:
    void shippedDatabaseHasTheRequiredRows()
    {
        TestEnv env;
        Database db = Database::open(env.dbPath());
        QVERIFY(HasLocationUpgrade(db));
        for (const QString& table : Schema::tables())
            QVERIFY2(db.hasTable(table), qPrintable(table));

        QCOMPARE(column(db, "levels", "Level"), QStringList({"1", "2", "3", "4", "5"}));
        QStringList groups = column(db, "muscles", "MuscleGroup");
        groups.removeDuplicates();
        for (const char* group : {"shoulders", "back", "chest", "arms", "abdominals", "legs", "general"})
            QVERIFY2(groups.contains(QLatin1String(group)), group);
        QCOMPARE(column(db, "Locations", "Location"), QStringList({"home", "club"}));
        QCOMPARE(column(db, "user", "LikesToBeCalled"), QStringList());
    }

    void detection_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("Location in setsAndReps") << "setsAndReps" << "Location" << true;
        QTest::newRow("Location in another table") << "equipment" << "Location" << true;
        QTest::newRow("lower-case location") << "setsAndReps" << "location" << false;
        QTest::newRow("Locations only") << "growth" << "Locations" << false;
    }

    void detection()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(bool, upgraded);
        TestEnv env(TestEnv::Db::Legacy);
        {
            Database db = Database::open(env.dbPath());
            QVERIFY(!HasLocationUpgrade(db));
            db.appendField(table, {field, FieldType::Text, 50});
        }
        env.prompt().answer(Prompt::Answer::No);
        QCOMPARE(UpgradeDatabaseSchema(env.dbPath()), upgraded);
        QCOMPARE(env.prompt().asked.size(), upgraded ? 0 : 1);
    }

    void alreadyUpgradedAsksNothing()
    {
        TestEnv env;
        const QByteArray before = fileBytes(env.dbPath());
        QVERIFY(UpgradeDatabaseSchema(env.dbPath()));
        QVERIFY(env.prompt().asked.isEmpty());
        QCOMPARE(fileBytes(env.dbPath()), before);
    }

    void yesUpgradesWithTheSeedRowsInOrder()
    {
        TestEnv env(TestEnv::Db::Legacy);
        env.prompt().answer(Prompt::Answer::Yes);
        QVERIFY(UpgradeDatabaseSchema(env.dbPath()));

        QCOMPARE(env.prompt().asked.size(), 1);
        const Prompt::Message& asked = env.prompt().last();
        QCOMPARE(asked.text, QStringLiteral("Your Liftwise database needs to be updated to version 2.0.\n\n"
                                            "Do you want to update it now?"));
        QCOMPARE(asked.title, QStringLiteral("Update?"));
        QCOMPARE(asked.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(asked.icon, Prompt::Icon::Question);

        Database db = Database::open(env.dbPath());
        const QStringList log = fieldNames(db, "setsAndReps");
        QCOMPARE(log.mid(log.size() - 3), QStringList({"Location", "Duration", "Course"}));
        QCOMPARE(db.field("setsAndReps", "Location").type, FieldType::Text);
        QCOMPARE(db.field("setsAndReps", "Location").size, 50);
        QCOMPARE(db.field("setsAndReps", "Duration").type, FieldType::Integer16);
        QCOMPARE(db.field("setsAndReps", "Course").size, 50);
        QCOMPARE(column(db, "Locations", "Location"), QStringList({"home", "club"}));
        QCOMPARE(column(db, "Courses", "Course"),
                 QStringList({"track", "treadmill, manual", "treadmill, hills", "neighborhood"}));

        QSqlQuery indexes = db.exec("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ?",
                                    {QStringLiteral("setsAndReps")});
        QVERIFY(indexes.next());
        QVERIFY(indexes.value(0).toInt() >= 1);
        db.close();
        QVERIFY(UpgradeDatabaseSchema(env.dbPath()));
        QCOMPARE(env.prompt().asked.size(), 1);
    }

    void noLeavesTheDatabaseAndAsksAgain()
    {
        TestEnv env(TestEnv::Db::Legacy);
        const QByteArray before = fileBytes(env.dbPath());
        env.prompt().answer(Prompt::Answer::No);
        QVERIFY(!UpgradeDatabaseSchema(env.dbPath()));
        QCOMPARE(fileBytes(env.dbPath()), before);

        env.prompt().answer(Prompt::Answer::No);
        QVERIFY(!UpgradeDatabaseSchema(env.dbPath()));
        QCOMPARE(env.prompt().asked.size(), 2);
    }

    void failedUpgradeLeavesNothingBehind()
    {
        // A Courses table already there makes the upgrade fail part-way.
        TestEnv env(TestEnv::Db::Legacy);
        {
            Database db = Database::open(env.dbPath());
            db.createTable("Courses", {{"Course", FieldType::Text, 50}});
        }
        env.prompt().answer(Prompt::Answer::Yes);
        try {
            UpgradeDatabaseSchema(env.dbPath());
            QFAIL("the upgrade should have failed");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::TableExists);
        }
        Database db = Database::open(env.dbPath());
        QVERIFY(!HasLocationUpgrade(db));
        QVERIFY(!db.hasTable("Locations"));
        QVERIFY(!fieldNames(db, "setsAndReps").contains("Duration"));
    }

    void readOnlyDatabaseIsNotUpgraded()
    {
        TestEnv env(TestEnv::Db::Legacy);
        const QByteArray before = fileBytes(env.dbPath());
        env.prompt().answer(Prompt::Answer::Yes);
        try {
            UpgradeDatabaseSchema(env.dbPath(), nullptr, Database::Mode::ReadOnly);
            QFAIL("a read-only database cannot be upgraded");
        } catch (const DbError& error) {
            QCOMPARE(error.code(), DbErrorCode::ReadOnly);
        }
        QCOMPARE(fileBytes(env.dbPath()), before);
    }
};

QTEST_GUILESS_MAIN(tst_schema)
#include "tst_schema.moc"
