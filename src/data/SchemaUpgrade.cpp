#include "data/SchemaUpgrade.h"

#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QDir>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// Indexes behind the program's lookups by name (trainee, exercise, program,
// routine). They speed the lookups up and change no result.
struct IndexDef
{
    const char* name;
    const char* table;
    QStringList fields;
};

const QList<IndexDef>& lookupIndexes()
{
    // These are created by ApplyLocationUpgrade, each one only where its table exists.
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
    // Opens the whole table and adds one row per value, setting only `field` in each row.
    RecordSet rows(db, table);
    for (const QString& value : values) {
        rows.addNew();
        rows.setValue(field, value);
        rows.update();
    }
    rows.close();
}

} // namespace

const QList<SchemaStep>& SchemaSteps()
{
    // Steps must stay in ascending version order: CurrentSchemaVersion takes the last entry (2
    // here), and ApplySchemaSteps runs the list in order.
    static const QList<SchemaStep> steps = {
        {1, ApplyLocationUpgrade},
        {2, AddLastSessionsIndex},
    };
    return steps;
}

int CurrentSchemaVersion()
{
    return SchemaSteps().constLast().version;
}

int SchemaVersion(const Database& db)
{
    QSqlQuery q = db.select(QStringLiteral("PRAGMA user_version"));
    const int recorded = q.next() ? q.value(0).toInt() : 0;
    db.endRead(q);
    if (recorded > 0)
        return recorded;
    return HasLocationUpgrade(db) ? 1 : 0;
}

bool HasLocationUpgrade(const Database& db)
{
    for (const QString& table : db.tableNames())
        for (const FieldDef& field : db.fields(table))
            if (field.name == QLatin1String("Location"))
                return true;
    return false;
}

Schema::Shape ShapeOf(const Database& db)
{
    // Turns the reader's text values into bound QVariants and each column into text, with a Null
    // column as a null QString as ShapeReader requires.
    return Schema::readShape([&db](const QString& sql, const QStringList& values) {
        QVariantList bound;
        for (const QString& value : values)
            bound << value;
        QSqlQuery q = db.select(sql, bound);
        QList<QStringList> rows;
        while (db.nextRow(q)) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.value(i).isNull() ? QString() : q.value(i).toString());
            rows << row;
        }
        return rows;
    });
}

const Schema::Shape& ExpectedShape(int version)
{
    // Built by doing what the program does to a new file, so that the tables
    // it expects are never listed twice.
    static const QMap<int, Schema::Shape> shapes = [] {
        QMap<int, Schema::Shape> built;
        QTemporaryDir folder;
        if (!folder.isValid())
            throw DbError(DbErrorCode::CouldNotOpen,
                          QStringLiteral("no folder for temporary files: ") + folder.errorString());
        Database db = Database::create(QDir(folder.path()).filePath(QStringLiteral("shape.MDB")));
        // A throw-away file: nothing in it needs to reach the disk.
        db.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        db.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        Schema::createLegacyTables(db);
        built.insert(0, ShapeOf(db));
        // Each step is committed before its shape is read, so the map holds version 0 and then one
        // shape per step version (0, 1 and 2 here).
        for (const SchemaStep& step : SchemaSteps()) {
            DbTransaction transaction(db);
            step.apply(db);
            transaction.commit();
            built.insert(step.version, ShapeOf(db));
        }
        db.close();
        return built;
    }();
    const auto found = shapes.constFind(version);
    // A version with no recorded shape, such as a negative one, throws ItemNotFound.
    if (found == shapes.cend())
        throw DbError(DbErrorCode::ItemNotFound,
                      QStringLiteral("no schema of version %1").arg(version));
    return *found;
}

QStringList SchemaDifferences(const Schema::Shape& found)
{
    const int version = found.version();
    // A file newer than every known step has no expected shape, so it is not compared and no
    // difference is listed.
    if (version > CurrentSchemaVersion())
        return {};
    return Schema::differences(ExpectedShape(version), found);
}

void CheckSchema(const Database& db, int newest)
{
    // A missing table fails first as UnrecognizedFormat, before the version is read.
    for (const QString& table : Schema::tables()) {
        if (!db.hasTable(table))
            throw DbError(DbErrorCode::UnrecognizedFormat,
                          QStringLiteral("the file has no table %1").arg(table));
    }
    const int version = SchemaVersion(db);
    if (version > newest)
        throw DbError(DbErrorCode::NewerVersion,
                      QStringLiteral("its version is %1, this program knows up to %2")
                          .arg(version)
                          .arg(newest));
    // The shape is compared only after the version check, so a newer file is refused with
    // NewerVersion and never compared.
    const QStringList differing = SchemaDifferences(ShapeOf(db));
    if (!differing.isEmpty())
        throw DbError(DbErrorCode::UnrecognizedFormat,
                      QStringLiteral("the file is not made as Liftwise makes its database: ") +
                          differing.join(QStringLiteral("; ")));
}

bool NeedsLocationUpgrade(const QString& path, Database::Mode mode)
{
    const Database db = Database::open(path, mode);
    CheckSchema(db);
    // The file is checked first, so a damaged or newer file throws instead of being reported as
    // needing the upgrade.
    return SchemaVersion(db) < 1;
}

void ApplySchemaSteps(Database& db, const QList<SchemaStep>& steps)
{
    // The newest allowed version is the last step's, or 0 for an empty list. With the steps listed
    // here, a file at version 3 throws NewerVersion.
    CheckSchema(db, steps.isEmpty() ? 0 : steps.constLast().version);
    for (const SchemaStep& step : steps) {
        if (step.version <= SchemaVersion(db))
            continue;
        DbTransaction transaction(db);
        step.apply(db);
        // A pragma takes no bound value; the version is the program's own number.
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version));
        transaction.commit();
    }
}

void UpgradeDatabaseFile(const QString& path)
{
    Database db = Database::open(path);
    ApplySchemaSteps(db);
    db.close();
}

void ApplyLocationUpgrade(Database& db)
{
    DbTransaction transaction(db);
    db.appendField(QStringLiteral("SetsAndReps"),
                   {QStringLiteral("Location"), FieldType::Text, 50});
    db.appendField(QStringLiteral("SetsAndReps"),
                   {QStringLiteral("Duration"), FieldType::Integer16, 0});
    db.appendField(QStringLiteral("SetsAndReps"), {QStringLiteral("Course"), FieldType::Text, 50});
    db.createTable(QStringLiteral("Locations"),
                   {{QStringLiteral("Location"), FieldType::Text, 50}});
    db.createTable(QStringLiteral("Courses"), {{QStringLiteral("Course"), FieldType::Text, 50}});
    addRows(db, QStringLiteral("locations"), QStringLiteral("Location"),
            {QStringLiteral("home"), QStringLiteral("club")});
    addRows(db, QStringLiteral("courses"), QStringLiteral("Course"),
            {QStringLiteral("track"), QStringLiteral("treadmill, manual"),
             QStringLiteral("treadmill, hills"), QStringLiteral("neighborhood")});
    // A table that is missing gets no index, and no error is raised for it.
    for (const IndexDef& index : lookupIndexes())
        if (db.hasTable(QLatin1String(index.table)))
            db.createIndex(QLatin1String(index.name), QLatin1String(index.table), index.fields);
    transaction.commit();
}

void AddLastSessionsIndex(Database& db)
{
    // The latest dates of one exercise come straight from the index, however
    // long ago the trainee last logged it. A file that records no version is
    // taken for version 1 even when it has the index already.
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS [idxSetsAndRepsTraineeExerciseDate] ON "
                           "[setsAndReps] ([LikesToBeCalled], [ExerciseNickName], [Date])"));
}

QString UpgradeQuestionText()
{
    // The version shown comes from the LW_VERSION_MAJOR and LW_VERSION_MINOR macros, not from the
    // schema's step numbers.
    return QStringLiteral("Your Liftwise database needs to be updated to version %1.%2.\n\n"
                          "Do you want to update it now?")
        .arg(LW_VERSION_MAJOR)
        .arg(LW_VERSION_MINOR);
}
