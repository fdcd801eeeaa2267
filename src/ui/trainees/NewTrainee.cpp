/*
 * Widget-free logic of the new trainee wizard, turning typed and chosen answers into stored values
 * and texts. The age text is parsed and checked, option indices are mapped to type, place and
 * level codes, and those codes are mapped back to review phrases. ChooseStartingRoutine and
 * AddTrainee are the database steps, both fed the same Answers: the first picks a routine from the
 * wizard rules, the second writes the trainee row. TooLongDetail explains a refused write by
 * comparing the answers with the field sizes, and the remaining functions only return fixed texts;
 * nothing keeps state apart from the static lists.
 */
#include "ui/trainees/NewTrainee.h"

#include "app/Helpers.h"
#include "data/CatalogueQueries.h"
#include "data/Numeric.h"
#include "data/TraineeQueries.h"

#include <cmath>

namespace NewTrainee {

namespace {
const QString kValidAge = QStringLiteral(" Enter a valid age");
const QString kPressNext = QStringLiteral("Press the 'Next' button to continue.");
} // namespace

const QStringList& Sports()
{
    // Built once on first use; the returned reference stays valid for the rest of the program.
    static const QStringList sports = {
        QStringLiteral("soccer"),     QStringLiteral("baseball and softball"),
        QStringLiteral("basketball"), QStringLiteral("tennis"),
        QStringLiteral("skiing"),     QStringLiteral("wrestling"),
        QStringLiteral("swimming"),   QStringLiteral("gymnastics"),
        QStringLiteral("volleyball"), QStringLiteral("football"),
        QStringLiteral("track"),      QStringLiteral("golf"),
    };
    return sports;
}

AgeCheck CheckAge(const QString& text)
{
    double value = 0;
    // ParseNumeric decides what counts as a number; any refusal returns age 0.
    if (!ParseNumeric(text, &value))
        return {false, QStringLiteral("You need to enter a number for years old."), 0};
    // Whole years, halves to the even neighbour: 7.5 counts as 8, 99.5 as 100.
    const double whole = std::nearbyint(value);
    // Written as a negated range test so a NaN value also fails, since every comparison with NaN
    // is false; "8.4" passes with age 8 while the typed text is kept elsewhere unchanged.
    if (!(whole > 7 && whole < 100))
        return {false, QStringLiteral("You need to enter a number between 8 and 99."), 0};
    return {true, QString(), static_cast<int>(whole)};
}

int AgeGroup(int age)
{
    // No lower bound: any age under 25, even outside 8..99, gives group 1.
    if (age < 25)
        return 1;
    if (age < 50)
        return 2;
    return 3;
}

AgeSpin SpinAge(const QString& text, bool up)
{
    double value = 0;
    // Text that does not parse counts as 0, so pressing up on it gives the text for 1.
    if (!ParseNumeric(text, &value))
        value = 0;
    // A refusal hands back the text unchanged, so the box keeps what it showed; otherwise the
    // value steps by one and NumberText formats it.
    if ((up && value == 99) || (!up && value == 1))
        return {true, kValidAge, text};
    return {false, QString(), NumberText(up ? value + 1 : value - 1)};
}

int TypeCode(int typeOption)
{
    // The codes run backwards: option 0 gives 3, option 1 gives 2, option 2 gives 1; an
    // out-of-range option falls back to 3, the same as option 0.
    static const int codes[] = {3, 2, 1};
    return typeOption >= 0 && typeOption < 3 ? codes[typeOption] : 3;
}

int PlaceCode(int whereOption)
{
    // Option 0..2 becomes code 1..3; anything else becomes 1, home.
    return whereOption >= 0 && whereOption < 3 ? whereOption + 1 : 1;
}

int LevelCode(int levelOption)
{
    // Option 0..4 becomes level 1..5; anything else becomes 1.
    return levelOption >= 0 && levelOption < 5 ? levelOption + 1 : 1;
}

QString TypeText(int typeCode)
{
    // Any code but 1 or 2 reads as bodybuilding, matching TypeCode's fallback of 3.
    switch (typeCode) {
    case 1:
        return QStringLiteral("Cardiovascular");
    case 2:
        return QStringLiteral("General conditioning");
    default:
        return QStringLiteral("Bodybuilding");
    }
}

QString PlaceText(int placeCode)
{
    // Code 1 and any unknown code both read as home, matching PlaceCode's fallback of 1.
    switch (placeCode) {
    case 2:
        return QStringLiteral("a club");
    case 3:
        return QStringLiteral("both a club and at home");
    default:
        return QStringLiteral("home");
    }
}

QString LevelText(int levelCode)
{
    // Codes 3, 4 and 5 all read as advanced.
    switch (levelCode) {
    case 1:
        return QStringLiteral("a beginner");
    case 2:
        return QStringLiteral("an intermediate level");
    default:
        return QStringLiteral("advanced");
    }
}

QStringList PageText(int n)
{
    // Pages 1 to 7 have text; any other number, 0 included, gets an empty list.
    switch (n) {
    case 1:
        return {QStringLiteral("This is used to add new trainees."),
                QString(),
                QStringLiteral("Based upon your answers a workout routine will be "),
                QStringLiteral("automatically assigned to you."),
                QString(),
                QStringLiteral("The assigned routine can be modified to meet "),
                QStringLiteral("your workout needs."),
                QString(),
                QStringLiteral("Or, you can build your own routine if you like."),
                kPressNext};
    case 2:
        return {QStringLiteral("Trainee names are used to track workouts and "),
                QStringLiteral("personal information"),
                QString(),
                QStringLiteral("Type in the name you want to use and "),
                QStringLiteral("press the 'Next' button."),
                QString(),
                NamePrompt()};
    case 3:
        return {QStringLiteral("Your age is used to determine the types of exercises "),
                QStringLiteral("and routines you should be doing."),
                QString(),
                QStringLiteral("Enter your age and press the 'Next' button."),
                QString(),
                QStringLiteral("How many years old are you?")};
    case 4:
        return {QStringLiteral("Next, you need to identify the type of workout "),
                QStringLiteral("you would like to do."),
                QString(),
                QStringLiteral(" Select the type of workout which best suits you."),
                QString(),
                kPressNext};
    case 5:
        return {QStringLiteral("Select the location where you plan to workout."), QString(),
                QStringLiteral("This is used to determine the types of "),
                QStringLiteral("equipment which might be available for "),
                QStringLiteral("your workouts.")};
    case 6:
        return {QStringLiteral("Identify whether or not you are training "),
                QStringLiteral("for a specific sport."), QString(),
                QStringLiteral("If you are, then select the sport from the list.")};
    case 7:
        return {QStringLiteral("How would you classify your workout "),
                QStringLiteral("experience and your general conditioning?"), QString(),
                QStringLiteral("Select the description which best fits you"),
                QStringLiteral(" and then press 'Next'.")};
    default:
        return {};
    }
}

QStringList ReviewText(const Answers& a)
{
    // Uses the age as typed, not the rounded age, and the empty strings are blank lines in the
    // review.
    QStringList lines = {
        QStringLiteral("You are now finished. Here is a review of your answers..."),
        QString(),
        QString(),
        QStringLiteral("The name you will use is ") + a.name + QStringLiteral("."),
        QStringLiteral("You are ") + a.ageText + QStringLiteral(" years old. "),
        QStringLiteral("The type of workout you'll start with is ") + TypeText(a.typeCode) +
            QStringLiteral(". "),
        QString(),
        QStringLiteral("Most of your workouts will be at ") + PlaceText(a.placeCode) +
            QStringLiteral(". "),
        QString(),
        QStringLiteral("Your experience and conditioning level is ") + LevelText(a.levelCode) +
            QStringLiteral("."),
    };
    // The sport lines depend only on the flag, so a set flag with an empty name still prints them.
    if (a.sport)
        lines << QString() << QString()
              << QStringLiteral("Your sport is ") + a.sportName + QStringLiteral(". ");
    return lines;
}

RoutineChoice ChooseStartingRoutine(Database& db, const Answers& a, const QString& defaultRoutine)
{
    // The age group comes from the accepted age; when no rule matches, value_or leaves the routine
    // empty.
    QString routine =
        WizardRoutineFor(db, AgeGroup(a.age), a.typeCode, a.placeCode).value_or(QString());

    // An empty sport name is skipped because every string contains the empty string and would
    // match the first routine; otherwise the first routine in WizardRoutines order whose name
    // holds the sport, ignoring case, wins.
    if (a.sport && !a.sportName.isEmpty()) {
        for (const QString& candidate : WizardRoutines(db)) {
            if (candidate.contains(a.sportName, Qt::CaseInsensitive)) {
                routine = candidate;
                break;
            }
        }
    }
    // The default is used only when neither the rule lookup nor the sport search found a routine.
    if (routine.isEmpty())
        return {defaultRoutine, true};
    return {routine, false};
}

void AddTrainee(Database& db, const Answers& a, const QString& routine, const QDate& startDate)
{
    // The age is stored as the typed text, not the rounded age; the three codes and the start date
    // go in as given.
    AddTraineeRow(db, {{QStringLiteral("LikesToBeCalled"), a.name},
                       {QStringLiteral("Routine"), routine},
                       {QStringLiteral("TypeOfWorkout"), a.typeCode},
                       {QStringLiteral("WhereToWorkout"), a.placeCode},
                       {QStringLiteral("ExpertiseLevel"), a.levelCode},
                       {QStringLiteral("YearsOld"), a.ageText},
                       {QStringLiteral("StartDate"), startDate}});
}

QString TooLongDetail(Database& db, const Answers& a)
{
    // text binds to a's own strings, so no copy is made and the array is used only while a is
    // alive.
    const struct
    {
        QString box;
        QString field;
        const QString& text;
    } answers[] = {{QStringLiteral("Name"), QStringLiteral("LikesToBeCalled"), a.name},
                   {QStringLiteral("Years old"), QStringLiteral("YearsOld"), a.ageText}};
    // Checked in array order, so a too-long name is reported before a too-long age; a 60-character
    // name against a 50-character field gives TooLongText("Name", 50).
    for (const auto& answer : answers) {
        const int size = TraineeFieldSize(db, answer.field);
        // A size of zero or less is treated as unknown and never refuses.
        if (size > 0 && answer.text.size() > size)
            return TooLongText(answer.box, size);
    }
    return {};
}

QString NamePrompt()
{
    return QStringLiteral("Enter the name you would like to use...");
}

QString NameTakenMessage()
{
    return QStringLiteral("Sorry. That name you entered is already taken.\n\nTry again.");
}

QString DefaultRoutineMessage()
{
    return QStringLiteral("There are no routines in the Liftwise database which were \n"
                          "appropriate for your responses.\n\n"
                          "The default routine has been initially assigned.");
}

QString RoutineAssignedMessage(const QString& name, const QString& routine)
{
    // The name appears twice, once in the routine line and once in the current-trainee line.
    return QStringLiteral("The name of the routine assigned to \n") + name +
           QStringLiteral(" is ") + routine + QStringLiteral(".\n\n") + name +
           QStringLiteral(" will now be set up as the current trainee.\n") +
           QStringLiteral("Exercises can then be logged.");
}

} // namespace NewTrainee
