#include "data/TraineeQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QSqlQuery>

QStringList TraineeNames(RecordSet& users)
{
    const QString field = QStringLiteral("LikesToBeCalled");
    QStringList names;
    users.requery();
    for (; !users.eof(); users.moveNext()) {
        // A text field reads as a QString, or as a null QVariant for Null.
        const QString name = users.value(field).toString();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

std::optional<QString> TraineeRoutine(Database& db, const QString& trainee)
{
    QSqlQuery user =
        db.select(QStringLiteral("SELECT [Routine] From [User] Where [LikesToBeCalled] = ? "
                                 "Order by rowid LIMIT 1"),
                  {Database::nameValue(trainee)});
    if (!db.nextRow(user))
        return std::nullopt;
    return user.isNull(0) ? QString() : user.value(0).toString();
}

bool TraineeExists(Database& db, const QString& trainee)
{
    QSqlQuery user =
        db.select(QStringLiteral("SELECT 1 From [User] Where [LikesToBeCalled] = ? LIMIT 1"),
                  {Database::nameValue(trainee)});
    return db.nextRow(user);
}

void DeleteTraineeRows(Database& db, const QString& trainee)
{
    const QVariant name = Database::nameValue(trainee);
    DbTransaction transaction(db);
    db.exec(QStringLiteral("DELETE From [user] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [growth] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [setsAndReps] Where [LikesToBeCalled] = ?"), {name});
    transaction.commit();
}
