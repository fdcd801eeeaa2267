/*
 * Names the database file and its tables and builds a new database from seed scripts carried as Qt
 * resources. createShippedDatabase runs the 001 script, then ApplySchemaSteps, then every later
 * numbered script, all in one transaction, on a file that replaceDatabaseFile can build aside and
 * then move into place. readShape asks for the schema only through a reader supplied by the
 * caller, so it works with any connection. Shape::table and Shape::version answer from that
 * result, and differences compares one such Shape with another.
 */
#include "data/Schema.h"

#include "data/Database.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace {

// The scripts that fill the tables, in file-name order: every "NNN_*.sql" of the
// seed resources after 001, which creates the tables.
QStringList catalogueScripts()
{
    // A name must begin with three digits and an underscore. "002_exercises.sql" captures "002",
    // and 2 > 1, so it is kept; "001_schema.sql" captures 1 and is skipped; a name without the
    // prefix does not match.
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_.+\\.sql$"));
    QStringList scripts;
    // QDir::Name sorts names as text. With a fixed three-digit prefix, that order is the same as
    // numeric order, so the scripts run by number.
    const QStringList names = QDir(QStringLiteral(":/seed"))
                                  .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch() && match.captured(1).toInt() > 1)
            scripts << name;
    }
    return scripts;
}

} // namespace

QString Schema::databaseFileName()
{
    return QStringLiteral("bodybuild.MDB");
}

const QStringList& Schema::tables()
{
    static const QStringList names = {
        QStringLiteral("equipment"),
        QStringLiteral("exercises"),
        QStringLiteral("growth"),
        QStringLiteral("levels"),
        QStringLiteral("muscles"),
        QStringLiteral("position"),
        QStringLiteral("program"),
        QStringLiteral("programNames"),
        QStringLiteral("routine"),
        QStringLiteral("routineNames"),
        QStringLiteral("setsAndReps"),
        QStringLiteral("sportSites"),
        QStringLiteral("startingSetsAndReps"),
        QStringLiteral("tips"),
        QStringLiteral("user"),
        QStringLiteral("workoutWizard"),
    };
    return names;
}

QString Schema::seedScript(const QString& name)
{
    QFile file(QStringLiteral(":/seed/") + name);
    // A missing resource becomes FileNotFound with the script's name, so the caller sees which
    // script is missing.
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(DbErrorCode::FileNotFound, name);
    return QString::fromUtf8(file.readAll());
}

void Schema::createLegacyTables(Database& db)
{
    db.execScript(seedScript(QStringLiteral("001_schema.sql")));
}

void Schema::createShippedDatabase(const QString& path)
{
    Database db = Database::create(path);
    {
        DbTransaction transaction(db);
        createLegacyTables(db);
        // The schema steps run before the catalogue scripts, so those scripts meet the tables as
        // the steps leave them.
        ApplySchemaSteps(db);
        for (const QString& script : catalogueScripts())
            db.execScript(seedScript(script));
        transaction.commit();
    }
    // The file is closed only after the transaction's scope has ended.
    db.close();
}

void Schema::replaceDatabaseFile(const QString& path,
                                 const std::function<void(const QString&)>& build)
{
    // A name of its own in the same folder, so the rename stays within one
    // file system and replaces the old file in one step.
    const QFileInfo target(path);
    // The hidden name is the target's file name with a fresh 128-bit id and ".new" added. Two
    // builds in the same folder therefore never share a partial file.
    const QString partial = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.new")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    auto removePartial = [&] {
        QFile::remove(partial);
        // Removes the journal that SQLite may leave beside the partial file as well, so a failed
        // build leaves nothing behind.
        QFile::remove(partial + QStringLiteral("-journal"));
    };
    try {
        build(partial);
    } catch (...) {
        removePartial();
        throw;
    }
    std::error_code error;
    // The error_code overload reports failure through the code instead of throwing, so the partial
    // files can be removed before the DbError is raised.
    std::filesystem::rename(QFile::encodeName(partial).constData(),
                            QFile::encodeName(path).constData(), error);
    if (error) {
        removePartial();
        throw DbError(DbErrorCode::CouldNotOpen,
                      QStringLiteral("cannot put the new file in place: ") +
                          QString::fromStdString(error.message()));
    }
}

const Schema::TableShape* Schema::Shape::table(const QString& name) const
{
    // Names match without regard to case, and the first match in list order is returned.
    for (const TableShape& candidate : tables)
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

int Schema::Shape::version() const
{
    if (recordedVersion > 0)
        return recordedVersion;
    for (const TableShape& t : tables)
        for (const Column& c : t.columns)
            if (c.name == QLatin1String("Location"))
                return 1;
    return 0;
}

Schema::Shape Schema::readShape(const ShapeReader& read)
{
    Shape shape;
    // When the reader returns no row, value(0) gives an empty list and then an empty text, which
    // toInt turns into 0, so the file counts as recording no version.
    shape.recordedVersion =
        read(QStringLiteral("PRAGMA user_version"), {}).value(0).value(0).toInt();
    const QList<QStringList> objects =
        read(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master "
                            "WHERE type IN ('table', 'trigger', 'view') ORDER BY rowid"),
             {});
    for (const QStringList& object : objects) {
        const QString type = object.value(0);
        const QString name = object.value(1);
        if (type == QLatin1String("trigger")) {
            shape.triggers << QStringLiteral("%1 (on %2)").arg(name, object.value(2));
        } else if (type == QLatin1String("view")) {
            shape.views << name;
        } else if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
            TableShape table{name, {}, {}};
            const QList<QStringList> columns =
                read(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                    "FROM pragma_table_info(?) ORDER BY cid"),
                     {name});
            for (const QStringList& c : columns)
                table.columns << Column{c.value(0), c.value(1), c.value(2).toInt() != 0, c.value(3),
                                        c.value(4).toInt() != 0};
            const QList<QStringList> indexes =
                read(QStringLiteral(
                         "SELECT name FROM pragma_index_list(?) WHERE \"unique\" ORDER BY name"),
                     {name});
            for (const QStringList& index : indexes)
                table.uniqueIndexes << index.value(0);
            shape.tables << table;
        }
    }
    return shape;
}

QStringList Schema::differences(const Shape& expected, const Shape& found)
{
    // Declared types compare as SQLite reads them: without regard to case or spaces.
    auto sameType = [](const QString& a, const QString& b) {
        return QString(a)
                   .remove(QLatin1Char(' '))
                   .compare(QString(b).remove(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
    };
    auto findColumn = [](const TableShape& table, const QString& name) -> const Column* {
        for (const Column& c : table.columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    };
    QStringList faults;
    // Only the tables of `expected` are checked, so an extra table in `found` is never reported.
    for (const TableShape& want : expected.tables) {
        const TableShape* have = found.table(want.name);
        if (!have) {
            faults << QStringLiteral("no table %1").arg(want.name);
            continue;
        }
        for (const Column& column : want.columns) {
            const Column* other = findColumn(*have, column.name);
            if (!other)
                faults << QStringLiteral("table %1 has no column %2").arg(want.name, column.name);
            else if (!sameType(other->type, column.type))
                faults << QStringLiteral("column %1.%2 is %3, not %4")
                              .arg(want.name, column.name,
                                   other->type.isEmpty() ? QStringLiteral("untyped") : other->type,
                                   column.type);
            else if (other->notNull != column.notNull || other->key != column.key ||
                     other->defaultValue != column.defaultValue)
                faults << QStringLiteral("column %1.%2 has other constraints")
                              .arg(want.name, column.name);
        }
        for (const Column& column : have->columns)
            if (!findColumn(want, column.name))
                faults << QStringLiteral("table %1 has an unknown column %2")
                              .arg(want.name, column.name);
        // Only unique indexes of `found` that `expected` lacks are reported; one that `expected`
        // has but `found` lacks is not.
        for (const QString& index : have->uniqueIndexes)
            if (!want.uniqueIndexes.contains(index, Qt::CaseInsensitive))
                faults << QStringLiteral("table %1 has an unknown unique index %2")
                              .arg(want.name, index);
    }
    // Triggers are compared as whole "name (on table)" texts, so a trigger with the same name on
    // another table counts as unknown.
    for (const QString& trigger : found.triggers)
        if (!expected.triggers.contains(trigger, Qt::CaseInsensitive))
            faults << QStringLiteral("an unknown trigger %1").arg(trigger);
    for (const QString& view : found.views)
        if (!expected.views.contains(view, Qt::CaseInsensitive))
            faults << QStringLiteral("an unknown view %1").arg(view);
    return faults;
}
