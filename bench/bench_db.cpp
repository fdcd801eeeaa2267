// The database layer on its own: the shared cursors and the record sets over
// SELECT texts that the windows use, each against the one direct SQL query that
// gives the same answer.
#include "Generator.h"
#include "Harness.h"
#include "app/Units.h"
#include "data/LogQueries.h"
#include "ui/main/Toolbox.h"

#include <QDate>

#include <vector>

namespace Bench {

namespace {

const QString kLog = QStringLiteral("setsAndReps");

// The log panel's and the statistics' record sets over one trainee's log.
const QString kTraineeLogSql =
    QStringLiteral("SELECT * From SetsAndReps Where [LikesToBeCalled] = ? Order by [Date]");

const QString kFloorConnection = QStringLiteral("lw-bench-floor-open");

RecordSet& logCursor(BenchContext& c)
{
    return c.tables().cursor(kLog);
}

void openTables(BenchContext& c)
{
    c.openTables();
}

// The rowid the cursor stands on after a find, or Null when nothing matched.
QVariant foundRow(RecordSet& rs, bool found)
{
    return found ? QVariant(rs.bookmark()) : QVariant();
}

// An order-sensitive digest of a walk: the row count and a hash of the values.
QVariant walkDigest(qint64 rows, quint64 hash)
{
    return QStringLiteral("%1 rows, hash %2").arg(rows).arg(hash);
}

quint64 mixWeight(quint64 hash, const QVariant& weight)
{
    // Weights are logged in quarter steps at the finest.
    const qint64 quarters = weight.isValid() && !weight.isNull()
                                ? static_cast<qint64>(weight.toDouble() * 4.0 + 0.5)
                                : -1;
    return hash * 1000003u + static_cast<quint64>(quarters);
}

// The rows of the last sessions as text, one "date sets reps weight" each.
QVariant sessionDigest(const QList<LogSessionRow>& rows)
{
    QStringList lines;
    for (const LogSessionRow& row : rows)
        lines << QStringList{row.date.toString(Qt::ISODate), ShortNumber(row.sets.value_or(-1)),
                             ShortNumber(row.reps.value_or(-1)),
                             ShortNumber(row.weight.value_or(-1))}
                     .join(u' ');
    return lines.join(u'|');
}

// The trainee's rows of the exercise on its `sessions` latest dates, by a direct query.
QList<LogSessionRow> directSessionRows(BenchContext& c, int sessions)
{
    QSqlQuery q = c.directQuery(
        QStringLiteral("SELECT Date, Sets, Reps, Weight FROM setsAndReps WHERE LikesToBeCalled = ? "
                       "AND ExerciseNickName = ? AND Date IN (SELECT DISTINCT Date FROM "
                       "setsAndReps WHERE LikesToBeCalled = ? AND ExerciseNickName = ? "
                       "ORDER BY Date DESC LIMIT ?) ORDER BY Date DESC, rowid"),
        {c.trainee, c.exercise, c.trainee, c.exercise, sessions});
    QList<LogSessionRow> rows;
    const auto number = [&q](int column) -> std::optional<double> {
        return q.isNull(column) ? std::nullopt : std::optional<double>(q.value(column).toDouble());
    };
    while (q.next()) {
        LogSessionRow row;
        row.date = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        row.sets = number(1);
        row.reps = number(2);
        row.weight = number(3);
        rows << row;
    }
    return rows;
}

QVariant suggestionText(const QList<Toolbox::Session>& sessions, const QList<double>& levelReps,
                        bool barbell)
{
    const bool pounds = false;
    const std::optional<Toolbox::Suggestion> suggestion = Toolbox::Suggest(
        sessions, Toolbox::TargetFor(levelReps), Toolbox::DefaultStep(pounds),
        barbell ? std::optional<Toolbox::PlateSetup>(Toolbox::DefaultPlateSetup(pounds))
                : std::nullopt);
    return suggestion ? Toolbox::SuggestionText(*suggestion, Units{pounds, pounds}) : QString();
}

// The row the log panel saves for a strength exercise.
void setLogEntry(RecordSet& rs, const BenchContext& c)
{
    rs.setValue(QStringLiteral("LikesToBeCalled"), c.trainee);
    rs.setValue(QStringLiteral("Date"), lastLogDate().addDays(1));
    rs.setValue(QStringLiteral("ExerciseNickName"), c.exercise);
    rs.setValue(QStringLiteral("Sets"), 3);
    rs.setValue(QStringLiteral("Reps"), 10);
    rs.setValue(QStringLiteral("Weight"), 137.5);
    rs.setValue(QStringLiteral("Description"), QStringLiteral("Felt strong today."));
    rs.setValue(QStringLiteral("Location"), QStringLiteral("club"));
    rs.setValue(QStringLiteral("Duration"), 65);
}

} // namespace

void addDatabaseOperations(Registry& registry)
{
    // Start-up's part: the file and one cursor per table (the location and
    // course tables included). Floor: the file and each table's row count.
    {
        Operation& op = registry.add(QStringLiteral("open database + shared cursors"));
        op.run.setUp = [](BenchContext& c) { c.tables().close(); };
        op.run.body = [](BenchContext& c) {
            c.tables().open(c.path(), true, Database::Mode::ReadWrite);
            return QVariant(logCursor(c).recordCount());
        };
        op.floor.body = [](BenchContext& c) {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFloorConnection);
            db.setDatabaseName(c.path());
            db.open();
            QVariant logCount;
            for (const SharedTables::Step& step : SharedTables::steps()) {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                q.exec(QStringLiteral("SELECT count(*) FROM ") + Database::quoteName(step.table));
                q.next();
                if (step.table == kLog)
                    logCount = q.value(0);
            }
            return logCount;
        };
        op.floor.tearDown = [](BenchContext&) {
            QSqlDatabase::database(kFloorConnection, false).close();
            QSqlDatabase::removeDatabase(kFloorConnection);
        };
    }

    {
        Operation& op = registry.add(QStringLiteral("Requery setsAndReps"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            RecordSet& rs = logCursor(c);
            rs.requery();
            return QVariant(rs.recordCount());
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral("SELECT count(*) FROM setsAndReps"));
        };
    }

    {
        Operation& op = registry.add(QStringLiteral("RecordCount setsAndReps"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) { return QVariant(logCursor(c).recordCount()); };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral("SELECT count(*) FROM setsAndReps"));
        };
    }

    // Finds by name: `table` and `field` name the shared cursor and its field,
    // `value` the name looked for.
    auto addFind = [&registry](const QString& table, const QString& field, bool last,
                               QString BenchContext::*value) {
        Operation& op =
            registry.add((last ? QStringLiteral("FindLast ") : QStringLiteral("FindFirst ")) +
                         table + u'.' + field);
        op.prepare = openTables;
        op.run.body = [=](BenchContext& c) {
            RecordSet& rs = c.tables().cursor(table);
            const bool found = last ? rs.findLast(field, c.*value) : rs.findFirst(field, c.*value);
            return foundRow(rs, found);
        };
        const QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid%3 "
                                           "LIMIT 1")
                                .arg(Database::quoteName(table), Database::quoteName(field),
                                     last ? QStringLiteral(" DESC") : QString());
        op.floor.body = [=](BenchContext& c) { return c.directValue(sql, {c.*value}); };
    };
    addFind(kLog, QStringLiteral("LikesToBeCalled"), false, &BenchContext::lastTrainee);
    addFind(kLog, QStringLiteral("LikesToBeCalled"), true, &BenchContext::trainee);
    // No index leads with ExerciseNickName on the log.
    addFind(kLog, QStringLiteral("ExerciseNickName"), false, &BenchContext::exercise);
    addFind(QStringLiteral("exercises"), QStringLiteral("ExerciseNickName"), false,
            &BenchContext::lastExercise);
    addFind(QStringLiteral("exercises"), QStringLiteral("ExerciseNickName"), true,
            &BenchContext::exercise);

    // Saving a log entry through the shared cursor. Each side runs inside one
    // transaction that is rolled back when it is done, so the database stays as
    // generated; the requery then drops the rolled-back rows from the cursor.
    {
        Operation& op = registry.add(QStringLiteral("AddNew/Update setsAndReps"));
        op.prepare = openTables;
        op.run.begin = [](BenchContext& c) {
            c.transaction = std::make_unique<DbTransaction>(c.database());
        };
        op.run.body = [](BenchContext& c) {
            RecordSet& rs = logCursor(c);
            rs.addNew();
            setLogEntry(rs, c);
            rs.update();
            return QVariant(rs.lastModified());
        };
        op.run.end = [](BenchContext& c) {
            c.transaction.reset();
            logCursor(c).requery();
        };
        op.floor.begin = [](BenchContext& c) { c.direct().transaction(); };
        op.floor.body = [](BenchContext& c) {
            QSqlQuery q = c.directQuery(
                QStringLiteral("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, "
                               "Sets, Reps, Weight, Description, Location, Duration) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {c.trainee, lastLogDate().addDays(1).toString(Qt::ISODate), c.exercise, 3.0, 10.0,
                 137.5, QStringLiteral("Felt strong today."), QStringLiteral("club"), 65});
            return q.lastInsertId();
        };
        op.floor.end = [](BenchContext& c) { c.direct().rollback(); };
    }

    // Opening a trainee's log as the windows do. Floor: the trainee's row count.
    {
        Operation& op = registry.add(QStringLiteral("open trainee log (SELECT text)"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            RecordSet rs(c.database(), kTraineeLogSql, {c.trainee});
            return QVariant(rs.recordCount());
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(
                QStringLiteral("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = ?"),
                {c.trainee});
        };
    }

    // MoveFirst to EOF over the opened set, reading one field of every row.
    // Floor: one query streaming that field in the same order.
    {
        Operation& op = registry.add(QStringLiteral("walk trainee log (MoveFirst..EOF)"));
        op.prepare = openTables;
        op.run.setUp = [](BenchContext& c) {
            c.recordSet =
                std::make_unique<RecordSet>(c.database(), kTraineeLogSql, QVariantList{c.trainee});
        };
        op.run.body = [](BenchContext& c) {
            RecordSet& rs = *c.recordSet;
            qint64 rows = 0;
            quint64 hash = 0;
            if (rs.recordCount() > 0) {
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                    hash = mixWeight(hash, rs.value(QStringLiteral("Weight")));
                    ++rows;
                }
            }
            return walkDigest(rows, hash);
        };
        op.run.tearDown = [](BenchContext& c) { c.recordSet.reset(); };
        op.floor.body = [](BenchContext& c) {
            QSqlQuery q = c.directQuery(QStringLiteral("SELECT Weight FROM setsAndReps WHERE "
                                                       "LikesToBeCalled = ? ORDER BY Date, rowid"),
                                        {c.trainee});
            qint64 rows = 0;
            quint64 hash = 0;
            while (q.next()) {
                hash = mixWeight(hash, q.isNull(0) ? QVariant() : q.value(0));
                ++rows;
            }
            return walkDigest(rows, hash);
        };
    }

    // The log panel's latest entry of an exercise (LatestLogEntry): the highest
    // rowid of the trainee's rows of the exercise, then a set over that one row.
    {
        Operation& op = registry.add(QStringLiteral("latest entry of an exercise"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) -> QVariant {
            const std::optional<LogEntryValues> entry =
                LatestLogEntry(c.database(), c.trainee, c.exercise);
            if (!entry)
                return {};
            return QStringList({entry->date.toString(Qt::ISODate), entry->sets.value_or(QString()),
                                entry->reps.value_or(QString()), entry->weight.value_or(QString())})
                .join(u' ');
        };
        op.floor.body = [](BenchContext& c) -> QVariant {
            QSqlQuery q =
                c.directQuery(QStringLiteral("SELECT Date, Sets, Reps, Weight FROM setsAndReps "
                                             "WHERE LikesToBeCalled = ? AND ExerciseNickName = ? "
                                             "ORDER BY rowid DESC LIMIT 1"),
                              {c.trainee, c.exercise});
            if (!q.next())
                return {};
            QStringList fields;
            for (int i = 0; i < 4; ++i)
                fields << q.value(i).toString();
            return fields.join(u' ');
        };
    }

    // The log panel's last sessions of an exercise (LastSessionRows): the rows of
    // the trainee's four latest dates of it, newest first. Floor: the same rows
    // by one direct query.
    {
        Operation& op = registry.add(QStringLiteral("last sessions of an exercise"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) -> QVariant {
            return sessionDigest(LastSessionRows(c.database(), c.trainee, c.exercise, 4));
        };
        op.floor.body = [](BenchContext& c) -> QVariant {
            return sessionDigest(directSessionRows(c, 4));
        };
    }

    // Today's suggestion as the log panel makes it on loading an exercise: the
    // last sessions, the exercise's equipment and the level's starting
    // repetitions, then the double-progression rule. Floor: the last session's
    // rows and the level's repetitions by direct queries, then the same rule.
    {
        Operation& op = registry.add(QStringLiteral("next weight suggestion"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) -> QVariant {
            const QList<Toolbox::Session> sessions =
                Toolbox::GroupSessions(LastSessionRows(c.database(), c.trainee, c.exercise, 4));
            const ExerciseTrainingFacts facts = TrainingFacts(c.database(), c.trainee, c.exercise);
            return suggestionText(sessions, facts.levelReps,
                                  Toolbox::IsBarbell(facts.equipmentType));
        };
        op.floor.body = [](BenchContext& c) -> QVariant {
            const QList<Toolbox::Session> sessions =
                Toolbox::GroupSessions(directSessionRows(c, 1));
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT e.EquipmentType, s.Reps FROM exercises e "
                               "JOIN user u ON u.LikesToBeCalled = ? "
                               "LEFT JOIN startingSetsAndReps s ON s.Exercise = e.Exercise "
                               "AND s.Level = u.ExpertiseLevel "
                               "WHERE e.ExerciseNickName = ? ORDER BY s.rowid"),
                {c.trainee, c.exercise});
            QList<double> reps;
            QString equipment;
            while (q.next()) {
                equipment = q.value(0).toString();
                if (!q.isNull(1) && q.value(1).toDouble() > 0)
                    reps << q.value(1).toDouble();
            }
            return suggestionText(sessions, reps, Toolbox::IsBarbell(equipment));
        };
    }
}

} // namespace Bench
