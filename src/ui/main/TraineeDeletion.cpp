#include "ui/main/TraineeDeletion.h"

#include "ui/diary/DiaryFile.h"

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

QString DiaryNotDeletedMessage(const QString& trainee, const QString& reason)
{
    QString text = trainee + QStringLiteral(" was deleted, but the diary file ") +
                   DiaryFileName(trainee) + QStringLiteral(" could not be deleted.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}
