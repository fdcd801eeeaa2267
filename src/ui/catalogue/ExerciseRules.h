#pragma once

#include <QString>
#include <QStringList>

// The rules of the new and edit exercise wizards, without widgets: the
// order of their lists, the page texts, the reviews and the messages.
namespace ExerciseRules {

// The pages both wizards share, after the introduction and the name page.
enum Page
{
    Introduction = 1,
    Name,
    MajorMuscle,
    SpecificMuscle,
    Equipment,
    Position,
    Benefit,
    Description,
    Review
};
constexpr int PageCount = 9;

// The seven major muscle groups, in their fixed order.
const QStringList& MuscleGroups();

// The entries of a sorted list of this window: "(none)" and `names`, in the
// lists' order (letters compare without regard to case, then with it; "(none)"
// comes before any name that begins with a letter or a digit).
QStringList SortedWithNone(const QStringList& names);
// The order of the sorted lists.
bool ListsBefore(const QString& a, const QString& b);

// The text of page n; `editing` for the edit wizard (pages 2 and 9 differ).
QStringList PageText(int n, bool editing);

// What the review shows.
struct Entries
{
    QString name;
    QString majorMuscle;
    QString specificMuscle;
    QString equipment;
    QString position;
    QString benefit;
    QString description;
};
QStringList NewReviewText(const Entries& entries);
QStringList EditReviewText(const Entries& entries);

// Messages.
QString DuplicateMessage(const QString& name);
QString CreatedMessage(const QString& name);
QString SavedMessage(const QString& name);
QString SaveErrorMessage();
QString SaveQuestion();
QString SaveQuestionTitle();

} // namespace ExerciseRules
