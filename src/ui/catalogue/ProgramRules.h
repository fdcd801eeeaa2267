#pragma once

#include <QString>
#include <QStringList>

// The rules of the new and edit program wizards, without widgets: the
// program's list of exercises, the description limit, the page texts and the
// messages.
namespace ProgramRules {

// The option captions of the new program wizard's muscle-group page, in the
// order of the major muscle groups.
const QStringList& MuscleGroupCaptions();

// The program's exercises as its list shows them: "(none)" alone while the
// program has none; otherwise the exercises in alphabetical order (the order
// of the wizards' sorted lists), which is also the order they are saved in.
class ProgramList
{
public:
    enum class Outcome
    {
        Changed,
        AlreadyIncluded, // "-->" with an exercise the program holds
        NothingSelected, // "<--" with no entry selected
        Unchanged,       // "<--" on "(none)", or "-->" with no exercise
    };

    ProgramList();

    // The entries shown, top to bottom.
    const QStringList& entries() const { return m_entries; }
    // The exercises, without "(none)".
    QStringList exercises() const;
    // True while the list holds "(none)" alone: the program has no exercise.
    bool isEmptyProgram() const;

    // Replaces the whole list (the program's stored exercises).
    void setExercises(const QStringList& exercises);
    // "-->": adds `exercise` (the available list's selection; empty for none).
    Outcome add(const QString& exercise);
    // "<--": removes the entry at `row` (-1: none selected).
    Outcome remove(int row);
    // The row `exercise` stands on; -1 when it is not in the list.
    int rowOf(const QString& exercise) const;

private:
    QStringList m_entries;
};

// The names in the order of the wizards' sorted lists.
QStringList Sorted(const QStringList& names);

// A description fits while it is shorter than 256 characters and not empty.
constexpr int DescriptionLimit = 255;
bool DescriptionFits(const QString& description);

// The page texts of the new and of the edit wizard (which has no muscle-group
// page, so its pages after the name are one lower). `name` is the program's
// name, for the closing page.
QStringList NewPageText(int n, const QString& name);
QStringList EditPageText(int n, const QString& name);

// The caption of the program list on the selection page.
QString ProgramListCaption(bool editing);

// Messages.
QString AlreadyIncludedMessage();
QString SelectProgramExerciseMessage();
QString DuplicateMessage(const QString& name);
QString CreatedMessage(const QString& name);
QString ChangedMessage(const QString& name);
QString SaveErrorMessage();
QString LoadNamesErrorMessage();
QString UpdateQuestion();
QString UpdateQuestionTitle();
// Finish of the edit wizard while the program has no exercise.
QString EmptyProgramMessage();

} // namespace ProgramRules
