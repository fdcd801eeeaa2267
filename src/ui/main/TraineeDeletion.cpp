/*
 * Builds the question and message texts for deleting a trainee, and runs the deletion. The
 * trainee's rows are deleted first, under a guard that shows any database error. Only once the
 * rows are gone is the user asked about the trainee's diary file, so a failed row deletion leaves
 * both the rows and the diary untouched. A diary file that cannot be removed is reported, but the
 * result stays true because the rows are already deleted.
 */
#include "ui/main/TraineeDeletion.h"

#include "app/Guard.h"
#include "app/Hourglass.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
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
    // An empty reason adds nothing, so the message then ends at the sentence about the file.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

QString TraineeNotDeletedMessage(const QString& trainee, const QString& reason)
{
    QString text = QStringLiteral("An error occurred deleting ") + trainee +
                   QStringLiteral(".\n\nNothing was deleted.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

bool DeleteTraineeAndDiary(QWidget* parent, const QString& trainee)
{
    {
        // The busy pointer lives only in this inner block, so it is gone before the diary question
        // or any message appears.
        BusyPointer busy;
        const bool deleted =
            Guarded([&] { DeleteTraineeRows(Tables().database(), trainee); },
                    [&](const DbError& error) {
                        ShowError(parent, TraineeNotDeletedMessage(trainee, error.text()));
                    });
        // The error handler has already shown TraineeNotDeletedMessage, so returning here skips
        // the diary question.
        if (!deleted)
            return false;
    }
    // The diary file named after exactly this trainee, and no other: distinct
    // names have distinct diary files.
    QString failure;
    bool diaryKept = false;
    // With no diary file, or a No answer, diaryKept stays false and the plain success message is
    // shown.
    if (DiaryFileExists(trainee) &&
        AskYesNo(parent, DeleteDiaryQuestion(trainee), DeleteDiaryTitle()))
        diaryKept = !RemoveDiaryFile(trainee, &failure);
    // diaryKept is true only when the user agreed and RemoveDiaryFile failed; failure may then
    // still be empty.
    if (diaryKept)
        ShowError(parent, DiaryNotDeletedMessage(trainee, failure));
    else
        ShowInformation(parent, TraineeDeletedMessage(trainee));
    return true;
}
