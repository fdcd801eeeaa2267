/*
 * Unit tests of the data layer: Database, RecordSet, DbTransaction, SharedTables and FieldDef,
 * each run against database files made in a fresh temporary folder per test. The tests create
 * tables through the layer itself, fill them with helpers that write plain SQL, then drive record
 * sets through moves, finds, edits, deletions and requeries, checking results against SQL reads
 * and DbError numbers caught by errorOf. Compile-time checks before the tests require that the
 * layer's headers pull in no QtSql classes and that handles are neither copyable nor expose their
 * connection. init turns Qt's warnings about queries left open at close or a reused connection
 * name into test failures.
 */
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"

// A window that includes the data layer's headers gets no SQL classes.
#if defined(QSQLQUERY_H) || defined(QSQLDATABASE_H) || defined(QSQLERROR_H)
#error "a data layer header includes QtSql"
#endif

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <numeric>

// Handles on the database cannot be copied by accident, and no statement runs
// around the database's own bookkeeping: there is no way to its connection.
template <class T>
concept HasConnectionAccess = requires(const T& t)
{
    // True for any type with a callable connection() member; the assertion after it requires
    // Database to have none.
    t.connection();
};
static_assert(!HasConnectionAccess<Database>);
// Copying is refused at compile time; for DbTransaction only copy construction is checked.
static_assert(!std::is_copy_constructible_v<Database> && !std::is_copy_assignable_v<Database>);
static_assert(!std::is_copy_constructible_v<RecordSet> && !std::is_copy_assignable_v<RecordSet>);
static_assert(!std::is_copy_constructible_v<SharedTables> &&
              !std::is_copy_assignable_v<SharedTables>);
static_assert(!std::is_copy_constructible_v<DbTransaction>);

namespace {

// Runs `action` and returns the number of the DbError it throws, 0 if none.
int errorOf(const std::function<void()>& action)
{
    // Only DbError is caught; any other exception leaves errorOf and fails the test, and 0 means
    // the action finished, which is how accepted values are checked in typedValues.
    try {
        action();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

// Error codes as ints, so data columns of type int can hold them.
constexpr int Overflow = static_cast<int>(DbErrorCode::Overflow);
constexpr int TypeConversion = static_cast<int>(DbErrorCode::TypeConversion);
constexpr int FieldTooSmall = static_cast<int>(DbErrorCode::FieldTooSmall);

qint64 count(const Database& db, const QString& table)
{
    // The table name goes through quoteName before being joined to the SQL, and the single count
    // row is read by one next().
    QSqlQuery q = db.exec(QStringLiteral("SELECT count(*) FROM ") + Database::quoteName(table));
    q.next();
    return q.value(0).toLongLong();
}

// Tag of every row from the current position to EOF.
QStringList tagsToEnd(RecordSet& rs)
{
    // Reads from the current position and leaves the set at EOF; a deleted row here would throw
    // from text.
    QStringList tags;
    while (!rs.eof()) {
        tags << rs.text(QStringLiteral("Tag"));
        rs.moveNext();
    }
    return tags;
}

QStringList allTags(RecordSet& rs)
{
    // moveFirst throws on an empty set (navigation checks this), so an empty set returns an empty
    // list first.
    if (rs.recordCount() == 0)
        return {};
    rs.moveFirst();
    return tagsToEnd(rs);
}

// log: Tag "t<n>", Nr n, for n = 1..rows, rowid n.
void createLog(Database& db, int rows)
{
    // Nr is a 32-bit integer field and Tag holds at most 10 characters, enough for "t5000".
    db.createTable(QStringLiteral("log"), {{QStringLiteral("Tag"), FieldType::Text, 10},
                                           {QStringLiteral("Nr"), FieldType::Integer32}});
    // One recursive statement makes all rows, binding only the count; each rowid equals its Nr, so
    // with 600 rows the last row is rowid 600, "t600", Nr 600, and a bookmark or findFirst on Nr
    // names the same row.
    db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                           "WHERE x < ?) INSERT INTO log (rowid, Tag, Nr) SELECT x, 't' || x, x "
                           "FROM n"),
            {rows});
}

// "Tag Nr" of every row of a query's result, in its order.
QStringList rowsOf(const Database& db, const QString& sql, const QVariantList& values = {})
{
    // Joins the first two columns with one space, the same shape rowText gives a record set row,
    // so the two lists compare directly.
    QStringList rows;
    QSqlQuery q = db.select(sql, values);
    while (q.next())
        rows << q.value(0).toString() + u' ' + q.value(1).toString();
    return rows;
}

// "Tag Nr" of the current row, or "deleted".
QString rowText(RecordSet& rs)
{
    // A row deleted under the set reads as "deleted"; any other DbError returns its text, so a
    // wrong row shows in the list comparison instead of stopping the walk.
    try {
        return rs.text(QStringLiteral("Tag")) + u' ' + rs.text(QStringLiteral("Nr"));
    } catch (const DbError& e) {
        return e.code() == DbErrorCode::RecordDeleted ? QStringLiteral("deleted") : e.text();
    }
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name = QStringLiteral("test.db")) const
    {
        // Every file of a test lives in the folder init made, which cleanup removes.
        return m_dir->filePath(name);
    }

    // people: Tag (row label), Name, Age, Weight, Born, Note
    static void createPeople(Database& db)
    {
        // The sizes 10 and 20 are the limits typedValues tests: 20 characters in Name are
        // accepted, 21 are refused.
        db.createTable(QStringLiteral("people"), {{QStringLiteral("Tag"), FieldType::Text, 10},
                                                  {QStringLiteral("Name"), FieldType::Text, 20},
                                                  {QStringLiteral("Age"), FieldType::Integer16},
                                                  {QStringLiteral("Weight"), FieldType::Double},
                                                  {QStringLiteral("Born"), FieldType::Date},
                                                  {QStringLiteral("Note"), FieldType::Memo}});
    }

    static void addPerson(Database& db, const QString& tag, const QString& name, int age)
    {
        // Written with plain SQL, not through a record set, so a set opened earlier sees the row
        // only after requery.
        db.exec(QStringLiteral("INSERT INTO people (Tag, Name, Age) VALUES (?, ?, ?)"),
                {tag, name, age});
    }

    // r1..r6 with duplicate and near-duplicate names.
    static void fillPeople(Database& db)
    {
        // Chosen for find: "Bob" twice (r1, r5), "bob" differing in case (r2), "Bob " with a
        // trailing blank (r4); ages give ties at 30 (r2, r5) and 40 (r1, r3).
        createPeople(db);
        addPerson(db, QStringLiteral("r1"), QStringLiteral("Bob"), 40);
        addPerson(db, QStringLiteral("r2"), QStringLiteral("bob"), 30);
        addPerson(db, QStringLiteral("r3"), QStringLiteral("Ann"), 40);
        addPerson(db, QStringLiteral("r4"), QStringLiteral("Bob "), 20);
        addPerson(db, QStringLiteral("r5"), QStringLiteral("Bob"), 30);
        addPerson(db, QStringLiteral("r6"), QStringLiteral("Cy"), 10);
    }

private slots:
    void init()
    {
        // init runs before every test function and every data row, so each starts with an empty
        // folder.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // A query left over at close() or a reused connection name shows as one of these.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("still in use|duplicate connection")));
    }

    // Deleting the folder removes every database file the test made.
    void cleanup() { m_dir.reset(); }

    void navigation()
    {
        Database db = Database::create(path());
        fillPeople(db);
        // A table with no rows, to show what each move and read does on an empty set.
        db.exec(QStringLiteral("CREATE TABLE empty (Tag TEXT)"));

        RecordSet none(db, QStringLiteral("empty"));
        // An empty set stands at both BOF and EOF, and every move or read fails with the same
        // number.
        QVERIFY(none.eof());
        QVERIFY(none.bof());
        QCOMPARE(none.recordCount(), 0);
        QCOMPARE(errorOf([&] { none.moveFirst(); }), 3021);
        QCOMPARE(errorOf([&] { none.moveLast(); }), 3021);
        QCOMPARE(errorOf([&] { none.moveNext(); }), 3021);
        QCOMPARE(errorOf([&] { none.value("Tag"); }), 3021);

        RecordSet rs(db, QStringLiteral("people"));
        QCOMPARE(rs.recordCount(), 6);
        QVERIFY(!rs.bof() && !rs.eof());
        // No move is needed before the first read.
        QCOMPARE(rs.text("Tag"), QStringLiteral("r1")); // a new set stands on its first row
        QCOMPARE(tagsToEnd(rs), QStringList({"r1", "r2", "r3", "r4", "r5", "r6"}));
        QVERIFY(rs.eof() && !rs.bof());
        QCOMPARE(errorOf([&] { rs.moveNext(); }), 3021);
        QCOMPARE(errorOf([&] { rs.value("Tag"); }), 3021);

        // EOF is one past the last row, so one step back reads r6; likewise BOF is one before r1.
        rs.movePrevious(); // from EOF back onto the last row
        QCOMPARE(rs.text("Tag"), QStringLiteral("r6"));
        rs.moveFirst();
        rs.movePrevious();
        QVERIFY(rs.bof() && !rs.eof());
        // A second step back past BOF fails with the number used for reads at EOF.
        QCOMPARE(errorOf([&] { rs.movePrevious(); }), 3021);
        rs.moveNext();
        QCOMPARE(rs.text("Tag"), QStringLiteral("r1"));

        rs.moveLast();
        // The bookmark taken on r6 brings the set back there from r1; 9999 names no row of the set
        // and is refused.
        const qint64 last = rs.bookmark();
        rs.moveFirst();
        rs.setBookmark(last);
        QCOMPARE(rs.text("Tag"), QStringLiteral("r6"));
        QCOMPARE(errorOf([&] { rs.setBookmark(9999); }), 3021);
        QCOMPARE(errorOf([&] { rs.value("NoSuchField"); }), 3265);

        // After close every call fails with ObjectClosed, not with a navigation error.
        rs.close();
        QCOMPARE(errorOf([&] { rs.moveFirst(); }), static_cast<int>(DbErrorCode::ObjectClosed));
    }

    void rowsAddedThroughTheSetAndElsewhere()
    {
        Database db = Database::create(path());
        fillPeople(db);
        RecordSet rs(db, QStringLiteral("people"));
        RecordSet other(db, QStringLiteral("people"));
        // The set stands on r2, so it can be seen that adding does not move it.
        rs.moveNext(); // on r2

        rs.addNew();
        QVERIFY(rs.isNull("Tag")); // the new row starts empty
        rs.setValue("Tag", QStringLiteral("new"));
        QCOMPARE(rs.text("Tag"), QStringLiteral("new"));
        // update appends the new row to this set's own keyset at its end without moving, so the
        // count rises to 7 while the current row is still r2; lastModified then equals the new
        // row's bookmark.
        rs.update();
        // Seen at once, at the end of the set; the position stays on r2.
        QCOMPARE(rs.recordCount(), 7);
        QCOMPARE(rs.text("Tag"), QStringLiteral("r2"));
        rs.moveLast();
        QCOMPARE(rs.text("Tag"), QStringLiteral("new"));
        QCOMPARE(rs.lastModified(), rs.bookmark());

        // Another cursor sees it only after requery, which goes back to the first row.
        QCOMPARE(other.recordCount(), 6);
        other.moveLast();
        QCOMPARE(other.text("Tag"), QStringLiteral("r6"));
        other.requery();
        QCOMPARE(other.recordCount(), 7);
        QCOMPARE(other.text("Tag"), QStringLiteral("r1"));
        other.moveLast();
        QCOMPARE(other.text("Tag"), QStringLiteral("new"));

        // Adding at EOF leaves the set at EOF; adding to an empty set works.
        db.exec(QStringLiteral("CREATE TABLE empty (Tag TEXT)"));
        RecordSet empty(db, QStringLiteral("empty"));
        // Adding while at EOF leaves the set at EOF, and the field name matches in any case ("tag"
        // sets Tag).
        empty.addNew();
        empty.setValue("tag", QStringLiteral("only"));
        empty.update();
        QVERIFY(empty.eof());
        QCOMPARE(empty.recordCount(), 1);
        empty.moveFirst();
        QCOMPARE(empty.text("Tag"), QStringLiteral("only"));
    }

    void editWritesOnlyTheChangedFields()
    {
        Database db = Database::create(path());
        fillPeople(db);
        RecordSet rs(db, QStringLiteral("people"));
        RecordSet other(db, QStringLiteral("people"));

        // setValue and update without a prior edit or addNew fail with the same number.
        QCOMPARE(errorOf([&] { rs.setValue("Name", QStringLiteral("x")); }), 3020);
        QCOMPARE(errorOf([&] { rs.update(); }), 3020);

        rs.edit();
        rs.setValue("Name", QStringLiteral("Robert"));
        QCOMPARE(rs.text("Name"), QStringLiteral("Robert")); // the pending value reads back
        // Meanwhile another cursor changes a different field of the same row.
        other.edit();
        other.setValue("Age", 41);
        other.update();
        // Had rs written every field it would put back the Age it read first; Age 41 surviving
        // shows only the changed Name was written.
        rs.update();
        QCOMPARE(rs.text("Name"), QStringLiteral("Robert"));
        QCOMPARE(rs.value("Age"), QVariant(41));
        QCOMPARE(rs.lastModified(), rs.bookmark());

        // Moving drops a pending edit.
        rs.edit();
        rs.setValue("Name", QStringLiteral("Lost"));
        // Leaving the row drops the pending value, so r1 still reads "Robert" and there is nothing
        // left to update.
        rs.moveNext();
        rs.movePrevious();
        QCOMPARE(rs.text("Name"), QStringLiteral("Robert"));
        QCOMPARE(errorOf([&] { rs.update(); }), 3020);
    }

    void removeLeavesTheCursorOnTheDeletedRow()
    {
        Database db = Database::create(path());
        fillPeople(db);
        RecordSet rs(db, QStringLiteral("people"));

        rs.moveNext(); // r2
        // The row leaves the count (5) but the set stays on it; reading, editing or removing it
        // again all fail with the deleted-row number.
        rs.remove();
        QCOMPARE(rs.recordCount(), 5);
        QVERIFY(!rs.eof() && !rs.bof());
        QCOMPARE(errorOf([&] { rs.value("Tag"); }), 3167);
        QCOMPARE(errorOf([&] { rs.edit(); }), 3167);
        QCOMPARE(errorOf([&] { rs.remove(); }), 3167);
        rs.moveNext();
        // From the deleted r2 the next row is r3.
        QCOMPARE(rs.text("Tag"), QStringLiteral("r3")); // the row that followed

        rs.remove(); // r3
        // Moves skip deleted rows: with r2 and r3 removed, one step back from r3 lands on r1.
        rs.movePrevious();
        QCOMPARE(rs.text("Tag"), QStringLiteral("r1")); // the row before

        rs.moveLast();
        // Removing the last row leaves nothing after it, so one step forward reaches EOF; r1, r4
        // and r5 are left.
        rs.remove(); // r6, the last row
        rs.moveNext();
        QVERIFY(rs.eof());
        QCOMPARE(count(db, "people"), 3);
        QCOMPARE(allTags(rs), QStringList({"r1", "r4", "r5"}));

        // A row deleted through another cursor reads as deleted until requery.
        RecordSet other(db, QStringLiteral("people"));
        rs.moveFirst();
        // other opens after those deletions and stands on r1; removing it there leaves rs on a row
        // that reads as deleted until requery rebuilds rs without it.
        other.remove();
        QCOMPARE(errorOf([&] { rs.value("Tag"); }), 3167);
        rs.requery();
        QCOMPARE(allTags(rs), QStringList({"r4", "r5"}));
    }

    void find_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("last");
        // Empty means findFirst or findLast must return false.
        QTest::addColumn<QString>("found"); // tag of the row found, empty for no match

        const QString table = QStringLiteral("people");
        // Same rows in Age order, to show finds follow the set's order, not the table's.
        const QString byAge = QStringLiteral("SELECT * From people Order by [Age]");
        // Matches are exact: case counts and a trailing blank counts, so "BOB" finds nothing and
        // "Bob " finds only r4.
        QTest::newRow("first of duplicates") << table << "Name" << QVariant("Bob") << false << "r1";
        QTest::newRow("last of duplicates") << table << "Name" << QVariant("Bob") << true << "r5";
        QTest::newRow("case counts") << table << "Name" << QVariant("bob") << false << "r2";
        QTest::newRow("blanks count") << table << "Name" << QVariant("Bob ") << true << "r4";
        QTest::newRow("no match") << table << "Name" << QVariant("BOB") << false << "";
        // An invalid QVariant finds no row, not even one whose Name is Null.
        QTest::newRow("null matches nothing") << table << "Name" << QVariant() << false << "";
        // Age order: r6 10, r4 20, r2 30, r5 30, r1 40, r3 40 (ties in table order).
        QTest::newRow("set order, first") << byAge << "Name" << QVariant("Bob") << false << "r5";
        QTest::newRow("set order, last") << byAge << "Name" << QVariant("Bob") << true << "r1";
        // Age 30 in age order is r2 then r5, so the last is r5.
        QTest::newRow("number field") << byAge << "Age" << QVariant(30) << true << "r5";
        // The text "40" compares as a number; in table order the Age 40 rows are r1 then r3, so
        // the last is r3.
        QTest::newRow("number field, text value")
            << table << "Age" << QVariant("40") << true << "r3";
    }

    void find()
    {
        QFETCH(QString, source);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, last);
        QFETCH(QString, found);

        Database db = Database::create(path());
        fillPeople(db);
        RecordSet rs(db, source);
        // The search starts from the second row, so a no-match that kept the position shows its
        // Tag, not the first row's.
        rs.moveNext();
        const QString before = rs.text("Tag");
        const bool ok = last ? rs.findLast(field, value) : rs.findFirst(field, value);
        // The return value and noMatch must agree in every row.
        QCOMPARE(ok, !found.isEmpty());
        QCOMPARE(rs.noMatch(), found.isEmpty());
        // On no match the position is left where it was.
        QCOMPARE(rs.text("Tag"), found.isEmpty() ? before : found);
    }

    void findAnswersAsAScanOfTheKeyset()
    {
        Database db = Database::create(path());
        fillPeople(db);
        // An index on Name exists, yet finds must still answer from the set's keyset, as the two
        // checks below show.
        db.createIndex(QStringLiteral("idxPeopleName"), QStringLiteral("people"), {"Name"});
        RecordSet rs(db, QStringLiteral("people"));

        // A matching row added by another cursor is not in this set until requery.
        addPerson(db, QStringLiteral("r7"), QStringLiteral("Bob"), 50);
        QVERIFY(rs.findLast("Name", QStringLiteral("Bob")));
        QCOMPARE(rs.text("Tag"), QStringLiteral("r5"));
        rs.requery();
        QVERIFY(rs.findLast("Name", QStringLiteral("Bob")));
        QCOMPARE(rs.text("Tag"), QStringLiteral("r7"));

        // A filtered set finds only its own rows, including one added through
        // it that its condition would leave out.
        RecordSet young(db, QStringLiteral("SELECT * From people Where [Age] < ?"), {35});
        QVERIFY(young.findFirst("Name", QStringLiteral("Bob")));
        QCOMPARE(young.text("Tag"), QStringLiteral("r5"));
        young.addNew();
        young.setValue("Tag", QStringLiteral("old"));
        young.setValue("Name", QStringLiteral("Zed"));
        // Age 90 fails the set's condition, but a row added through the set is still in it and can
        // be found.
        young.setValue("Age", 90);
        young.update();
        QVERIFY(young.findFirst("Name", QStringLiteral("Zed")));
        QCOMPARE(young.text("Tag"), QStringLiteral("old"));
        // Ann is in the table but not in the set; the failed find leaves the set on "old".
        QVERIFY(!young.findFirst("Name", QStringLiteral("Ann"))); // in the table, not the set
        QCOMPARE(young.text("Tag"), QStringLiteral("old"));
    }

    void selectTextsWithBoundValues()
    {
        Database db = Database::create(path());
        fillPeople(db);
        // A name with a quote, a semicolon and double quotes; it only matches below if bound
        // values are passed as values, not pasted into the SQL text.
        addPerson(db, QStringLiteral("q1"), QStringLiteral("O'Brien; \"x\""), 25);

        RecordSet rs(db,
                     QStringLiteral("SELECT * From [People] Where [Name] = ? AND [Age] >= ? "
                                    "Order by [Age] DESC"),
                     {QStringLiteral("Bob"), 30});
        // The bracketed, differently cased [People] resolves to the table people and all six
        // fields; Bob with Age 30 or more in Age DESC gives r1 (40) then r5 (30).
        QCOMPARE(rs.table(), QStringLiteral("people"));
        QCOMPARE(rs.fields().size(), 6);
        QCOMPARE(allTags(rs), QStringList({"r1", "r5"}));

        // Lower-case keywords and a trailing semicolon are accepted.
        RecordSet lower(
            db, QStringLiteral("select * from people where name = ? order by age, tag desc;"),
            {QStringLiteral("O'Brien; \"x\"")});
        QCOMPARE(allTags(lower), QStringList({"q1"}));

        RecordSet ties(db, QStringLiteral("SELECT * FROM people ORDER BY [Age]"));
        // Ties keep table order: 10 r6, 20 r4, 25 q1, 30 r2 then r5, 40 r1 then r3.
        QCOMPARE(allTags(ties), QStringList({"r6", "r4", "q1", "r2", "r5", "r1", "r3"}));

        RecordSet byName(db, QStringLiteral("PEOPLE")); // table names match in any case
        QCOMPARE(byName.recordCount(), 7);

        // An unknown table gives the same number whether named alone or in a select text; an
        // unknown field in the condition gives a different one.
        QCOMPARE(errorOf([&] { RecordSet(db, QStringLiteral("nosuch")); }), 3265);
        QCOMPARE(errorOf([&] { RecordSet(db, QStringLiteral("SELECT * FROM nosuch")); }), 3265);
        QCOMPARE(errorOf([&] {
                     RecordSet(db, QStringLiteral("SELECT * FROM people WHERE [Nope] = ?"), {1});
                 }),
                 3000);
    }

    void nullValues()
    {
        Database db = Database::create(path());
        createPeople(db);
        RecordSet rs(db, QStringLiteral("people"));
        rs.addNew();
        rs.setValue("Tag", QStringLiteral("n"));
        // Both the empty and the null QString are stored as empty text, not as Null.
        rs.setValue("Note", QString(""));
        rs.setValue("Name", QString()); // a null QString is still a text
        rs.update();
        rs.moveFirst();

        // Fields never set read as an invalid QVariant, report isNull, and make text and number
        // throw rather than return an empty or zero value.
        for (const char* field : {"Age", "Weight", "Born"}) {
            QVERIFY2(!rs.value(field).isValid(), field);
            QVERIFY(rs.isNull(field));
            QCOMPARE(errorOf([&] { rs.text(field); }), 94);
            QCOMPARE(errorOf([&] { rs.number(field); }), 94);
        }
        // An empty text is a text, not Null.
        QVERIFY(!rs.isNull("Note"));
        QVERIFY(!rs.isNull("Name"));
        QCOMPARE(rs.text("Note"), QString());
        QCOMPARE(rs.text("Name"), QString());

        // Setting Null clears a field.
        rs.edit();
        // Setting an invalid QVariant stores Null, and a find for Null still matches nothing.
        rs.setValue("Tag", QVariant());
        rs.update();
        QVERIFY(rs.isNull("Tag"));
        QVERIFY(!rs.findFirst("Tag", QVariant()));
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        // Compared only when error is 0.
        QTest::addColumn<QVariant>("stored"); // as read back, when accepted

        const QVariant none;
        QTest::newRow("16-bit max") << "Age" << QVariant(32767) << 0 << QVariant(32767);
        QTest::newRow("16-bit min") << "Age" << QVariant(-32768) << 0 << QVariant(-32768);
        // The range of the 16-bit Age field is checked after rounding: 32767.5 rounds to 32768 and
        // overflows.
        QTest::newRow("16-bit over") << "Age" << QVariant(32768) << Overflow << none;
        QTest::newRow("16-bit under") << "Age" << QVariant(-32769) << Overflow << none;
        QTest::newRow("16-bit over as text") << "Age" << QVariant("40000") << Overflow << none;
        QTest::newRow("16-bit rounds over") << "Age" << QVariant(32767.5) << Overflow << none;
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        QTest::newRow("half rounds up") << "Age" << QVariant(2.5) << 0 << QVariant(3);
        QTest::newRow("negative half rounds down") << "Age" << QVariant(-2.5) << 0 << QVariant(-3);
        // Numeric text may have blanks around it and one sign; "+1.5" is read as 1.5 and stored in
        // Age as 2.
        QTest::newRow("numeric text") << "Age" << QVariant(" -7 ") << 0 << QVariant(-7);
        QTest::newRow("decimal text") << "Age" << QVariant("+1.5") << 0 << QVariant(2);
        // Count is the 32-bit field typedValues appends; 2147483648 is one past its largest value.
        QTest::newRow("32-bit over")
            << "Count" << QVariant(Q_INT64_C(2147483648)) << Overflow << none;
        QTest::newRow("32-bit max") << "Count" << QVariant(2147483647) << 0 << QVariant(2147483647);
        QTest::newRow("letters") << "Age" << QVariant("abc") << TypeConversion << none;
        QTest::newRow("empty text") << "Age" << QVariant("") << TypeConversion << none;
        QTest::newRow("blanks") << "Weight" << QVariant("  ") << TypeConversion << none;
        // Text with an exponent, trailing letters or two signs is refused rather than read in
        // part.
        QTest::newRow("exponent") << "Weight" << QVariant("1e3") << TypeConversion << none;
        QTest::newRow("trailing letters") << "Weight" << QVariant("12kg") << TypeConversion << none;
        QTest::newRow("two signs") << "Weight" << QVariant("--1") << TypeConversion << none;
        QTest::newRow("date into number")
            << "Weight" << QVariant(QDate(2024, 1, 1)) << TypeConversion << none;
        QTest::newRow("double text") << "Weight" << QVariant("182.25") << 0 << QVariant(182.25);
        QTest::newRow("text at its size")
            << "Name" << QVariant(QString(20, u'x')) << 0 << QVariant(QString(20, u'x'));
        QTest::newRow("text too long")
            << "Name" << QVariant(QString(21, u'x')) << FieldTooSmall << none;
        QTest::newRow("long memo")
            << "Note" << QVariant(QString(5000, u'm')) << 0 << QVariant(QString(5000, u'm'));
        // A number given to a text field is stored as its text.
        QTest::newRow("number into text") << "Name" << QVariant(2.5) << 0 << QVariant("2.5");
        QTest::newRow("date") << "Born" << QVariant(QDate(2024, 2, 29)) << 0
                              << QVariant(QDate(2024, 2, 29));
        // Date text must be ISO and a real day: 2023 has no 29 February, and "29/02/2024" is not
        // ISO.
        QTest::newRow("ISO date text")
            << "Born" << QVariant("2024-02-29") << 0 << QVariant(QDate(2024, 2, 29));
        // A date-time at midnight reads back as a plain QDate; with a time of day it reads back as
        // a QDateTime.
        QTest::newRow("midnight is a date")
            << "Born" << QVariant(QDateTime(QDate(2024, 3, 1), QTime(0, 0))) << 0
            << QVariant(QDate(2024, 3, 1));
        QTest::newRow("date and time")
            << "Born" << QVariant(QDateTime(QDate(2024, 3, 1), QTime(7, 30))) << 0
            << QVariant(QDateTime(QDate(2024, 3, 1), QTime(7, 30)));
        QTest::newRow("no such day") << "Born" << QVariant("2023-02-29") << TypeConversion << none;
        QTest::newRow("not ISO") << "Born" << QVariant("29/02/2024") << TypeConversion << none;
        QTest::newRow("empty date") << "Born" << QVariant("") << TypeConversion << none;
        QTest::newRow("number into date") << "Born" << QVariant(5) << TypeConversion << none;
    }

    void typedValues()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, error);
        QFETCH(QVariant, stored);

        Database db = Database::create(path());
        createPeople(db);
        // Adds the Integer32 field the Count rows use.
        db.appendField(QStringLiteral("people"), {QStringLiteral("Count"), FieldType::Integer32});
        RecordSet rs(db, QStringLiteral("people"));
        rs.addNew();
        rs.setValue("Tag", QStringLiteral("t"));
        // errorOf returns 0 for an accepted value, so one comparison covers both outcomes.
        QCOMPARE(errorOf([&] { rs.setValue(field, value); }), error);
        // The row is still saved after a refusal, with the refused field left Null.
        rs.update();
        rs.moveFirst();
        if (error) {
            QVERIFY(rs.isNull(field)); // the refused value was not written
            return;
        }
        QCOMPARE(rs.value(field), stored);
        // The same refusal and the same value hold when writing an existing row.
        rs.edit();
        rs.setValue(field, value);
        rs.update();
        QCOMPARE(rs.value(field), stored);
    }

    void numbersFollowTheLocaleDecimalSeparator()
    {
        // The default locale is put back when the test ends, also when a failed check returns
        // early.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        Database db = Database::create(path());
        createPeople(db);
        RecordSet rs(db, QStringLiteral("people"));
        rs.addNew();
        // Under a German locale "1,5" is read as one and a half.
        rs.setValue("Weight", QStringLiteral("1,5"));
        rs.update();
        rs.addNew();
        rs.setValue("Weight", QStringLiteral("2.5")); // a point is always a decimal point
        rs.update();
        rs.moveFirst();
        QCOMPARE(rs.number("Weight"), 1.5);
        // Text read back uses a point whatever the locale.
        QCOMPARE(rs.text("Weight"), QStringLiteral("1.5"));
        rs.moveNext();
        QCOMPARE(rs.number("Weight"), 2.5);
    }

    void tableAndFieldDefinitions()
    {
        Database db = Database::create(path());
        // AUTOINCREMENT makes SQLite create its own sqlite_sequence table, which tableNames and
        // hasTable must leave out.
        db.exec(QStringLiteral("CREATE TABLE counter (id INTEGER PRIMARY KEY AUTOINCREMENT)"));
        // One field of each type; a Text size of 0 must also read back as 0.
        const QList<FieldDef> defs = {{QStringLiteral("Course"), FieldType::Text, 50},
                                      {QStringLiteral("Free"), FieldType::Text, 0},
                                      {QStringLiteral("Note"), FieldType::Memo},
                                      {QStringLiteral("Duration"), FieldType::Integer16},
                                      {QStringLiteral("Count"), FieldType::Integer32},
                                      {QStringLiteral("Distance"), FieldType::Double},
                                      {QStringLiteral("Date"), FieldType::Date},
                                      {QStringLiteral("Done"), FieldType::Boolean}};
        db.createTable(QStringLiteral("Courses"), defs);
        db.createTable(QStringLiteral("alpha"), {{QStringLiteral("A"), FieldType::Text, 5}});

        // Creation order, with SQLite's own tables left out.
        QCOMPARE(db.tableNames(), QStringList({"counter", "Courses", "alpha"}));
        // Table names match in any case but only whole; tableName returns the spelling the table
        // was created with.
        QVERIFY(db.hasTable("courses"));
        QVERIFY(db.hasTable("COURSES"));
        QVERIFY(!db.hasTable("course"));
        QVERIFY(!db.hasTable("sqlite_sequence"));
        QCOMPARE(db.tableName("cOURSES"), QStringLiteral("Courses"));

        // Every definition read back from the file keeps the name, type and size it was created
        // with, in order.
        const QList<FieldDef> read = db.fields("courses");
        QCOMPARE(read.size(), defs.size());
        for (int i = 0; i < defs.size(); ++i) {
            QCOMPARE(read[i].name, defs[i].name);
            QCOMPARE(read[i].type, defs[i].type);
            QCOMPARE(read[i].size, defs[i].size);
        }
        QCOMPARE(db.field("COURSES", "course").size, 50);
        QCOMPARE(errorOf([&] { db.fields("nosuch"); }), 3265);
        QCOMPARE(errorOf([&] { db.field("courses", "nosuch"); }), 3265);

        // A table or field name already used, in any case, is refused with its own number;
        // appending to an unknown table gives the unknown-name number.
        QCOMPARE(errorOf([&] { db.createTable("COURSES", defs); }), 3010);
        QCOMPARE(errorOf([&] {
                     db.appendField("courses", {"DURATION", FieldType::Integer16});
                 }),
                 3191);
        QCOMPARE(errorOf([&] { db.appendField("nosuch", {"X", FieldType::Integer16}); }), 3265);

        // An appended field comes last and its size is enforced like any other: 51 characters are
        // refused, "club" is kept.
        db.appendField("courses", {QStringLiteral("Location"), FieldType::Text, 50});
        QCOMPARE(db.fields("Courses").constLast().name, QStringLiteral("Location"));
        RecordSet rs(db, QStringLiteral("Courses"));
        rs.addNew();
        QCOMPARE(errorOf([&] { rs.setValue("location", QString(51, u'l')); }), FieldTooSmall);
        rs.setValue("location", QStringLiteral("club"));
        rs.update();
        rs.moveFirst();
        QCOMPARE(rs.text("LOCATION"), QStringLiteral("club"));
    }

    void declaredTypes_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        // A size in parentheses becomes the Text size, with blanks allowed inside.
        QTest::newRow("text(n)") << "text(50)" << int(FieldType::Text) << 50;
        QTest::newRow("varchar") << "VARCHAR ( 30 )" << int(FieldType::Text) << 30;
        QTest::newRow("char") << "Char(2)" << int(FieldType::Text) << 2;
        QTest::newRow("text") << "TEXT" << int(FieldType::Text) << 0;
        QTest::newRow("memo") << "memo" << int(FieldType::Memo) << 0;
        QTest::newRow("int") << "int" << int(FieldType::Integer32) << 0;
        QTest::newRow("long") << "LONG" << int(FieldType::Integer32) << 0;
        QTest::newRow("real") << "real" << int(FieldType::Double) << 0;
        QTest::newRow("float") << "FLOAT" << int(FieldType::Double) << 0;
        // NUMERIC(10,2) is Double with size 0; the numbers in parentheses are not kept.
        QTest::newRow("numeric(10,2)") << "NUMERIC(10,2)" << int(FieldType::Double) << 0;
        QTest::newRow("datetime") << "DateTime" << int(FieldType::Date) << 0;
        // A type that is unknown, or none at all, is Other.
        QTest::newRow("unknown") << "BLOB" << int(FieldType::Other) << 0;
        QTest::newRow("none") << "" << int(FieldType::Other) << 0;
    }

    void declaredTypes()
    {
        QFETCH(QString, declared);
        QFETCH(int, type);
        QFETCH(int, size);
        const FieldDef def = FieldDef::fromDeclaredType(QStringLiteral("F"), declared);
        QCOMPARE(int(def.type), type);
        QCOMPARE(def.size, size);
    }

    void openErrors()
    {
        const QString missing = path("missing.MDB");
        // A missing file is reported and not created by the attempt.
        QCOMPARE(errorOf([&] { Database::open(missing); }), 3024);
        QVERIFY(!QFile::exists(missing)); // opening never creates the file

        QFile garbage(path("garbage.MDB"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'g'));
        garbage.close();
        // A file that is not a database gives its own number at open, not the damage number.
        QCOMPARE(errorOf([&] { Database::open(garbage.fileName()); }), 3343);

        QCOMPARE(errorOf([&] { Database::open(m_dir->path()); }), 3051); // a folder

        {
            Database db = Database::create(path());
            fillPeople(db);
            // create refuses a file that already exists.
            QCOMPARE(errorOf([&] { Database::create(path()); }), 3204);
        }

        Database ro = Database::open(path(), Database::Mode::ReadOnly);
        QVERIFY(ro.isReadOnly());
        RecordSet rs(ro, QStringLiteral("people"));
        QCOMPARE(rs.text("Tag"), QStringLiteral("r1"));
        // On a read-only database edit and setValue succeed; only update, remove and statements
        // that write are refused, and requery shows the six rows unchanged.
        rs.edit();
        rs.setValue("Name", QStringLiteral("x"));
        QCOMPARE(errorOf([&] { rs.update(); }), 3027);
        // Drops the pending Name, so remove is refused for being read-only, not for a pending
        // edit.
        rs.cancelUpdate();
        QCOMPARE(errorOf([&] { rs.remove(); }), 3027);
        QCOMPARE(errorOf([&] { ro.exec("DELETE FROM people"); }), 3027);
        rs.requery();
        QCOMPARE(rs.recordCount(), 6);
    }

    void lockedFileIsReportedAtOpen()
    {
        Database db = Database::create(path());
        fillPeople(db);
        // The first connection holds an exclusive lock, so a second open is refused; after COMMIT
        // it opens and reads all six rows.
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        QCOMPARE(errorOf([&] { Database::open(path()); }), 3050);
        db.exec(QStringLiteral("COMMIT"));
        QCOMPARE(count(Database::open(path()), "people"), 6);
    }

    void engineErrorNumbers_data()
    {
        QTest::addColumn<QString>("native");
        QTest::addColumn<int>("number");
        // Native codes as the engine gives them; an extended code must map to the same number as
        // its base code.
        QTest::newRow("read-only") << "8" << 3027;
        QTest::newRow("read-only, extended code") << "1032" << 3027;
        QTest::newRow("busy") << "5" << 3050;
        QTest::newRow("locked") << "6" << 3050;
        // Once the file was read as a database, "not a database" is damage.
        QTest::newRow("not a database") << "26" << 3049;
        QTest::newRow("corrupt, extended code") << "267" << 3049;
        QTest::newRow("cannot open") << "14" << 3051;
        QTest::newRow("other") << "1" << 3000;
        QTest::newRow("no native code") << "" << 3000;
    }

    void engineErrorNumbers()
    {
        QFETCH(QString, native);
        QFETCH(int, number);
        Database db = Database::create(path());
        // errorFrom maps the native code of a QSqlError and keeps the engine's words after the
        // standard text.
        const DbError e =
            db.errorFrom(QSqlError(QStringLiteral("driver"), QStringLiteral("engine says"),
                                   QSqlError::StatementError, native));
        QCOMPARE(e.number(), number);
        QVERIFY(e.text().startsWith(DbError::standardText(e.code())));
        QVERIFY2(e.text().contains(QStringLiteral("engine says")), qPrintable(e.text()));
        // Only the damage number marks the database as damaged.
        QCOMPARE(db.isDamaged(), number == 3049);
    }

    void transactions()
    {
        Database db = Database::create(path());
        createPeople(db);
        {
            DbTransaction t(db);
            addPerson(db, "c1", "kept", 1);
            t.commit();
            // A second commit of the same transaction is refused.
            QCOMPARE(errorOf([&] { t.commit(); }), 3034);
        }
        {
            DbTransaction t(db);
            addPerson(db, "x1", "dropped", 1);
        } // no commit: rolled back
        QCOMPARE(count(db, "people"), 1);

        { // inner rolled back, outer committed
            DbTransaction outer(db);
            addPerson(db, "c2", "kept", 1);
            {
                DbTransaction inner(db);
                addPerson(db, "x2", "dropped", 1);
                // Rolling back the inner transaction undoes only x2; c2 is kept by the outer
                // commit.
                inner.rollback();
            }
            outer.commit();
        }
        QCOMPARE(count(db, "people"), 2);

        { // inner committed, outer rolled back: all of it goes
            DbTransaction outer(db);
            {
                DbTransaction inner(db);
                addPerson(db, "x3", "dropped", 1);
                // An inner commit is kept only if the outer one commits too.
                inner.commit();
            }
            QCOMPARE(errorOf([&] {
                         DbTransaction inner(db);
                         addPerson(db, "x4", "dropped", 1);
                         // Committing while an inner transaction is open is refused; leaving the
                         // lambda rolls back the inner, then the outer scope rolls back x3 and x4.
                         outer.commit(); // an inner transaction is still open
                     }),
                     3034);
        }
        QCOMPARE(count(db, "people"), 2);
        // Every transaction above has ended.
        QCOMPARE(db.transactionDepth(), 0);

        // A write through a record set inside a transaction goes with it.
        try {
            DbTransaction t(db);
            RecordSet rs(db, QStringLiteral("people"));
            rs.addNew();
            rs.setValue("Tag", QStringLiteral("x5"));
            rs.update();
            rs.addNew();
            // 99999 overflows the 16-bit Age, so setValue throws; leaving the try destroys rs and
            // then t, and the roll back also removes x5.
            rs.setValue("Age", 99999); // refused: the whole action is undone
            rs.update();
            t.commit();
        } catch (const DbError& e) {
            QCOMPARE(e.number(), Overflow);
        }
        QCOMPARE(count(db, "people"), 2);
    }

    void scripts()
    {
        Database db = Database::create(path());
        // One script, one statement per semicolon, except where the semicolon is in a comment,
        // inside a quoted text with '' for a quote, or inside the trigger body; two statements
        // share one line, and the last has no semicolon.
        db.execScript(
            QStringLiteral("-- the tips\n"
                           "CREATE TABLE tips (Tip LONGTEXT, Nr SMALLINT);\n"
                           "/* a block\n comment; with a semicolon */\n"
                           "INSERT INTO tips VALUES ('Rest; then lift', 1);\n"
                           "INSERT INTO tips VALUES ('It''s a line that ends;\n"
                           "-- not a comment\n"
                           "inside the text', 2); INSERT INTO tips VALUES ('two on a line', 3);\n"
                           "CREATE TRIGGER tipsNr AFTER INSERT ON tips WHEN new.Nr IS NULL BEGIN\n"
                           "  UPDATE tips SET Nr = 0 WHERE rowid = new.rowid;\n"
                           "END;\n"
                           "INSERT INTO tips (Tip) VALUES ('no number')\n"));
        RecordSet rs(db, QStringLiteral("tips"));
        // Four rows; the second keeps its text whole, the "-- not a comment" line included.
        QCOMPARE(rs.recordCount(), 4);
        QCOMPARE(rs.text("Tip"), QStringLiteral("Rest; then lift"));
        rs.moveNext();
        QCOMPARE(rs.text("Tip"),
                 QStringLiteral("It's a line that ends;\n-- not a comment\ninside the text"));
        rs.moveLast();
        // The last row has no Nr, so the trigger sets it to 0.
        QCOMPARE(rs.value("Nr"), QVariant(0));
        rs.close();
    }

    // A script that fails runs none of its statements, also inside a
    // transaction, and leaves no transaction open: a later commit is kept.
    void scriptsAreAllOrNothing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("insideTransaction");
        // Adds one row; no row expects it to be kept after the script fails.
        const QString part = QStringLiteral("INSERT INTO tips VALUES ('script', 9);\n");
        const QString failing = QStringLiteral("INSERT INTO nosuch VALUES (1);\n");
        for (bool inside : {false, true}) {
            const QString where = inside ? QStringLiteral(", inside a transaction") : QString();
            auto row = [&](const char* name, const QString& script) {
                QTest::newRow(qPrintable(QLatin1String(name) + where)) << script << inside;
            };
            row("fails part-way", part + failing);
            // guarded has a trigger that aborts every insert, so this script fails on the engine's
            // own refusal.
            row("a trigger refuses a row", part + "INSERT INTO guarded VALUES (1);");
            // The remaining scripts open, end or roll back transactions themselves, and execScript
            // must fail on each of them, with or without a failing statement.
            row("begins a transaction, then fails", "BEGIN;\n" + part + failing);
            row("begins a transaction", "BEGIN;\n" + part);
            row("commits part-way", part + "COMMIT;\n" + failing);
            row("ends the transaction around it", part + "END;\n");
            row("a savepoint of its own", "SAVEPOINT mine;\n" + part + "RELEASE mine;\n");
            row("rolls back part-way", part + "ROLLBACK;\n" + part);
        }
    }

    void scriptsAreAllOrNothing()
    {
        QFETCH(QString, script);
        QFETCH(bool, insideTransaction);
        {
            // tips for the kept rows, guarded for the refused insert.
            Database db = Database::create(path());
            db.execScript(QStringLiteral(
                "CREATE TABLE tips (Tip LONGTEXT, Nr SMALLINT);\n"
                "CREATE TABLE guarded (A SMALLINT);\n"
                "CREATE TRIGGER refuse BEFORE INSERT ON guarded BEGIN SELECT RAISE(ABORT, "
                "'refused'); END;\n"));
            {
                std::unique_ptr<DbTransaction> outer;
                if (insideTransaction) {
                    // Inside a transaction, the "before" row is written first; the failed script
                    // must not undo it.
                    outer = std::make_unique<DbTransaction>(db);
                    db.exec(QStringLiteral("INSERT INTO tips VALUES ('before', 1)"));
                }
                QVERIFY(errorOf([&] { db.execScript(script); }) != 0);
                // The script's row is gone in both cases: only "before" is counted inside a
                // transaction, nothing outside one.
                QCOMPARE(count(db, "tips"), insideTransaction ? 1 : 0);
                if (outer) {
                    // The outer transaction still works after the failure and commits "before" and
                    // "after".
                    db.exec(QStringLiteral("INSERT INTO tips VALUES ('after', 2)"));
                    outer->commit();
                }
            }
            QCOMPARE(db.transactionDepth(), 0);
            // A later commit is one: it is in the file once the database is closed.
            DbTransaction later(db);
            db.exec(QStringLiteral("INSERT INTO tips VALUES ('later', 3)"));
            later.commit();
        }
        // Read from a new connection, so only what reached the file is seen: "before", "after" and
        // "later" inside a transaction, only "later" outside one.
        const Database reopened = Database::open(path());
        QSqlQuery q = reopened.select(QStringLiteral("SELECT Tip FROM tips ORDER BY rowid"));
        QStringList tips;
        while (q.next())
            tips << q.value(0).toString();
        reopened.endRead(q);
        QCOMPARE(tips, insideTransaction ? QStringList({"before", "after", "later"})
                                         : QStringList({"later"}));
    }

    void closeReleasesTheConnection()
    {
        // Connections present before this test, to check that close gives back exactly what create
        // took.
        const QStringList before = QSqlDatabase::connectionNames();
        Database db = Database::create(path());
        fillPeople(db);
        // Each Database uses one named connection of its own.
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
        {
            RecordSet rs(db, QStringLiteral("people"));
            rs.findLast("Name", QStringLiteral("Bob"));
            QCOMPARE(rs.text("Tag"), QStringLiteral("r5"));
            // rs still depends on the connection; moving leaves db closed and moved open, and
            // closing moved while rs lives must not raise the "still in use" warning init fails
            // on.
            Database moved = std::move(db);
            QVERIFY(!db.isOpen());
            QVERIFY(moved.isOpen());
            moved.close();
        }
        QCOMPARE(QSqlDatabase::connectionNames(), before);
        // The moved-from handle refuses statements with ObjectClosed.
        QCOMPARE(errorOf([&] { db.exec("SELECT 1"); }),
                 static_cast<int>(DbErrorCode::ObjectClosed));
    }

    // A walk reads rows ahead; a change made meanwhile through the same
    // connection is seen when the walk reaches the row, as a read of that row
    // alone would see it.
    void readAheadSeesChangesMadeMeanwhile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("change");

        // The whole table, and a select that keeps all rows (Nr > 0) in Nr order descending.
        const QStringList sources = {QStringLiteral("log"),
                                     QStringLiteral("SELECT * From log Where [Nr] > ? "
                                                    "Order by [Nr] DESC")};
        for (const QString& source : sources) {
            // Nine kinds of change for each source, eighteen rows in all.
            for (const char* change :
                 {"another set edits", "a statement updates", "another set deletes",
                  "a statement deletes", "another set adds, then requery", "a script updates",
                  "a repeated statement updates", "a select text updates",
                  "a deletion rolled back"}) {
                const QString name = (source == sources[0] ? QStringLiteral("table, ")
                                                           : QStringLiteral("select, ")) +
                                     QLatin1String(change);
                QTest::newRow(qPrintable(name)) << source << QString::fromLatin1(change);
            }
        }
    }

    void readAheadSeesChangesMadeMeanwhile()
    {
        QFETCH(QString, source);
        QFETCH(QString, change);

        Database db = Database::create(path());
        // 600 rows, so the walk has rows both before and after the changed one.
        createLog(db, 600);
        const bool byTable = !source.startsWith(QLatin1String("SELECT"));
        // The select's value is 0, so all 600 rows are in it.
        const QVariantList values = byTable ? QVariantList() : QVariantList{0};
        // The SQL order of expected rows matches the set's, with rowid breaking ties.
        const QString order = byTable ? QStringLiteral(" ORDER BY rowid")
                                      : QStringLiteral(" WHERE Nr > 0 ORDER BY Nr DESC, rowid");
        RecordSet rs(db, source, values);
        RecordSet other(db, QStringLiteral("log"));

        // Well into the walk: the rows up to position 254 are held by now.
        QStringList seen;
        // After 200 moves the set stands on position 200.
        for (int i = 0; i < 200; ++i, rs.moveNext())
            seen << rowText(rs);
        // Position 220 counted from 0: in table order Nr 221; in Nr order descending 600 - 220 =
        // 380.
        const int target = byTable ? 221 : 380; // the row at position 220
        // other is a whole-table set, so the row is found by its Nr, which equals its rowid.
        QVERIFY(other.findFirst("Nr", target));
        if (change == QLatin1String("another set edits")) {
            other.edit();
            other.setValue("Tag", QStringLiteral("edited"));
            other.update();
        } else if (change == QLatin1String("a statement updates")) {
            db.exec(QStringLiteral("UPDATE log SET Tag = ? WHERE Nr = ?"),
                    {QStringLiteral("updated"), target});
        } else if (change == QLatin1String("another set deletes")) {
            other.remove();
        } else if (change == QLatin1String("a statement deletes")) {
            db.exec(QStringLiteral("DELETE FROM log WHERE Nr = ?"), {target});
        } else if (change == QLatin1String("a script updates")) {
            db.execScript(
                QStringLiteral("UPDATE log SET Tag = 'updated' WHERE Nr = %1;").arg(target));
        } else if (change == QLatin1String("a repeated statement updates")) {
            db.execRepeated(QStringLiteral("UPDATE log SET Tag = ? WHERE Nr = ?"),
                            {QStringLiteral("updated"), target});
        } else if (change == QLatin1String("a select text updates")) {
            // An UPDATE passed to select still changes the row.
            db.select(QStringLiteral("UPDATE log SET Tag = ? WHERE Nr = ?"),
                      {QStringLiteral("updated"), target});
        } else if (change == QLatin1String("a deletion rolled back")) {
            // Rows read inside the transaction are dropped again by its roll back.
            DbTransaction t(db);
            db.exec(QStringLiteral("DELETE FROM log WHERE Nr = ?"), {target});
            for (int i = 200; i < 220; ++i, rs.moveNext())
                seen << rowText(rs);
            // Leaving this block destroys t and rolls the deletion back, so the walk below reads
            // the row as it was and expected has no "deleted" in it.
            QCOMPARE(rowText(rs), QStringLiteral("deleted"));
        } else {
            // The added row has Nr 1000: last in table order, first in the select.
            other.addNew();
            other.setValue("Tag", QStringLiteral("added"));
            other.setValue("Nr", 1000);
            other.update();
            // The bookmark is the rowid, equal to target; Nr 0 keeps the row in the table but
            // takes it out of the select.
            other.setBookmark(target);
            other.edit();
            other.setValue("Nr", 0); // leaves the select's rows at requery
            other.update();
            // requery rebuilds the set and returns to its first row, so the walk starts again from
            // there.
            rs.requery();
            seen.clear();
        }
        while (!rs.eof()) {
            seen << rowText(rs);
            rs.moveNext();
        }

        QStringList expected = rowsOf(db, QStringLiteral("SELECT Tag, Nr FROM log") + order);
        // Only "another set deletes" and "a statement deletes" contain this word; the rolled-back
        // deletion does not.
        if (change.contains(QLatin1String("deletes"))) {
            // Deleted after the set was read: still in it, read as deleted.
            const int at = 220;
            // The SQL read no longer has the row; the set, read before it was deleted, still holds
            // it at position 220.
            expected.insert(at, QStringLiteral("deleted"));
        }
        QCOMPARE(seen, expected);

        // Backwards, the same rows.
        QStringList back;
        // The same list walked backwards, built with prepend, so it must equal expected in forward
        // order.
        for (rs.moveLast(); !rs.bof(); rs.movePrevious())
            back.prepend(rowText(rs));
        QCOMPARE(back, expected);
    }

    // A walk that changes the rows it passes, through its own set, reads what
    // it wrote; a change rolled back reads as before.
    void readAheadAfterItsOwnChanges()
    {
        Database db = Database::create(path());
        createLog(db, 600);
        const QString source =
            QStringLiteral("SELECT * From log Where [Nr] > ? Order by [Nr] DESC");
        // Nr order descending, so the walk meets Nr 600 first and Nr 1 last.
        RecordSet rs(db, source, {0});
        QStringList seen;
        // Edits in the first half of the walk, deletions in the second.
        QList<int> visited;
        while (!rs.eof()) {
            const int nr = rs.value("Nr").toInt();
            visited << nr;
            // Nr 300 and below divisible by 7 are deleted, 42 rows in all; the row reads as
            // deleted at once and is left out of seen.
            if (nr <= 300 && nr % 7 == 0) {
                rs.remove();
                QCOMPARE(rowText(rs), QStringLiteral("deleted"));
            } else if (nr > 300 && nr % 3 == 0) {
                rs.edit();
                rs.setValue("Tag", QStringLiteral("e%1").arg(nr));
                rs.update();
                seen << rowText(rs);
            } else {
                seen << rowText(rs);
            }
            rs.moveNext();
        }
        QList<int> every(600);
        // iota over the reversed range writes 1 into the last element, so the list runs 600, 599,
        // ... 1: no row was skipped or repeated.
        std::iota(every.rbegin(), every.rend(), 1);
        QCOMPARE(visited, every);
        const QString order = QStringLiteral(" WHERE Nr > 0 ORDER BY Nr DESC, rowid");
        const QStringList expected = rowsOf(db, QStringLiteral("SELECT Tag, Nr FROM log") + order);
        QCOMPARE(seen, expected);
        // Deleted rows leave the count: 600 - 42 = 558, the rows seen.
        QCOMPARE(rs.recordCount(), seen.size());

        // A field first read part way through a walk.
        RecordSet fresh(db, source, {0});
        QStringList later;
        // Nr is read on every row, but Tag only from position 300 on; fresh opens after the
        // deletions, so its positions match expected.
        for (int i = 0; !fresh.eof(); ++i, fresh.moveNext()) {
            fresh.value("Nr");
            if (i >= 300)
                later << rowText(fresh);
        }
        QCOMPARE(later, expected.mid(300));

        // Inside a transaction the set reads the change; rolled back, the row as it was.
        rs.moveFirst();
        rs.moveNext();
        const QString before = rowText(rs);
        {
            DbTransaction t(db);
            // bookmark() serves as the rowid; the set reads the changed Tag while the transaction
            // is open.
            db.exec(QStringLiteral("UPDATE log SET Tag = ? WHERE rowid = ?"),
                    {QStringLiteral("pending"), rs.bookmark()});
            QCOMPARE(rs.text("Tag"), QStringLiteral("pending"));
        }
        // The transaction ended without commit, so the row reads as it did before.
        QCOMPARE(rowText(rs), before);
    }

    // A whole table's keyset is read in runs of rowids where it can be: with
    // or without deleted rows, it is the table's rows in rowid order.
    void keysetOfAWholeTable_data()
    {
        // Each entry is a script run on rowids 1..5000 before the set opens; empty leaves the
        // table as made.
        QTest::addColumn<QString>("change"); // run on a table of rowids 1..5000
        const QString del = QStringLiteral("DELETE FROM log WHERE ");
        QTest::newRow("no gaps") << "";
        QTest::newRow("one gap") << del + "rowid = 2500";
        QTest::newRow("gaps at both ends and in a run")
            << del + "rowid IN (1, 2, 2048, 2049, 5000)";
        QTest::newRow("a long gap") << del + "rowid BETWEEN 1000 AND 1499";
        QTest::newRow("many gaps") << del + "rowid % 3 = 0";
        QTest::newRow("a run not from 1") << del + "rowid < 1000";
        QTest::newRow("one row left") << del + "rowid <> 4000";
        QTest::newRow("no row left") << del + "rowid > 0";
        // The largest 64-bit rowid.
        QTest::newRow("the largest rowid")
            << "INSERT INTO log (rowid, Tag, Nr) VALUES (9223372036854775807, 'largest', 0)";
        // Rowids far from the others, as an outside tool may write them: the
        // gap between them must not overflow the reckoning of the gaps.
        const QString add = QStringLiteral("INSERT INTO log (rowid, Tag, Nr) VALUES ");
        QTest::newRow("a rowid near 2^53") << add + "(9007199254740995, 'far', 0)";
        QTest::newRow("a rowid near 2^54") << add + "(18014398509481987, 'far', 0)";
        QTest::newRow("a rowid near 2^62") << add + "(4611686018427387905, 'far', 0)";
        QTest::newRow("a rowid near -2^54") << add + "(-18014398509481987, 'far', 0)";
        QTest::newRow("rowids near -2^62 and 2^62")
            << add + "(-4611686018427387905, 'low', 0), (4611686018427387905, 'high', 0)";
        QTest::newRow("the smallest and the largest rowid")
            << add + "(-9223372036854775808, 'low', 0), (9223372036854775807, 'high', 0)";
        // Runs that end at the ends of the range.
        const QString run = QStringLiteral(
            "DELETE FROM log; WITH RECURSIVE n(x) AS (SELECT %1 UNION ALL SELECT x + 1 FROM n "
            "WHERE x < %2) INSERT INTO log (rowid, Tag, Nr) SELECT x, 'r', 0 FROM n;");
        // 5,001 rowids ending at the largest one; the next row deletes one of them.
        const QString top = run.arg("9223372036854770807", "9223372036854775807");
        QTest::newRow("a run up to the largest rowid") << top;
        QTest::newRow("a run up to the largest rowid, with a gap")
            << top + "DELETE FROM log WHERE rowid = 9223372036854771807";
        // 5,001 rowids starting at the smallest one; the next row deletes one of them.
        const QString bottom = run.arg("-9223372036854775808", "-9223372036854770808");
        QTest::newRow("a run from the smallest rowid") << bottom;
        QTest::newRow("a run from the smallest rowid, with a gap")
            << bottom + "DELETE FROM log WHERE rowid = -9223372036854771808";
    }

    void keysetOfAWholeTable()
    {
        QFETCH(QString, change);
        Database db = Database::create(path());
        createLog(db, 5000);
        // execScript, since several changes hold more than one statement.
        if (!change.isEmpty())
            db.execScript(change);

        RecordSet rs(db, QStringLiteral("log"));
        // The set must have exactly the rows the SQL read gives, in rowid order.
        auto check = [&] {
            const QStringList expected =
                rowsOf(db, QStringLiteral("SELECT Tag, Nr FROM log ORDER BY rowid"));
            QCOMPARE(rs.recordCount(), expected.size());
            QStringList seen;
            for (; !rs.eof(); rs.moveNext())
                seen << rowText(rs);
            QCOMPARE(seen, expected);
        };
        check();
        // A failed QCOMPARE returns only from the lambda, so the test stops here itself after a
        // first failure.
        if (QTest::currentTestFailed())
            return;
        // One more gap, before the first row.
        db.exec(QStringLiteral("INSERT INTO log (rowid, Tag, Nr) VALUES (?, ?, ?)"),
                {-1, QStringLiteral("negative"), -1});
        rs.requery();
        check();
    }

    // Table definitions are kept per connection and follow the changes made
    // through it, and tables created through another connection.
    void tableDefinitionsFollowChanges()
    {
        Database db = Database::create(path());
        createPeople(db);
        // Reading the definitions once here means the checks below see changes made after they
        // were first read.
        QCOMPARE(db.fields("people").size(), 6);

        {
            Database other = Database::open(path());
            other.createTable(QStringLiteral("later"), {{QStringLiteral("A"), FieldType::Text, 5}});
        }
        // The table created through the other connection is known to db, under its stored
        // spelling.
        QCOMPARE(db.tableName("LATER"), QStringLiteral("later"));
        QCOMPARE(RecordSet(db, QStringLiteral("later")).fields().size(), 1);

        // A column added by plain SQL appears in the definitions, with SMALLINT read as Integer16.
        db.exec(QStringLiteral("ALTER TABLE people ADD COLUMN Extra SMALLINT"));
        QCOMPARE(db.field("people", "extra").type, FieldType::Integer16);
        QCOMPARE(RecordSet(db, QStringLiteral("SELECT * FROM people")).fields().size(), 7);

        {
            DbTransaction t(db);
            db.createTable(QStringLiteral("gone"), {{QStringLiteral("A"), FieldType::Text, 5}});
            QVERIFY(db.hasTable("gone"));
        } // rolled back
        QVERIFY(!db.hasTable("gone"));
        QCOMPARE(errorOf([&] { RecordSet(db, QStringLiteral("gone")); }), 3265);

        // A dropped table and a renamed one are forgotten too.
        db.exec(QStringLiteral("DROP TABLE later"));
        QCOMPARE(errorOf([&] { RecordSet(db, QStringLiteral("later")); }), 3265);
        db.exec(QStringLiteral("ALTER TABLE people RENAME TO persons"));
        QVERIFY(!db.hasTable("people"));
        QCOMPARE(db.tableNames(), QStringList({"persons"}));
    }

    // The shared cursors open when first asked for and read themselves again
    // after a write made elsewhere, but not after their own writes (which they
    // already hold) nor while a row is being edited.
    void sharedCursorsFollowWrites()
    {
        TestEnv env;
        SharedTables tables;
        // No cursor opens with the tables; one opens on the first request for it, by a name in any
        // case.
        tables.open(env.dbPath(), true, Database::Mode::ReadWrite);
        QCOMPARE(tables.openCursorCount(), 0);
        QCOMPARE(errorOf([&] { tables.cursor(QStringLiteral("noSuchTable")); }), 3265);

        RecordSet& users = tables.cursor(QStringLiteral("USER"));
        QCOMPARE(tables.openCursorCount(), 1);
        const int before = users.recordCount();
        // Inserts by SQL through the shared connection, a write the cursor did not make.
        const auto addUser = [&](const QString& name) {
            tables.database().exec(QStringLiteral("INSERT INTO user (LikesToBeCalled) VALUES (?)"),
                                   {name});
        };

        addUser(QStringLiteral("Elsewhere"));
        QVERIFY(!users.upToDate());
        // The same cursor object comes back, and asking for it ran the requery.
        QCOMPARE(&tables.cursor(QStringLiteral("user")), &users);
        QCOMPARE(users.recordCount(), before + 1);
        QVERIFY(users.upToDate());

        // Its own write: the cursor stays where it stood.
        users.moveLast();
        users.addNew();
        users.setValue(QStringLiteral("LikesToBeCalled"), QStringLiteral("Through it"));
        // A write through the cursor leaves it up to date.
        users.update();
        QVERIFY(users.upToDate());
        users.moveLast();
        QCOMPARE(users.text(QStringLiteral("LikesToBeCalled")), QStringLiteral("Through it"));
        users.movePrevious();
        // A requery would return the cursor to its first row; it stays on "Elsewhere", so no
        // requery ran.
        tables.cursor(QStringLiteral("user"));
        QCOMPARE(users.text(QStringLiteral("LikesToBeCalled")), QStringLiteral("Elsewhere"));

        // A row being edited is not thrown away by a refresh.
        users.edit();
        addUser(QStringLiteral("Meanwhile"));
        // A refresh while editing would drop the pending edit, so none runs; after cancelUpdate
        // the next request reads the three rows added.
        tables.cursor(QStringLiteral("user"));
        QVERIFY(users.editing());
        users.cancelUpdate();
        QCOMPARE(tables.cursor(QStringLiteral("user")).recordCount(), before + 3);

        // A refresh that fails says so, and the next use tries again.
        RecordSet::setRequeryFault([](const QString&) { throw DbError(DbErrorCode::Damaged); });
        addUser(QStringLiteral("Later"));
        const int failed = errorOf([&] { tables.cursor(QStringLiteral("user")); });
        // The fault is cleared before the checks, as a failed check returns and would leave it for
        // later tests.
        RecordSet::setRequeryFault(nullptr);
        QCOMPARE(failed, static_cast<int>(DbErrorCode::Damaged));
        // The next request tries again and reads all four added rows.
        QCOMPARE(tables.cursor(QStringLiteral("user")).recordCount(), before + 4);
        tables.close();
    }

    void largeTable()
    {
        Database db = Database::create(path());
        db.createTable(QStringLiteral("log"), {{QStringLiteral("Name"), FieldType::Text, 50},
                                               {QStringLiteral("Nr"), FieldType::Integer32}});
        // Names are "T" followed by x modulo 100, so Nr 7 and Nr 199907 are both "T7", and each
        // name has 2,000 rows.
        db.exec(QStringLiteral(
                    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                    "WHERE x < ?) INSERT INTO log (Name, Nr) SELECT ? || (x % 100), x FROM n"),
                {200000, QStringLiteral("T")});
        db.createIndex(QStringLiteral("idxLogName"), QStringLiteral("log"), {"Name"});

        RecordSet rs(db, QStringLiteral("log"));
        // requery on a 200,000-row table gives the same count as the first read.
        rs.requery();
        QCOMPARE(rs.recordCount(), 200000);
        // The largest x ≤ 200000 with x modulo 100 = 7 is 199907; the smallest is 7.
        QVERIFY(rs.findLast("Name", QStringLiteral("T7")));
        QCOMPARE(rs.value("Nr"), QVariant(199907));
        QVERIFY(rs.findFirst("Name", QStringLiteral("T7")));
        QCOMPARE(rs.value("Nr"), QVariant(7));
        rs.moveLast();
        QCOMPARE(rs.value("Nr"), QVariant(200000));

        // The 2,000 "T7" rows in Nr order descending, so the last of them is Nr 7.
        RecordSet some(db, QStringLiteral("SELECT * From log Where [Name] = ? Order by [Nr] DESC"),
                       {QStringLiteral("T7")});
        QCOMPARE(some.recordCount(), 2000);
        QVERIFY(some.findLast("Name", QStringLiteral("T7")));
        QCOMPARE(some.value("Nr"), QVariant(7));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
