#include "data/Schema.h"

#include "data/Database.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The scripts that fill the tables, in file-name order: every "NNN_*.sql" of the
// seed resources after 001, which creates the tables.
QStringList catalogueScripts()
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_.+\\.sql$"));
    QStringList scripts;
    const QStringList names =
        QDir(QStringLiteral(":/seed")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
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
        QStringLiteral("equipment"),    QStringLiteral("exercises"),
        QStringLiteral("growth"),       QStringLiteral("levels"),
        QStringLiteral("muscles"),      QStringLiteral("position"),
        QStringLiteral("program"),      QStringLiteral("programNames"),
        QStringLiteral("routine"),      QStringLiteral("routineNames"),
        QStringLiteral("setsAndReps"),  QStringLiteral("sportSites"),
        QStringLiteral("startingSetsAndReps"), QStringLiteral("tips"),
        QStringLiteral("user"),         QStringLiteral("workoutWizard"),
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
        ApplyLocationUpgrade(db);
        for (const QString& script : catalogueScripts())
            db.execScript(seedScript(script));
        transaction.commit();
    }
    db.close();
}
