#include "data/Schema.h"

#include "data/Database.h"
#include "data/SchemaUpgrade.h"

#include <QFile>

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
        db.execScript(seedScript(QStringLiteral("002_catalogue.sql")));
        transaction.commit();
    }
    db.close();
}
