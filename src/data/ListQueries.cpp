/*
 * Reads and edits the small reference tables: the three one-column name lists chosen by NameList,
 * tips, muscles, levels, sport sites and routine names. NameListTable and NameListField map each
 * list to its table and column. Every name-list query splices both names in through q() and binds
 * the name itself as a parameter. Reads keep table order through Order by rowid. Deletes by name
 * remove either the first match, chosen by a subquery on the lowest rowid, or every match.
 */
#include "data/ListQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

namespace {

// The SQL name of a table or field, as Database quotes it.
QString q(const QString& name)
{
    return Database::quoteName(name);
}

// Reads column 0 of each row, skipping Null values.
QStringList readTexts(Database& db, const QString& sql, const QVariantList& values = {})
{
    QStringList texts;
    QSqlQuery rows = db.select(sql, values);
    while (db.nextRow(rows))
        if (!rows.isNull(0))
            texts << rows.value(0).toString();
    return texts;
}

} // namespace

QString NameListTable(NameList list)
{
    switch (list) {
    case NameList::Equipment:
        return QStringLiteral("equipment");
    case NameList::Locations:
        return QStringLiteral("Locations");
    case NameList::Courses:
        return QStringLiteral("Courses");
    }
    // Reached only for a value outside the enum, giving an empty name.
    return {};
}

QString NameListField(NameList list)
{
    switch (list) {
    case NameList::Equipment:
        return QStringLiteral("Description");
    case NameList::Locations:
        return QStringLiteral("Location");
    case NameList::Courses:
        return QStringLiteral("Course");
    }
    return {};
}

QStringList ListNames(Database& db, NameList list)
{
    return readTexts(db, QStringLiteral("SELECT %1 From %2 Order by rowid")
                             .arg(q(NameListField(list)), q(NameListTable(list))));
}

void AddListName(Database& db, NameList list, const QString& name)
{
    // Opens the whole table so the row count can be taken before addNew. With 3 equipment rows
    // already stored, the new row gets Type 4.
    RecordSet rows(db, NameListTable(list));
    const int before = rows.recordCount();
    rows.addNew();
    rows.setValue(NameListField(list), name);
    if (list == NameList::Equipment)
        rows.setValue(QStringLiteral("Type"), before + 1);
    rows.update();
}

bool DeleteFirstListName(Database& db, NameList list, const QString& name)
{
    const QString table = q(NameListTable(list));
    // The subquery picks the lowest matching rowid, so only one row goes even when the name
    // appears several times.
    QSqlQuery done = db.exec(QStringLiteral("DELETE From %1 Where rowid = (SELECT rowid From %1 "
                                            "Where %2 = ? Order by rowid LIMIT 1)")
                                 .arg(table, q(NameListField(list))),
                             {Database::nameValue(name)});
    return done.numRowsAffected() > 0;
}

int DeleteAllListNames(Database& db, NameList list, const QString& name)
{
    QSqlQuery done = db.exec(QStringLiteral("DELETE From %1 Where %2 = ?")
                                 .arg(q(NameListTable(list)), q(NameListField(list))),
                             {Database::nameValue(name)});
    return done.numRowsAffected();
}

QList<TipRow> TipRows(Database& db)
{
    QList<TipRow> tips;
    QSqlQuery rows = db.select(QStringLiteral("SELECT rowid, [Tip] From [tips] Order by rowid"));
    while (db.nextRow(rows))
        tips.append({rows.value(0).toLongLong(), rows.value(1).toString()});
    return tips;
}

int TipCount(Database& db)
{
    QSqlQuery rows = db.select(QStringLiteral("SELECT COUNT(*) From [tips]"));
    // Falls back to 0 when no row is read; endRead is called either way.
    const int count = db.nextRow(rows) ? rows.value(0).toInt() : 0;
    db.endRead(rows);
    return count;
}

std::optional<QString> TipAt(Database& db, int position)
{
    // A negative position returns nothing without querying; a position past the last tip yields no
    // row.
    if (position < 0)
        return std::nullopt;
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT [Tip] From [tips] Order by rowid LIMIT 1 OFFSET ?"), {position});
    if (!db.nextRow(rows))
        return std::nullopt;
    const QString tip = rows.value(0).toString();
    db.endRead(rows);
    return tip;
}

qint64 AddTip(Database& db, const QString& tip)
{
    RecordSet rows(db, QStringLiteral("tips"));
    rows.addNew();
    rows.setValue(QStringLiteral("Tip"), tip);
    rows.update();
    // The rowid of the row just added, taken from the RecordSet after update.
    return rows.lastModified();
}

void UpdateTip(Database& db, qint64 rowid, const QString& tip)
{
    db.exec(QStringLiteral("UPDATE [tips] SET [Tip] = ? Where rowid = ?"), {tip, rowid});
}

void DeleteTip(Database& db, qint64 rowid)
{
    db.exec(QStringLiteral("DELETE From [tips] Where rowid = ?"), {rowid});
}

void AddMuscle(Database& db, const QString& group, const QString& muscle)
{
    RecordSet rows(db, QStringLiteral("muscles"));
    rows.addNew();
    rows.setValue(QStringLiteral("MuscleGroup"), group);
    rows.setValue(QStringLiteral("Muscle"), muscle);
    rows.update();
}

bool DeleteMuscle(Database& db, const QString& group, const QString& muscle)
{
    QSqlQuery done =
        db.exec(QStringLiteral("DELETE From [muscles] Where rowid = (SELECT rowid From [muscles] "
                               "Where [Muscle] = ? AND [MuscleGroup] = ? Order by rowid LIMIT 1)"),
                {Database::nameValue(muscle), Database::nameValue(group)});
    return done.numRowsAffected() > 0;
}

QList<LevelRow> LevelRows(Database& db)
{
    QList<LevelRow> levels;
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT rowid, [Level], [Description] From [levels] Order by rowid"));
    while (db.nextRow(rows))
        levels.append({rows.value(0).toLongLong(), rows.isNull(1) ? QVariant() : rows.value(1),
                       rows.isNull(2) ? QString() : rows.value(2).toString()});
    return levels;
}

void UpdateLevelDescriptions(Database& db,
                             const std::function<QString(const QVariant& level)>& textFor)
{
    // Levels are read before the transaction opens. Each row is then found by its rowid through
    // setBookmark, edited and updated, and textFor is called once per row.
    const QList<LevelRow> levels = LevelRows(db);
    DbTransaction transaction(db);
    RecordSet rows(db, QStringLiteral("levels"));
    for (const LevelRow& row : levels) {
        rows.setBookmark(row.rowid);
        rows.edit();
        rows.setValue(QStringLiteral("Description"), textFor(row.level));
        rows.update();
    }
    // Reached only after every row is updated; a throw from textFor or update skips the commit.
    transaction.commit();
}

QStringList SportSiteMenuNames(Database& db)
{
    return readTexts(db, QStringLiteral("SELECT [MenuName] From [sportSites] Order by rowid"));
}

std::optional<SportSite> FindSportSite(Database& db, const QString& menuName)
{
    QSqlQuery row = db.select(QStringLiteral("SELECT [MenuName], [URL], [Description] From "
                                             "[sportSites] Where [MenuName] = ? Order by rowid "
                                             "LIMIT 1"),
                              {Database::nameValue(menuName)});
    if (!db.nextRow(row))
        return std::nullopt;
    // Null fields read as empty text through toString.
    SportSite site{row.value(0).toString(), row.value(1).toString(), row.value(2).toString()};
    db.endRead(row);
    return site;
}

QStringList RoutineNameList(Database& db)
{
    return readTexts(db, QStringLiteral("SELECT [Routine] From [routineNames] Order by rowid"));
}
