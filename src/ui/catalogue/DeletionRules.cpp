/*
 * Supplies the deletion window's fixed category table and assembles its question and message
 * texts. The only state is the category list, built once on first call. KindOfCategory looks node
 * texts up in that same list, so a node must carry the category text exactly. The message wording
 * differs by kind, and error texts from the database are appended only when non-empty.
 */
#include "ui/catalogue/DeletionRules.h"

#include "ui/main/TraineeDeletion.h"

namespace Deletion {

namespace {

// Two line breaks leave a blank line between the paragraphs of a message.
const QString kTwoBreaks = QStringLiteral("\n\n");

} // namespace

const QList<Category>& Categories()
{
    static const QList<Category> categories = {
        {Kind::Exercise, QStringLiteral("Exercises"), QStringLiteral("E"),
         QStringLiteral("icons/exercise.svg")},
        {Kind::Program, QStringLiteral("Programs"), QStringLiteral("P"),
         QStringLiteral("icons/program.svg")},
        {Kind::Routine, QStringLiteral("Routines"), QStringLiteral("R"),
         QStringLiteral("icons/routine.svg")},
        {Kind::Trainee, QStringLiteral("Trainees"), QStringLiteral("T"),
         QStringLiteral("icons/trainee.svg")},
    };
    return categories;
}

std::optional<Kind> KindOfCategory(const QString& text)
{
    // Linear, case-sensitive scan of the four categories; an item node's text or any other text
    // gives nullopt.
    for (const Category& category : Categories())
        if (category.text == text)
            return category.kind;
    return std::nullopt;
}

QString ConfirmQuestion(const QString& item)
{
    return QStringLiteral("Are you sure you want to delete ") + item + QStringLiteral("?") +
           kTwoBreaks + QStringLiteral("This will permanently delete the item.");
}

QString ConfirmTitle()
{
    return QStringLiteral("Delete ?");
}

QString DeletedMessage(Kind kind, const QString& item)
{
    switch (kind) {
    case Kind::Exercise:
        return QStringLiteral("The exercise, ") + item +
               QStringLiteral(", was successfully deleted.");
    case Kind::Program:
        return QStringLiteral("The program, ") + item +
               QStringLiteral(", has been successfully deleted.");
    case Kind::Routine:
        return QStringLiteral("The routine, ") + item +
               QStringLiteral(" was successfully deleted.");
    case Kind::Trainee:
        // The trainee text comes from TraineeDeletedMessage in the trainee deletion code rather
        // than being built here.
        return TraineeDeletedMessage(item);
    }
    // Reached only for a value outside the four enumerators, giving an empty text.
    return QString();
}

QString InUseMessage(Kind kind, const QString& item, const QString& trainee)
{
    // Only Program gets the program wording; every other kind gets the routine wording. Example:
    // ("Legs", trainee "T") gives "The program Legs is used by T.", a blank line, then "The
    // program will not be deleted."
    if (kind == Kind::Program)
        return QStringLiteral("The program ") + item + QStringLiteral(" is used by ") + trainee +
               QStringLiteral(".") + kTwoBreaks +
               QStringLiteral("The program will not be deleted.");
    return QStringLiteral("The routine, ") + item + QStringLiteral(", is being used by ") +
           trainee + QStringLiteral(".") + kTwoBreaks +
           QStringLiteral("The routine was not deleted.");
}

QString FailedMessage(Kind kind, const QString& item, const QString& errorText)
{
    QString text;
    switch (kind) {
    case Kind::Exercise:
        text = QStringLiteral("An error occurred deleting the selected exercise.");
        break;
    case Kind::Program:
        text = QStringLiteral("An error occurred deleting the selected program.");
        break;
    case Kind::Routine:
        text = QStringLiteral("An error occurred while deleting the routine ") + item +
               QStringLiteral(".");
        break;
    case Kind::Trainee:
        text = QStringLiteral("An error occurred deleting ") + item + QStringLiteral(".");
        break;
    }
    // Example: (Routine, "Push", "") gives "An error occurred while deleting the routine Push.", a
    // blank line, then "Nothing was deleted."; a non-empty errorText adds another blank line and
    // itself.
    text += kTwoBreaks + QStringLiteral("Nothing was deleted.");
    if (!errorText.isEmpty())
        text += kTwoBreaks + errorText;
    return text;
}

QString LoadFailedMessage(const QString& errorText)
{
    QString text = QStringLiteral("An error occurred loading the items.");
    // Same rule as FailedMessage: the blank line and error text are added only when there is one.
    if (!errorText.isEmpty())
        text += kTwoBreaks + errorText;
    return text;
}

} // namespace Deletion
