// The routine windows: the program lists of the routine wizards, loading a
// routine into the edit wizard, the assignment window's preview, saving a new
// routine and assigning one, each against the direct SQL that gives the same
// answer.
#include "Harness.h"
#include "data/RoutineQueries.h"
#include "ui/main/RoutineTree.h"

namespace Bench {

namespace {

const QString kNewRoutine = QStringLiteral("Bench routine");

// The routine of the benchmark's trainee.
QString traineeRoutine(const BenchContext& c)
{
    return c
        .directValue(QStringLiteral("SELECT Routine FROM user WHERE LikesToBeCalled = ? "
                                    "ORDER BY rowid LIMIT 1"),
                     {c.trainee})
        .toString();
}

// A week as the new routine wizard saves it: the trainee's routine's days.
QList<QStringList> benchWeek(const BenchContext& c)
{
    QList<QStringList> days(7);
    QSqlQuery q = c.directQuery(QStringLiteral("SELECT Day, ProgramName FROM routine WHERE "
                                               "Routine = ? ORDER BY rowid"),
                                {traineeRoutine(c)});
    while (q.next()) {
        const int day = q.value(0).toInt();
        if (day >= 1 && day <= 7)
            days[day - 1] << q.value(1).toString();
    }
    for (QStringList& day : days)
        if (day.isEmpty())
            day << QStringLiteral("off");
    return days;
}

QVariant routineRowCount(const BenchContext& c, const QString& routine)
{
    return c.directValue(QStringLiteral("SELECT count(*) FROM routine WHERE Routine = ?"),
                         {routine});
}

} // namespace

void addRoutineOperations(Registry& registry)
{
    const auto openTables = [](BenchContext& c) { c.openTables(); };

    // The eight program lists of a routine wizard. Floor: the programs' count.
    {
        Operation& op = registry.add(QStringLiteral("routine wizard program list"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(static_cast<int>(ProgramList(c.database()).size()));
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral(
                "SELECT count(*) FROM programNames WHERE ProgramName IS NOT NULL AND "
                "ProgramName <> ''"));
        };
    }

    // The edit routine wizard loading the trainee's routine. Floor: its rows.
    {
        Operation& op = registry.add(QStringLiteral("edit routine: load a routine"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(
                static_cast<int>(RoutineEntries(c.database(), traineeRoutine(c)).size()));
        };
        op.floor.body = [](BenchContext& c) { return routineRowCount(c, traineeRoutine(c)); };
    }

    // The assignment window's preview of a routine. Floor: the program nodes
    // and exercise nodes one join gives.
    {
        Operation& op = registry.add(QStringLiteral("routine assignment preview"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            int nodes = 0;
            for (const RoutineTreeDay& day : ReadRoutineDays(c.database(), traineeRoutine(c)))
                for (const RoutineTreeProgram& program : day.programs)
                    nodes += 1 + static_cast<int>(program.exercises.size());
            return QVariant(nodes);
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(
                QStringLiteral("SELECT count(*) + (SELECT count(*) FROM routine r JOIN program p "
                               "ON p.ProgramName = r.ProgramName WHERE r.Routine = ? AND "
                               "r.Day BETWEEN 1 AND 7 AND p.ExerciseNickName IS NOT NULL AND "
                               "r.ProgramName NOT IN ('off', 'repeat')) FROM routine WHERE "
                               "Routine = ? AND Day BETWEEN 1 AND 7 AND ProgramName NOT IN "
                               "('off', 'repeat')"),
                {traineeRoutine(c), traineeRoutine(c)});
        };
    }

    // Finish of the new routine wizard. Each side runs inside a transaction
    // that is rolled back when it is done, so the database stays as generated.
    {
        Operation& op = registry.add(QStringLiteral("new routine wizard Finish"));
        op.prepare = openTables;
        op.run.begin = [](BenchContext& c) {
            c.transaction = std::make_unique<DbTransaction>(c.database());
        };
        op.run.body = [](BenchContext& c) {
            AddRoutine(c.database(), kNewRoutine, QStringLiteral("Bench"), benchWeek(c));
            return QVariant();
        };
        op.run.answer = [](BenchContext& c, const QVariant&) {
            return QVariant(static_cast<int>(RoutineEntries(c.database(), kNewRoutine).size()));
        };
        op.run.tearDown = [](BenchContext& c) {
            c.database().exec(QStringLiteral("DELETE FROM routine WHERE Routine = ?"),
                              {kNewRoutine});
            c.database().exec(QStringLiteral("DELETE FROM routineNames WHERE Routine = ?"),
                              {kNewRoutine});
        };
        op.run.end = [](BenchContext& c) { c.transaction.reset(); };
        op.floor.begin = [](BenchContext& c) { c.direct().transaction(); };
        op.floor.body = [](BenchContext& c) {
            c.directQuery(QStringLiteral("INSERT INTO routineNames (Routine, Description) "
                                         "VALUES (?, ?)"),
                          {kNewRoutine, QStringLiteral("Bench")});
            const QList<QStringList> week = benchWeek(c);
            for (int d = 0; d < week.size(); ++d)
                for (const QString& program : week.at(d))
                    c.directQuery(QStringLiteral("INSERT INTO routine (Routine, Day, ProgramName) "
                                                 "VALUES (?, ?, ?)"),
                                  {kNewRoutine, d + 1, program});
            return QVariant();
        };
        op.floor.answer = [](BenchContext& c, const QVariant&) {
            return routineRowCount(c, kNewRoutine);
        };
        op.floor.tearDown = [](BenchContext& c) {
            c.directQuery(QStringLiteral("DELETE FROM routine WHERE Routine = ?"), {kNewRoutine});
            c.directQuery(QStringLiteral("DELETE FROM routineNames WHERE Routine = ?"),
                          {kNewRoutine});
        };
        op.floor.end = [](BenchContext& c) { c.direct().rollback(); };
    }

    // Apply in the routine assignment window (the same routine again, so the
    // database stays as generated). Floor: one UPDATE.
    {
        Operation& op = registry.add(QStringLiteral("routine assignment Apply"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(AssignRoutine(c.database(), c.trainee, traineeRoutine(c)));
        };
        op.floor.body = [](BenchContext& c) {
            QSqlQuery q = c.directQuery(
                QStringLiteral("UPDATE user SET Routine = ? WHERE rowid = (SELECT rowid FROM user "
                               "WHERE LikesToBeCalled = ? ORDER BY rowid LIMIT 1)"),
                {traineeRoutine(c), c.trainee});
            return QVariant(q.numRowsAffected() == 1);
        };
    }
}

} // namespace Bench
