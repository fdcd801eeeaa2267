/*
 * Reads and appends body-measurement rows of the growth table for one trainee. readRow turns a
 * result row into a GrowthRow by walking GrowthFields(), so position i of GrowthRow::values always
 * means field i of that list. AddGrowthRow builds its column list from the same list, which makes
 * the order of GrowthFields() the link between stored columns and positions in values.
 * LatestGrowthRow works in two steps: one query finds the rowid of the newest row, and a second
 * opens that whole row.
 */
#include "data/GrowthQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

namespace {

GrowthRow readRow(const RecordSet& rows)
{
    GrowthRow row;
    const QVariant date = rows.value(QStringLiteral("Date"));
    // A Date read back as a date-time keeps only its day; any other type goes through toDate.
    row.date = date.typeId() == QMetaType::QDateTime ? date.toDateTime().date() : date.toDate();
    // Exactly one entry is pushed per field, with nullopt for Null, so values.size() equals
    // GrowthFields().size() on every row read.
    for (const QString& field : GrowthFields()) {
        if (rows.isNull(field))
            row.values << std::nullopt;
        else
            row.values << rows.number(field);
    }
    const QString note = QStringLiteral("Note");
    row.note = rows.isNull(note) ? QString() : rows.text(note);
    return row;
}

} // namespace

const QStringList& GrowthFields()
{
    // Built on the first call only; the returned reference stays valid for the rest of the run.
    static const QStringList fields = {
        QStringLiteral("Height"),    QStringLiteral("Weight"),       QStringLiteral("ChestSize"),
        QStringLiteral("WaistSize"), QStringLiteral("HipsSize"),     QStringLiteral("ThighSize"),
        QStringLiteral("CalfSize"),  QStringLiteral("UpperArmSize"), QStringLiteral("ForeArmSize"),
    };
    return fields;
}

std::optional<GrowthRow> LatestGrowthRow(Database& db, const QString& trainee)
{
    QVariant lastRow;
    {
        // This query only locates the highest rowid for the trainee. The enclosing block ends the
        // query before the RecordSet below opens the full row.
        QSqlQuery last = db.select(QStringLiteral("SELECT rowid From [growth] Where "
                                                  "[LikesToBeCalled] = ? Order by rowid DESC "
                                                  "LIMIT 1"),
                                   {Database::nameValue(trainee)});
        if (!db.nextRow(last))
            return std::nullopt;
        lastRow = last.value(0);
        db.endRead(last);
    }
    RecordSet row(db, QStringLiteral("SELECT * From growth Where rowid = ?"), {lastRow});
    // Nothing when no row carries the rowid found above.
    if (row.eof())
        return std::nullopt;
    GrowthRow found = readRow(row);
    row.close();
    return found;
}

QList<GrowthRow> GrowthRows(Database& db, const QString& trainee)
{
    RecordSet rows(
        db, QStringLiteral("SELECT * From growth Where [LikesToBeCalled] = ? Order by [Date]"),
        {Database::nameValue(trainee)});
    QList<GrowthRow> found;
    for (; !rows.eof(); rows.moveNext())
        found << readRow(rows);
    rows.close();
    return found;
}

bool HasGrowthRowOn(Database& db, const QString& trainee, const QDate& day)
{
    // A date stored with a time of day still counts for its day.
    QSqlQuery row = db.select(QStringLiteral("SELECT 1 From [growth] Where [LikesToBeCalled] = ? "
                                             "AND [Date] >= ? AND [Date] < ? LIMIT 1"),
                              {Database::nameValue(trainee), day, day.addDays(1)});
    const bool found = db.nextRow(row);
    if (found)
        db.endRead(row);
    return found;
}

void AddGrowthRow(Database& db, const QString& trainee, const GrowthRow& row)
{
    QStringList names{QStringLiteral("[LikesToBeCalled]"), QStringLiteral("[Date]")};
    QVariantList values{trainee, row.date};
    // Missing values become Null. If row.values has only 2 entries, Height and Weight are written
    // and the other seven columns are Null. Entries past the ninth are ignored.
    for (qsizetype i = 0; i < GrowthFields().size(); ++i) {
        names << QLatin1Char('[') + GrowthFields().at(i) + QLatin1Char(']');
        const std::optional<double> value = i < row.values.size() ? row.values.at(i) : std::nullopt;
        values << (value ? QVariant(*value) : QVariant());
    }
    names << QStringLiteral("[Note]");
    // An empty note is stored as Null, and readRow reads a Null note back as empty.
    values << (row.note.isEmpty() ? QVariant() : QVariant(row.note));
    // One "?" per bound value: 2 + 9 + 1 = 12 placeholders, matching the 12 names.
    const QString marks =
        QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    db.exec(QStringLiteral("INSERT INTO [growth] (%1) VALUES (%2)")
                .arg(names.join(QStringLiteral(", ")), marks),
            values);
}
