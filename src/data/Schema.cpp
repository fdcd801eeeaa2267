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
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_.+\\.sql$"));
    QStringList scripts;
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
        ApplySchemaSteps(db);
        for (const QString& script : catalogueScripts())
            db.execScript(seedScript(script));
        transaction.commit();
    }
    db.close();
}

void Schema::replaceDatabaseFile(const QString& path,
                                 const std::function<void(const QString&)>& build)
{
    // A name of its own in the same folder, so the rename stays within one
    // file system and replaces the old file in one step.
    const QFileInfo target(path);
    const QString partial = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.new")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    auto removePartial = [&] {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
    };
    try {
        build(partial);
    } catch (...) {
        removePartial();
        throw;
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partial).constData(),
                            QFile::encodeName(path).constData(), error);
    if (error) {
        removePartial();
        throw DbError(DbErrorCode::CouldNotOpen,
                      QStringLiteral("cannot put the new file in place: ") +
                          QString::fromStdString(error.message()));
    }
}
