// The exercise and program wizards' and the starting sets window's queries,
// each against the one direct SQL query that gives the same answer.
#include "Harness.h"
#include "data/ExerciseQueries.h"
#include "data/ProgramQueries.h"
#include "data/StartingSetsQueries.h"

namespace Bench {

namespace {

// This is a plain function so that it can be assigned to each operation's prepare.
void openTables(BenchContext& c)
{
    c.openTables();
}

// A new exercise as the new exercise wizard adds it: its row and its five
// starting sets. Each side runs in a transaction rolled back when it is done.
ExerciseRecord benchExercise()
{
    ExerciseRecord record;
    record.exercise = QStringLiteral("Bench cable curl");
    // The nickname equals the name, which is why the floor binds r.exercise twice.
    record.nickName = record.exercise;
    record.muscleGroup = QStringLiteral("arms");
    record.muscle = QStringLiteral("Biceps");
    record.equipmentType = QStringLiteral("cable");
    record.position = QStringLiteral("standing");
    record.description = QStringLiteral("Curl the handle to your shoulders.");
    record.benefit = QStringLiteral("Bigger arms.");
    return record;
}

} // namespace

// Each run side calls the application's query, and its floor counts or selects the same thing in
// SQL. Sizes are wrapped in QVariant so they compare as text with the floor's count.
void addCatalogueOperations(Registry& registry)
{
    // The edit exercises wizard's name list.
    {
        Operation& op = registry.add(QStringLiteral("ExerciseNickNames"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(ExerciseNickNames(c.database()).size());
        };
        op.floor.body = [](BenchContext& c) {
            // count(ExerciseNickName) skips NULL names, matching a list that holds only named
            // rows.
            return c.directValue(QStringLiteral("SELECT count(ExerciseNickName) FROM exercises"));
        };
    }

    // The new program wizard's exercises of a group.
    {
        Operation& op = registry.add(QStringLiteral("ExercisesOfGroup arms"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(ExercisesOfGroup(c.database(), QStringLiteral("arms")).size());
        };
        op.floor.body = [](BenchContext& c) {
            // SQLite's `=` is case-sensitive here, so only rows whose group is exactly "arms" are
            // counted.
            return c.directValue(QStringLiteral("SELECT count(ExerciseNickName) FROM exercises "
                                                "WHERE MuscleGroup = 'arms'"));
        };
    }

    // The edit exercises wizard loading the chosen exercise.
    {
        Operation& op = registry.add(QStringLiteral("FindExercise"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const std::optional<ExerciseRecord> found = FindExercise(c.database(), c.lastExercise);
            // The answer is the found row's rowid, or null. The floor's ORDER BY rowid LIMIT 1
            // picks the earliest row with that nickname when there are duplicates.
            return found ? QVariant(found->rowid) : QVariant();
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral("SELECT rowid FROM exercises WHERE "
                                                "ExerciseNickName = ? ORDER BY rowid LIMIT 1"),
                                 {c.lastExercise});
        };
    }

    // The new exercise wizard's duplicate test.
    {
        Operation& op = registry.add(QStringLiteral("ExerciseNameExists"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            // The bool becomes 1 or 0 so its text matches the integer that SQLite's EXISTS
            // returns.
            return QVariant(ExerciseNameExists(c.database(), c.lastExercise) ? 1 : 0);
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(
                QStringLiteral("SELECT EXISTS(SELECT 1 FROM exercises WHERE Exercise = ?)"),
                {c.lastExercise});
        };
    }

    // The new exercise wizard's Finish.
    {
        Operation& op = registry.add(QStringLiteral("AddExercise with starting sets"));
        op.prepare = openTables;
        op.run.begin = [](BenchContext& c) {
            // The transaction opens once in begin and is only released in end, so every sample's
            // insert accumulates inside the same open transaction.
            c.transaction = std::make_unique<DbTransaction>(c.database());
        };
        op.run.body = [](BenchContext& c) {
            AddExercise(c.database(), benchExercise());
            // The constant 6 stands for one exercise row plus five starting-set rows. Both sides
            // return it, so the answers always agree.
            return QVariant(6);
        };
        op.run.end = [](BenchContext& c) { c.transaction.reset(); };
        // The floor's transaction is on the direct connection, which keeps it apart from the run
        // side's shared-tables transaction.
        op.floor.begin = [](BenchContext& c) { c.direct().transaction(); };
        op.floor.body = [](BenchContext& c) {
            const ExerciseRecord r = benchExercise();
            c.directQuery(QStringLiteral("INSERT INTO exercises (Exercise, ExerciseNickName, "
                                         "MuscleGroup, Muscle, EquipmentType, Position, "
                                         "Description, Benefit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {r.exercise, r.exercise, r.muscleGroup, r.muscle, r.equipmentType,
                           r.position, r.description, r.benefit});
            // Levels 1 to 5 each get one starting set of 1 rep at weight 0.
            for (int level = 1; level <= 5; ++level)
                c.directQuery(QStringLiteral("INSERT INTO startingSetsAndReps (Exercise, Level, "
                                             "Reps, Weight) VALUES (?, ?, 1, 0)"),
                              {r.exercise, level});
            return QVariant(6);
        };
        op.floor.end = [](BenchContext& c) { c.direct().rollback(); };
    }

    // The starting sets window choosing an exercise.
    {
        Operation& op = registry.add(QStringLiteral("StartingSetRows"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            return QVariant(StartingSetRows(c.database(), c.exercise).size());
        };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(
                QStringLiteral("SELECT count(*) FROM startingSetsAndReps WHERE Exercise = ?"),
                {c.exercise});
        };
    }

    // The edit program wizard's name list.
    {
        Operation& op = registry.add(QStringLiteral("ProgramNames"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) { return QVariant(ProgramNames(c.database()).size()); };
        op.floor.body = [](BenchContext& c) {
            return c.directValue(QStringLiteral("SELECT count(ProgramName) FROM programNames"));
        };
    }
}

} // namespace Bench
