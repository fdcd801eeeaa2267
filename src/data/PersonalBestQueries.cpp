/*
 * Reads a trainee's log rows from SetsAndReps through Database's prepared selects, and turns
 * stored dates, which may arrive as dates, date-times or ISO text, into plain QDate values through
 * one helper.
 */
#include "data/PersonalBestQueries.h"

#include "data/Database.h"

#include <QSqlQuery>

namespace {

// A stored date: ISO text, perhaps with a time of day after it.
QDate dateOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Text of the form "YYYY-MM-DD hh:mm" keeps only its first ten characters, the date;
    // unreadable text gives a null date.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

} // namespace

QList<WeightedLogRow> WeightedLogRows(Database& db, const QString& trainee)
{
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT [ExerciseNickName], [Date], [Weight], [Reps], [Description] "
                       "From [SetsAndReps] Where [LikesToBeCalled] = ? AND [Weight] <> 0 "
                       "Order by rowid"),
        {Database::nameValue(trainee)});
    QList<WeightedLogRow> found;
    while (db.nextRow(rows)) {
        WeightedLogRow row;
        row.exercise = rows.value(0).toString();
        row.date = dateOf(rows.value(1));
        row.weight = rows.value(2).toDouble();
        // A Null Reps stays an empty optional rather than 0, so callers can tell "no count" from a
        // count of zero.
        if (!rows.isNull(3))
            row.reps = rows.value(3).toDouble();
        row.description = rows.value(4).toString();
        found << row;
    }
    return found;
}

QDate FirstLogDate(Database& db, const QString& trainee)
{
    QSqlQuery first = db.select(
        QStringLiteral("SELECT min([Date]) From [SetsAndReps] Where [LikesToBeCalled] = ?"),
        {Database::nameValue(trainee)});
    // min() over no rows still yields one row holding Null, which dateOf turns into a null date.
    if (!db.nextRow(first))
        return {};
    const QDate date = dateOf(first.value(0));
    db.endRead(first);
    return date;
}
