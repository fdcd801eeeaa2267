#include "data/LogQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

#include <algorithm>

std::optional<LogEntryValues> LatestLogEntry(Database& db, const QString& trainee,
                                             const QString& exercise)
{
    // The highest rowid, read through the index on the two names rather than
    // by opening all of the trainee's rows of the exercise.
    QVariant lastRow;
    {
        QSqlQuery last =
            db.select(QStringLiteral("SELECT rowid From SetsAndReps Where [LikesToBeCalled] = ? "
                                     "AND [ExerciseNickName] = ? Order by rowid DESC LIMIT 1"),
                      {Database::nameValue(trainee), Database::nameValue(exercise)});
        if (!db.nextRow(last))
            return std::nullopt;
        lastRow = last.value(0);
    }
    RecordSet row(db, QStringLiteral("SELECT * From SetsAndReps Where rowid = ?"), {lastRow});
    if (row.eof())
        return std::nullopt;

    auto text = [&row](const char* field) -> std::optional<QString> {
        const QString name = QString::fromLatin1(field);
        if (row.isNull(name))
            return std::nullopt;
        return row.text(name);
    };
    LogEntryValues entry;
    const QVariant date = row.value(QStringLiteral("Date"));
    if (date.typeId() == QMetaType::QDate)
        entry.date = date.toDate();
    else if (date.typeId() == QMetaType::QDateTime)
        entry.date = date.toDateTime().date();
    entry.sets = text("Sets");
    entry.reps = text("Reps");
    entry.weight = text("Weight");
    entry.time = text("Time");
    entry.distance = text("Distance");
    entry.description = text("Description");
    const QList<FieldDef> fields = row.fields();
    if (std::any_of(fields.cbegin(), fields.cend(), [](const FieldDef& field) {
            return field.name.compare(QLatin1String("Course"), Qt::CaseInsensitive) == 0;
        }))
        entry.course = text("Course");
    row.close();
    return entry;
}

void AddLogEntry(Database& db, const QList<std::pair<QString, QVariant>>& fields,
                 LogEntryRefusal* refusal)
{
    // A set of no rows: adding through it reads none of the log.
    RecordSet rows(db, QStringLiteral("SELECT * From SetsAndReps Where rowid = ?"), {QVariant()});
    QString column; // the column being set when the engine refuses a value
    try {
        rows.addNew();
        for (const auto& [field, value] : fields) {
            column = field;
            rows.setValue(field, value);
        }
        column.clear();
        rows.update();
    } catch (const DbError&) {
        rows.cancelUpdate(); // nothing is written
        if (refusal) {
            refusal->column = column;
            refusal->columnSize = column.isEmpty() ? 0 : rows.fieldSize(column);
        }
        throw;
    }
}
