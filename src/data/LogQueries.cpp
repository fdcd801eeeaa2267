/*
 * Reads and writes a trainee's exercise log in SetsAndReps, and gathers the facts the log panel
 * needs about an exercise. LatestLogEntry and LastSessionRows read logged rows back, the first as
 * texts and the second as numbers ordered by session date. AddLogEntry appends a row through an
 * empty RecordSet and reports which column was being set when the engine refused it. TrainingFacts
 * chains three lookups: the exercise's name and equipment type, then the trainee's expertise
 * level, then the starting reps for that name and level. A Course column is read only when the
 * table has one.
 */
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
        // The enclosing block ends this query before the RecordSet below opens the row.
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

    // Maps a Null field to nullopt and any other value to its text.
    auto text = [&row](const char* field) -> std::optional<QString> {
        const QString name = QString::fromLatin1(field);
        if (row.isNull(name))
            return std::nullopt;
        return row.text(name);
    };
    LogEntryValues entry;
    const QVariant date = row.value(QStringLiteral("Date"));
    // Any other type, including Null, leaves the date null.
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
    // Course is looked up case-insensitively among the row's fields; without such a column, course
    // stays nullopt.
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
            // column always names the field being set, so a DbError thrown by setValue is reported
            // against it. It is cleared before update, so a refusal there reports an empty column.
            column = field;
            rows.setValue(field, value);
        }
        column.clear();
        rows.update();
    } catch (const DbError&) {
        // Drops the pending new row before the error is rethrown unchanged.
        rows.cancelUpdate(); // nothing is written
        if (refusal) {
            refusal->column = column;
            // fieldSize is asked only when a column is named; otherwise the size is 0.
            refusal->columnSize = column.isEmpty() ? 0 : rows.fieldSize(column);
        }
        throw;
    }
}

namespace {

// Null, or a value that does not convert to a number, gives nullopt.
std::optional<double> optionalNumber(const QSqlQuery& q, int column)
{
    const QVariant value = q.value(column);
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

QList<LogSessionRow> LastSessionRows(Database& db, const QString& trainee, const QString& exercise,
                                     int sessions)
{
    QList<LogSessionRow> rows;
    // Returns an empty list without querying.
    if (trainee.isEmpty() || exercise.isEmpty() || sessions <= 0)
        return rows;
    // When the table has no Course column, NULL is selected in its place, so column 6 always
    // exists and reads as empty text.
    const bool hasCourse =
        std::ranges::any_of(db.fields(QStringLiteral("setsAndReps")), [](const FieldDef& field) {
            return field.name.compare(QLatin1String("Course"), Qt::CaseInsensitive) == 0;
        });
    // The oldest date wanted is the n-th distinct date from the newest; the
    // index on (trainee, exercise, date) answers both steps without a sort of
    // the exercise's whole log.
    const QString sql =
        QStringLiteral("SELECT [Date], [Sets], [Reps], [Weight], [Time], [Distance], %1 "
                       "From SetsAndReps Where [LikesToBeCalled] = ? AND [ExerciseNickName] = ? "
                       "AND [Date] >= (SELECT coalesce(min([Date]), '') From (SELECT DISTINCT "
                       "[Date] From SetsAndReps Where [LikesToBeCalled] = ? AND "
                       "[ExerciseNickName] = ? AND [Date] IS NOT NULL "
                       "Order by [Date] DESC LIMIT ?)) "
                       "Order by [Date] DESC, rowid")
            .arg(hasCourse ? QStringLiteral("[Course]") : QStringLiteral("NULL"));
    const QVariant t = Database::nameValue(trainee);
    const QVariant e = Database::nameValue(exercise);
    QSqlQuery q = db.select(sql, {t, e, t, e, sessions});
    while (db.nextRow(q)) {
        LogSessionRow row;
        row.date = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        // Rows whose first ten characters do not parse as an ISO date are skipped.
        if (!row.date.isValid())
            continue;
        row.sets = optionalNumber(q, 1);
        row.reps = optionalNumber(q, 2);
        row.weight = optionalNumber(q, 3);
        row.time = optionalNumber(q, 4);
        row.distance = optionalNumber(q, 5);
        row.course = q.value(6).toString();
        rows << row;
    }
    return rows;
}

ExerciseTrainingFacts TrainingFacts(Database& db, const QString& trainee, const QString& exercise)
{
    ExerciseTrainingFacts facts;
    QString name;
    {
        QSqlQuery q =
            db.select(QStringLiteral("SELECT [Exercise], [EquipmentType] From exercises "
                                     "Where [ExerciseNickName] = ? Order by rowid LIMIT 1"),
                      {Database::nameValue(exercise)});
        // Each lookup can end early with what has been gathered so far: no exercise row gives
        // empty facts, and no user row gives the equipment type only.
        if (!db.nextRow(q))
            return facts;
        name = q.value(0).toString();
        facts.equipmentType = q.value(1).toString();
        db.endRead(q);
    }
    QVariant level;
    {
        QSqlQuery q = db.select(QStringLiteral("SELECT [ExpertiseLevel] From [user] Where "
                                               "[LikesToBeCalled] = ? Order by rowid LIMIT 1"),
                                {Database::nameValue(trainee)});
        if (!db.nextRow(q))
            return facts;
        level = q.value(0);
        db.endRead(q);
    }
    // A Null level or an empty exercise name skips the reps lookup.
    if (level.isNull() || name.isEmpty())
        return facts;
    QSqlQuery q = db.select(QStringLiteral("SELECT [Reps] From startingSetsAndReps Where "
                                           "[Exercise] = ? AND [Level] = ? Order by rowid"),
                            {name, level});
    while (db.nextRow(q)) {
        bool ok = false;
        const double reps = q.value(0).toDouble(&ok);
        // Non-numeric and non-positive reps are skipped; the rest keep rowid order, one value per
        // row.
        if (ok && reps > 0)
            facts.levelReps << reps;
    }
    return facts;
}
