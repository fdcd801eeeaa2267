/*
 * ProgramList keeps one rule for m_entries: it holds either the none entry alone or the exercises
 * in ListsBefore order, and it is never empty. add inserts at the sorted position after dropping
 * the none entry, and remove deletes by row, putting the none entry back when the last exercise
 * goes. The rest are page texts chosen by page number, separately for the new wizard and for the
 * edit wizard with its one page fewer, the description check, and message strings.
 */
#include "ui/catalogue/ProgramRules.h"

#include "app/NoneItem.h"
#include "ui/catalogue/ExerciseRules.h"

#include <algorithm>

namespace ProgramRules {

const QStringList& MuscleGroupCaptions()
{
    // A function-local static built once. The mnemonic letters S, K, C, R, A, L and G are all
    // different, so each option has its own key.
    static const QStringList captions{QStringLiteral("&Shoulders"),  QStringLiteral("Bac&k"),
                                      QStringLiteral("&Chest"),      QStringLiteral("A&rms"),
                                      QStringLiteral("&Abdominals"), QStringLiteral("&Legs"),
                                      QStringLiteral("&General")};
    return captions;
}

// A new program starts as the none entry alone, so isEmptyProgram() is true before any exercise is
// added.
ProgramList::ProgramList() : m_entries{NoneItem()} {}

QStringList ProgramList::exercises() const
{
    // The none entry only ever stands alone, so any other list is made of exercises only and is
    // returned whole.
    return isEmptyProgram() ? QStringList() : m_entries;
}

bool ProgramList::isEmptyProgram() const
{
    // Empty means exactly one entry, and that entry is the none entry; a single real exercise is
    // not empty.
    return m_entries.size() == 1 && IsNoneItem(m_entries.constFirst());
}

void ProgramList::setExercises(const QStringList& exercises)
{
    // Sorted, not SortedWithNone, so stored exercises never sit beside the none entry; duplicates
    // in the input are kept in their order.
    m_entries = Sorted(exercises);
    // Keeps the list from ever being empty: no stored exercise gives the none entry alone.
    if (m_entries.isEmpty())
        m_entries << NoneItem();
}

ProgramList::Outcome ProgramList::add(const QString& exercise)
{
    // An empty name is how "no selection in the available list" arrives.
    if (exercise.isEmpty())
        return Outcome::Unchanged;
    // The match is exact and case-sensitive, so "Curl" does not block "curl".
    if (m_entries.contains(exercise))
        return Outcome::AlreadyIncluded;
    // The none entry goes before the first real exercise is inserted, so the two never mix.
    if (!m_entries.isEmpty() && IsNoneItem(m_entries.constFirst()))
        m_entries.clear();
    const auto at =
        std::upper_bound(m_entries.begin(), m_entries.end(), exercise, ExerciseRules::ListsBefore);
    m_entries.insert(at, exercise);
    return Outcome::Changed;
}

ProgramList::Outcome ProgramList::remove(int row)
{
    // Rows outside the list, including -1 for no selection, are refused before any change.
    if (row < 0 || row >= m_entries.size())
        return Outcome::NothingSelected;
    // With more than one entry, none of them is the none entry, so any row removes a real
    // exercise.
    if (m_entries.size() > 1) {
        m_entries.removeAt(row);
        return Outcome::Changed;
    }
    // A lone none entry has nothing to remove. A lone exercise is replaced by the none entry, so
    // the list never becomes empty.
    if (IsNoneItem(m_entries.constFirst()))
        return Outcome::Unchanged;
    m_entries = {NoneItem()};
    return Outcome::Changed;
}

int ProgramList::rowOf(const QString& exercise) const
{
    // indexOf gives -1 when the exercise is absent; the result is narrowed to int for the widget's
    // rows.
    return static_cast<int>(m_entries.indexOf(exercise));
}

QStringList Sorted(const QStringList& names)
{
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), ExerciseRules::ListsBefore);
    return sorted;
}

bool DescriptionFits(const QString& description)
{
    // Fits for 1 to 255 characters (counted as QString units): "" and a 256-character text both
    // fail.
    return !description.isEmpty() && description.size() <= DescriptionLimit;
}

namespace {

QStringList introduction()
{
    return {QStringLiteral("A program is a group of exercises."),
            QString(),
            QStringLiteral("Typically, programs should be targeted toward a "),
            QStringLiteral("single muscle group."),
            QString(),
            QStringLiteral("For example, a program might be called 'chest' "),
            QStringLiteral("and include bench press and push ups.")};
}

QStringList checkExercises(const QString& doing)
{
    return {QStringLiteral("Before ") + doing + QStringLiteral(" program, make sure that "),
            QStringLiteral("all of the exercises you want to include in the program are "),
            QStringLiteral("available."),
            QString(),
            QStringLiteral("Press the Next button if all of the exercises "),
            QStringLiteral("are listed below."),
            QString(),
            QStringLiteral("(Exit if you need to build new exercises.)")};
}

QStringList describe()
{
    return {QStringLiteral("Enter a brief description of the new program."), QString(),
            QStringLiteral("For example, describe the benefits of the program.")};
}

} // namespace

// Pages 1 to 7 of the new wizard; `name` is used only on the closing page 7, and any other number
// gives an empty list.
QStringList NewPageText(int n, const QString& name)
{
    switch (n) {
    case 1:
        return introduction();
    case 2:
        return {QStringLiteral("Enter the name of the new program."), QString(),
                QStringLiteral("Click the Next button after you enter the name.")};
    case 3:
        return {QStringLiteral("Identify the primary muscle group, or target area, "),
                QStringLiteral("for the program."), QString(),
                QStringLiteral("Click on 'general' if none of the "),
                QStringLiteral("groups apply (or more than one applies).")};
    case 4:
        return checkExercises(QStringLiteral("building a new"));
    case 5:
        return {
            QStringLiteral("To add exercises to the new program..."), QString(),
            QStringLiteral("1) click the exercise name in the 'Available Exercises' list, then"),
            QStringLiteral("2) click the button labeled '-->' to add the exercise")};
    case 6:
        return describe();
    case 7:
        return {QStringLiteral("The new program, ") + name + QStringLiteral(", will be"),
                QStringLiteral("created when you press the Finish button."), QString(),
                QStringLiteral("To use the program, you need to add it to a workout routine.")};
    default:
        return {};
    }
}

// Pages 1 to 6 of the edit wizard. With no muscle-group page, the exercise check is page 3 here,
// against page 4 in NewPageText.
QStringList EditPageText(int n, const QString& name)
{
    switch (n) {
    case 1:
        return introduction();
    case 2:
        return {QStringLiteral("Select the program to be changed."), QString(),
                QStringLiteral("Click the Next button after you select it.")};
    case 3:
        return checkExercises(QStringLiteral("editing a"));
    case 4:
        return {
            QStringLiteral("Put the desired exercises into the program list..."), QString(),
            QStringLiteral("1) click the exercise name in the 'Available Exercises' list, then"),
            QStringLiteral("2) click the appropriate arrow button to add or remove"),
            QStringLiteral("the exercise.")};
    case 5:
        return describe();
    case 6:
        return {QStringLiteral("The program, ") + name + QStringLiteral(", will be"),
                QStringLiteral("changed when you press the Finish button."), QString(),
                QStringLiteral("To use the program, it has to be part of a workout routine.")};
    default:
        return {};
    }
}

QString ProgramListCaption(bool editing)
{
    // Also feeds the frame's label, where the word "program" gets the mnemonic.
    return editing ? QStringLiteral("Exercises in program")
                   : QStringLiteral("Exercises in new program");
}

QString AlreadyIncludedMessage()
{
    return QStringLiteral("The selected exercise is already included in the new program.");
}

QString SelectProgramExerciseMessage()
{
    return QStringLiteral("You need to select one of the program exercises.");
}

QString DuplicateMessage(const QString& name)
{
    // Unlike the exercise message, the name is not put in quotes here.
    return QStringLiteral("There is already a program called ") + name +
           QStringLiteral(".\n\nYou need to give the program a different name.");
}

QString CreatedMessage(const QString& name)
{
    return QStringLiteral("The program ") + name +
           QStringLiteral(" has been successfully created.\n\n"
                          "You need to add the program to a routine in order to use it.");
}

QString ChangedMessage(const QString& name)
{
    return QStringLiteral("The program '") + name + QStringLiteral("' was successfully changed.");
}

QString SaveErrorMessage()
{
    return QStringLiteral("An error occurred while adding the program.");
}

QString LoadNamesErrorMessage()
{
    return QStringLiteral("An error occurred loading the program names.");
}

QString UpdateQuestion()
{
    return QStringLiteral("Do you want to update the program?");
}

QString UpdateQuestionTitle()
{
    return QStringLiteral("Change program?");
}

QString EmptyProgramMessage()
{
    // The adjacent literals join into one string; "\n\n" separates the two paragraphs.
    return QStringLiteral("The program has no exercises.\n\n"
                          "Add at least one exercise to the program list before you press "
                          "Finish.");
}

} // namespace ProgramRules
