#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Database;

// The rules of the new trainee wizard, without widgets: the age check, the
// profile codes and their texts, the review, and the starting routine.
namespace NewTrainee {

// The sports offered, in the order they are added to the (sorted) list.
const QStringList& Sports();

// The age as typed on the age page.
struct AgeCheck
{
    bool ok = false;
    QString message; // the refusal, when not ok
    int age = 0;     // the accepted age, when ok
};
// Numeric text whose whole number (halves to the even neighbour) lies in 8..99.
AgeCheck CheckAge(const QString& text);
// 1 under 25, 2 from 25 to 49, 3 from 50.
int AgeGroup(int age);

// The age box's spin button: the new text, or a refusal at the limits.
struct AgeSpin
{
    bool refused = false;
    QString message;
    QString text;
};
AgeSpin SpinAge(const QString& text, bool up);

// Codes stored in user and matched in workoutWizard, from the option index
// (0-based, in the order the options are shown), and their review texts.
int TypeCode(int typeOption);   // bodybuilding 3, general conditioning 2, endurance 1
int PlaceCode(int whereOption); // home 1, club 2, both 3
int LevelCode(int levelOption); // 1 to 5
QString TypeText(int typeCode);
QString PlaceText(int placeCode);
QString LevelText(int levelCode);

// The text of page n (1 to 8; the review is ReviewText).
QStringList PageText(int n);

struct Answers
{
    QString name;    // as typed
    QString ageText; // as typed
    int age = 0;     // the age accepted on the age page
    int typeCode = 3;
    int placeCode = 1;
    int levelCode = 1;
    bool sport = false;
    QString sportName;
};
QStringList ReviewText(const Answers& answers);

// The starting routine: the first workoutWizard rule (table order) for the age
// group, type and place; a sport named in a rule's routine (any letter case)
// overrides it; with neither, `defaultRoutine` and usedDefault.
struct RoutineChoice
{
    QString routine;
    bool usedDefault = false;
};
RoutineChoice ChooseStartingRoutine(Database& db, const Answers& answers,
                                    const QString& defaultRoutine);

// Appends the trainee's user row. Throws DbError; writes nothing on failure.
void AddTrainee(Database& db, const Answers& answers, const QString& routine,
                const QDate& startDate);

// What the user needs after the engine refused an answer too long for its
// field: "The Name box takes at most 50 characters." for the first such
// answer; empty when none is too long.
QString TooLongDetail(Database& db, const Answers& answers);

// Messages.
// The name page's last line, also shown when Finish finds the name box empty.
QString NamePrompt();
QString NameTakenMessage();
QString DefaultRoutineMessage();
QString RoutineAssignedMessage(const QString& name, const QString& routine);

} // namespace NewTrainee
