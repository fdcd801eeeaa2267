#include "data/SchemaUpgrade.h"

#include "app/Prompt.h"
#include "data/Database.h"
#include "data/RecordSet.h"

namespace {

// Indexes behind the program's lookups by name (trainee, exercise, program,
// routine). They speed the lookups up and change no result.
struct IndexDef {
    const char* name;
    const char* table;
    QStringList fields;
};

const QList<IndexDef>& lookupIndexes()
{
    static const QList<IndexDef> indexes = {
        {"idxSetsAndRepsTraineeExercise", "setsAndReps", {"LikesToBeCalled", "ExerciseNickName"}},
        {"idxSetsAndRepsTraineeDate", "setsAndReps", {"LikesToBeCalled", "Date"}},
        // A trainee's first or last row in table order: the index keeps each
        // name's rows in rowid order, so no sort is needed.
        {"idxSetsAndRepsTrainee", "setsAndReps", {"LikesToBeCalled"}},
        {"idxGrowthTrainee", "growth", {"LikesToBeCalled", "Date"}},
        {"idxUserTrainee", "user", {"LikesToBeCalled"}},
        {"idxExercisesNickName", "exercises", {"ExerciseNickName"}},
        {"idxExercisesExercise", "exercises", {"Exercise"}},
        {"idxProgramName", "program", {"ProgramName"}},
        {"idxProgramNamesName", "programNames", {"ProgramName"}},
        {"idxRoutineName", "routine", {"Routine", "Day"}},
        {"idxRoutineNamesName", "routineNames", {"Routine"}},
        {"idxStartingSetsExercise", "startingSetsAndReps", {"Exercise", "Level"}},
        {"idxWorkoutWizardRoutine", "workoutWizard", {"WizardRoutine"}},
    };
    return indexes;
}

void addRows(Database& db, const QString& table, const QString& field, const QStringList& values)
{
    RecordSet rows(db, table);
    for (const QString& value : values) {
        rows.addNew();
        rows.setValue(field, value);
        rows.update();
    }
    rows.close();
}

} // namespace

bool HasLocationUpgrade(const Database& db)
{
    for (const QString& table : db.tableNames())
        for (const FieldDef& field : db.fields(table))
            if (field.name == QLatin1String("Location"))
                return true;
    return false;
}

void ApplyLocationUpgrade(Database& db)
{
    DbTransaction transaction(db);
    db.appendField(QStringLiteral("SetsAndReps"), {QStringLiteral("Location"), FieldType::Text, 50});
    db.appendField(QStringLiteral("SetsAndReps"), {QStringLiteral("Duration"), FieldType::Integer16, 0});
    db.appendField(QStringLiteral("SetsAndReps"), {QStringLiteral("Course"), FieldType::Text, 50});
    db.createTable(QStringLiteral("Locations"), {{QStringLiteral("Location"), FieldType::Text, 50}});
    db.createTable(QStringLiteral("Courses"), {{QStringLiteral("Course"), FieldType::Text, 50}});
    addRows(db, QStringLiteral("locations"), QStringLiteral("Location"),
            {QStringLiteral("home"), QStringLiteral("club")});
    addRows(db, QStringLiteral("courses"), QStringLiteral("Course"),
            {QStringLiteral("track"), QStringLiteral("treadmill, manual"),
             QStringLiteral("treadmill, hills"), QStringLiteral("neighborhood")});
    for (const IndexDef& index : lookupIndexes())
        if (db.hasTable(QLatin1String(index.table)))
            db.createIndex(QLatin1String(index.name), QLatin1String(index.table), index.fields);
    transaction.commit();
}

QString UpgradeQuestionText()
{
    return QStringLiteral("Your Liftwise database needs to be updated to version %1.%2.\n\n"
                          "Do you want to update it now?")
        .arg(LW_VERSION_MAJOR)
        .arg(LW_VERSION_MINOR);
}

bool UpgradeDatabaseSchema(const QString& path, QWidget* parent, Database::Mode mode)
{
    Database db = Database::open(path, mode);
    if (HasLocationUpgrade(db)) {
        db.close();
        return true;
    }
    const bool upgrade = AskYesNo(parent, UpgradeQuestionText(), QStringLiteral("Update?"));
    if (upgrade)
        ApplyLocationUpgrade(db);
    db.close();
    return upgrade;
}
