#pragma once

#include <QString>
#include <QStringList>

// The rules of the personal information window, without widgets: its lists,
// the checks of each tab's Apply and the codes the workout tab stores.
namespace PersonalInfo {

// The entries of the state list: an empty entry, then each state code once,
// sorted.
QStringList StateEntries();
// The entries of the workout type and place lists: "(none)" first, then the
// texts of codes 1 to 3.
const QStringList& TypeEntries();
const QStringList& PlaceEntries();
// The level list: "(none)", then the level descriptions (level n at entry n).
QStringList LevelEntries(const QStringList& descriptions);
// The entry of a stored code: code n is entry n; -1 for a code the list has no
// entry for (a Null code included).
int EntryOfCode(const QVariant& code, int entryCount);

// The birthday box: any date as a person writes it (the short date format of
// the locale, 2026-12-13, 12/13/2026, 13.12.2026, December 13, 2026, ...);
// the empty text is no date.
bool IsDateText(const QString& text);
QString InvalidDateMessage(); // "Invalid date."

// The workout tab as typed.
struct Workout
{
    QString type;
    QString place;
    QString level;
    QString yearsOld;
};

// Which box a refusal is about.
enum class WorkoutBox
{
    None,
    Type,
    Place,
    Level,
    YearsOld
};

struct WorkoutCheck
{
    WorkoutBox refused = WorkoutBox::None; // None: the tab may be saved
    QString message;
    int typeCode = 0;
    int placeCode = 0;
    int levelCode = 0;
    bool ok() const { return refused == WorkoutBox::None; }
};

// The checks of the workout tab, in order: a type, a place and a level must
// be chosen (a box showing "(none)" or nothing is refused, and so is a level
// that matches no description, which no code could stand for), then the
// years must be a number. Type "cardiovascular" is 1, "overall conditioning"
// 2, any other text 3; place "home" 1, "club" 2, any other text 3. The level
// is `levelEntry`, the entry chosen in the level list ("(none)" being entry
// 0), while the box still shows that entry's description, so that of two
// levels with one description the chosen one is kept; a level typed is the
// position of the first description equal to the text.
WorkoutCheck CheckWorkout(const Workout& workout, const QStringList& levelDescriptions,
                          int levelEntry = -1);

// "There was an error applying the trainee information." and the reason.
QString ApplyFailedMessage(const QString& reason);
// The window's caption for `trainee`.
QString Caption(const QString& trainee);

} // namespace PersonalInfo
