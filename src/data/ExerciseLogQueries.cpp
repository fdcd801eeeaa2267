/*
 * Reads, corrects, deletes and adds rows of setsAndReps for the exercise log grid. readRows is the
 * single reader. It takes the field list from the table's definition and sorts the names into
 * number, date, short-whole and sized-text lists for the grid. It then runs a query whose first
 * column is rowid, followed by every field. Writes go through RecordSet, so each value is checked
 * against its field. AddExerciseLogRows adds any new trainees first and keeps everything in one
 * transaction.
 */
#include "data/ExerciseLogQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/TraineeQueries.h"

#include <QDate>
#include <QSqlQuery>

namespace {

const QString kTable = QStringLiteral("setsAndReps");

ExerciseLogTable readRows(Database& db, const QString& sql, const QVariantList& values)
{
    ExerciseLogTable table;
    // This list must follow the same order as SELECT *, because field i is matched to column i+1
    // by position alone.
    const QList<FieldDef> fields = db.fields(kTable);
    QList<bool> isDate;
    for (const FieldDef& f : fields) {
        table.fields << f.name;
        isDate << (f.type == FieldType::Date);
        if (f.type == FieldType::Date)
            table.dateFields << f.name;
        else if (f.type == FieldType::Integer16 || f.type == FieldType::Integer32 ||
                 f.type == FieldType::Double)
            table.numberFields << f.name;
        // Integer16 fields are already in numberFields; this second list marks only their narrower
        // range.
        if (f.type == FieldType::Integer16)
            table.shortWholeFields << f.name;
        // A size of 0 means no limit, so such fields are left out of textSizes.
        if (f.type == FieldType::Text && f.size > 0)
            table.textSizes.insert(f.name, f.size);
    }
    QSqlQuery q = db.select(sql, values);
    const int width = static_cast<int>(fields.size());
    while (db.nextRow(q)) {
        // Column 0 is the rowid, which is why field i is read at i+1 below.
        table.rowids << q.value(0).toLongLong();
        QVariantList row;
        row.reserve(width);
        for (int i = 0; i < width; ++i) {
            // Null stays an invalid QVariant and is not converted, so the grid can tell an empty
            // cell from 0 or "".
            if (q.isNull(i + 1)) {
                row << QVariant();
                continue;
            }
            QVariant v = q.value(i + 1);
            if (isDate[i]) {
                // Only the leading yyyy-MM-dd part is parsed, so a stored date with a time after
                // it still becomes a QDate; a value that does not parse is kept as it was read.
                const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
                if (d.isValid())
                    v = d;
            }
            row << v;
        }
        table.rows.append(std::move(row));
    }
    return table;
}

} // namespace

ExerciseLogTable ExerciseLogRows(Database& db, const QString& trainee, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT rowid, * From SetsAndReps Where [LikesToBeCalled] = ?");
    if (orderBy.isEmpty()) {
        sql += QStringLiteral(" Order By rowid");
    } else {
        // The field as the table spells it: a name the table lacks throws.
        const FieldDef field = db.field(kTable, orderBy);
        sql += QStringLiteral(" Order By ") + Database::quoteName(field.name) +
               QStringLiteral(" ASC, rowid");
    }
    return readRows(db, sql, {Database::nameValue(trainee)});
}

ExerciseLogTable AllExerciseLogRows(Database& db)
{
    return readRows(db, QStringLiteral("SELECT rowid, * From SetsAndReps Order By rowid"), {});
}

void UpdateExerciseLogRow(Database& db, qint64 rowid, const QHash<QString, QVariant>& values)
{
    // The row is opened as a record set rather than updated with SQL, so setValue checks each
    // value against its field's type and size.
    RecordSet row(db, QStringLiteral("SELECT * From SetsAndReps Where rowid = ?"), {rowid});
    if (row.eof())
        throw DbError(DbErrorCode::NoCurrentRecord);
    row.edit();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        row.setValue(it.key(), it.value());
    row.update();
    row.close();
}

QVariantList ExerciseLogRow(Database& db, qint64 rowid)
{
    const ExerciseLogTable table =
        readRows(db, QStringLiteral("SELECT rowid, * From SetsAndReps Where rowid = ?"), {rowid});
    // An empty list also covers a row that was deleted after the grid read it.
    return table.rows.isEmpty() ? QVariantList() : table.rows.first();
}

void DeleteExerciseLogRow(Database& db, qint64 rowid)
{
    db.exec(QStringLiteral("DELETE From SetsAndReps Where rowid = ?"), {rowid});
}

void AddExerciseLogRows(Database& db, const QList<QHash<QString, QVariant>>& rows,
                        const QStringList& newTrainees, const QDate& startDate)
{
    DbTransaction transaction(db);
    // Trainees are added before the log rows and inside the same transaction, so a log row that
    // fails undoes them too.
    for (const QString& trainee : newTrainees)
        AddTraineeRow(db, {{QStringLiteral("LikesToBeCalled"), trainee},
                           {QStringLiteral("Routine"), QStringLiteral("(none)")},
                           {QStringLiteral("StartDate"), startDate}});
    // "rowid = NULL" is never true in SQL, so the set starts with no row and each addNew appends
    // one.
    RecordSet log(db, QStringLiteral("SELECT * From SetsAndReps Where rowid = ?"), {QVariant()});
    for (const QHash<QString, QVariant>& values : rows) {
        log.addNew();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            log.setValue(it.key(), it.value());
        log.update();
    }
    log.close();
    transaction.commit();
}

QStringList CatalogueExerciseNames(Database& db)
{
    QStringList names;
    QSqlQuery q =
        db.select(QStringLiteral("SELECT [ExerciseNickName] From [exercises] Order by rowid"));
    while (db.nextRow(q))
        if (!q.isNull(0))
            names << q.value(0).toString();
    return names;
}
