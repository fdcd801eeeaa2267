#include "ui/main/TraineeDeletion.h"

#include "data/Database.h"
#include <QSqlQuery>
#include "ui/diary/DiaryFile.h"

void DeleteTraineeRows(Database& db, const QString& trainee)
{
    // A null value compares equal to nothing, so the empty name deletes nothing.
    const QVariant name = Database::nameValue(trainee);
    DbTransaction transaction(db);
    db.exec(QStringLiteral("DELETE From [user] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [growth] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [setsAndReps] Where [LikesToBeCalled] = ?"), {name});
    transaction.commit();
}

QString DeleteTraineeQuestion(const QString& trainee)
{
    return QStringLiteral("Are you sure you want to delete ") + trainee + QStringLiteral("?");
}

QString DeleteTraineeTitle()
{
    return QStringLiteral("Delete trainee?");
}

QString DeleteDiaryQuestion(const QString& trainee)
{
    return QStringLiteral("Do you want to delete the diary file? (") + DiaryFileName(trainee) +
           QStringLiteral(")");
}

QString DeleteDiaryTitle()
{
    return QStringLiteral("Delete diary?");
}

QString TraineeDeletedMessage(const QString& trainee)
{
    return trainee + QStringLiteral(" successfully deleted.");
}
