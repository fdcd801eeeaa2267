/*
 * Pure functions with no widget state: the fixed group list, the sort order shared by every sorted
 * list, the page texts by page number, the two reviews built from Entries, and the message
 * strings. ProgramRules uses ListsBefore too, so exercise and program lists sort the same way.
 */
#include "ui/catalogue/ExerciseRules.h"

#include "app/NoneItem.h"

#include <algorithm>

namespace ExerciseRules {

const QStringList& MuscleGroups()
{
    // A function-local static built on the first call and returned by reference afterwards; the
    // order is fixed as written, not sorted.
    static const QStringList groups{QStringLiteral("shoulders"),  QStringLiteral("back"),
                                    QStringLiteral("chest"),      QStringLiteral("arms"),
                                    QStringLiteral("abdominals"), QStringLiteral("legs"),
                                    QStringLiteral("general")};
    return groups;
}

bool ListsBefore(const QString& a, const QString& b)
{
    // Case is ignored first, so "apple" comes before "Banana" even though 'B' has a lower code
    // than 'a'. Only a tie falls back to the case-sensitive compare, which puts "Curl" before
    // "curl" because 'C' is lower than 'c'.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    // Identical strings give false both ways, so duplicates are neither before nor after each
    // other.
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList SortedWithNone(const QStringList& names)
{
    QStringList entries = names;
    // The none entry is sorted together with the names rather than pinned to the top, so its place
    // depends on ListsBefore alone.
    entries.prepend(NoneItem());
    // The sort is stable, so equal names keep the order they had in `names`.
    std::stable_sort(entries.begin(), entries.end(), ListsBefore);
    return entries;
}

QStringList PageText(int n, bool editing)
{
    // Only the Name page depends on `editing`. Review and any number outside Introduction to
    // Description fall to the default and give an empty list.
    switch (n) {
    case Introduction:
        // Each string is one entry of the result; empty QString() entries are entries of their own
        // between the sentences.
        return {QStringLiteral("Building your set of exercises is the first step "),
                QStringLiteral(" in creating your exercise routines."),
                QString(),
                QStringLiteral("After creating your exercises you can group exercises "),
                QStringLiteral("into 'programs'."),
                QString(),
                QStringLiteral("Programs typically contain one or more exercises which "),
                QStringLiteral("work a major muscle group, like the back.")};
    case Name:
        return {editing ? QStringLiteral("Click on the name of the exercise to be changed...")
                        : QStringLiteral("Enter the name of the new exercise...")};
    case MajorMuscle:
        return {QStringLiteral("Click on the name of the major muscle group most effected "),
                QStringLiteral("by the new exercise.")};
    case SpecificMuscle:
        return {QStringLiteral("What specific muscle is most effected?")};
    case Equipment:
        return {QStringLiteral("Select the type of equipment which will be used to "),
                QStringLiteral("do the exercise.")};
    case Position:
        return {QStringLiteral("Identify the body position used for the exercise...")};
    case Benefit:
        return {QStringLiteral("Type in a brief description of the benefits of the new exercise.")};
    case Description:
        return {QStringLiteral("Briefly describe how the exercise is to be done."), QString(),
                QStringLiteral("For example, you could enter the steps involved in properly "),
                QStringLiteral("doing the exercise.")};
    default:
        return {};
    }
}

// Of the Entries fields, only name, major muscle, specific muscle and position appear in this
// review.
QStringList NewReviewText(const Entries& e)
{
    return {QStringLiteral("You are now finished defining the new exercise. "),
            QString(),
            QStringLiteral("Here is a review of your answers."),
            QString(),
            QStringLiteral("The name of the exercise is ") + e.name,
            QString(),
            QStringLiteral("The major area of the body effected is ") + e.majorMuscle +
                QStringLiteral("."),
            QStringLiteral("The specific area effected is ") + e.specificMuscle +
                QStringLiteral("."),
            QStringLiteral("The position of your body when doing the "),
            QStringLiteral("exercise is ") + e.position + QStringLiteral(".")};
}

// The same four fields as NewReviewText, but laid out in different lines and with different blank
// entries.
QStringList EditReviewText(const Entries& e)
{
    return {QStringLiteral("You are now finished defining the new exercise. Here is a review of "),
            QStringLiteral("your answers."),
            QStringLiteral("The name of the exercise is ") + e.name,
            QString(),
            QStringLiteral("The major muscle effected is ") + e.majorMuscle + QStringLiteral("."),
            QStringLiteral("The specific muscle effected is ") + e.specificMuscle,
            QString(),
            QString(),
            QStringLiteral("The position of your body when doing the exercise is ") + e.position +
                QStringLiteral(".")};
}

QString DuplicateMessage(const QString& name)
{
    // `name` is inserted as given, between quotes; the "\n\n" puts the request on its own
    // paragraph.
    return QStringLiteral("There is already an exercise called '") + name +
           QStringLiteral("'.\n\nEnter a different name and try again.");
}

QString CreatedMessage(const QString& name)
{
    // The two adjacent literals inside QStringLiteral join into one string, with line breaks where
    // the "\n" escapes stand.
    return QStringLiteral("The new exercise '") + name +
           QStringLiteral("' has been successfully created.\n\n"
                          "Note: You have to set up the Starting Sets and Reps for this new \n"
                          "exercise.");
}

QString SavedMessage(const QString& name)
{
    return QStringLiteral("The changes made to ") + name +
           QStringLiteral(" have been successfully saved.");
}

QString SaveErrorMessage()
{
    return QStringLiteral("An error occurred while saving the exercise information.");
}

QString SaveQuestion()
{
    return QStringLiteral("Do you want to save the changes?");
}

QString SaveQuestionTitle()
{
    return QStringLiteral("Save changes?");
}

} // namespace ExerciseRules
