#pragma once

#include "data/ListQueries.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The rules of the reference-list editors, apart from their windows: what each
// one refuses and says, and how the tips editor steps through its tips.

namespace ListRules {

// Equipment.
QString UpdateQuestion();        // "Do you want to update the information?"
QString NotUpdatedMessage();     // "Information not updated"
QString EmptyEquipmentMessage(); // "You must enter the name of the new equipment"
QString DeleteEquipmentQuestion();

// Locations and courses: the refusal of Delete, with or without a selection,
// for a list of `count` entries; nothing when the entry may go.
std::optional<QString> DeleteRefusal(bool selected, int count);
// The refusal of a new name of 50 characters or more; nothing when it may be
// stored. `list` is Locations or Courses.
std::optional<QString> NewNameRefusal(NameList list, const QString& name);
// "Enter a new location name." (or course): the refusal of an empty name.
QString EnterNameMessage(NameList list);
// "An error occurred loading the locations." (or courses).
QString LoadErrorMessage(NameList list);

// Muscles. The group value stored for option 0..5: "shoulders", "chest",
// "back", "arms", "legs", "abdominals"; empty for another index.
QString MuscleGroupValue(int option);
QString EmptyMuscleMessage();
QString AddMuscleQuestion(const QString& muscle, const QString& group);
// The refusal of Delete for a group list of `count` muscles; nothing when the
// selected muscle may go.
std::optional<QString> DeleteMuscleRefusal(bool selected, int count);
QString DeleteMuscleQuestion(const QString& muscle);
QString MuscleErrorMessage();

// Level descriptions: the box (0..4) of a levels row by its Level; 1 to 4 have
// boxes 0 to 3, any other value (5, Null, text) box 4.
int LevelBoxIndex(const QVariant& level);

// What Apply refuses in the five level boxes (`texts`, level 1 first): a
// description that is empty or blank, or one that reads like another level's
// (case and surrounding blanks aside), since the lists that offer the levels
// could not tell those levels apart. The box to correct and the message.
struct LevelRefusal
{
    int box = 0;
    QString message;
};
std::optional<LevelRefusal> LevelDescriptionsRefusal(const QStringList& texts);

// Names as the sorted lists show them: alphabetically with case ignored, and
// names that differ only in case in a fixed order.
QStringList Alphabetical(QStringList names);

// A caption without its "&" marks, as a control's accessible name:
// "&Name of the new equipment" gives "Name of the new equipment", "&&" one "&".
QString WithoutMnemonic(const QString& caption);

} // namespace ListRules

// The tips editor's position and the enabled states of its buttons. Position n
// is 1-based; an empty table stands at 0.
class TipSteps
{
public:
    struct Buttons
    {
        bool first = false;
        bool previous = false;
        bool next = true;
        bool last = true;
        bool newTip = true;
        bool remove = true;
    };

    // After loading `count` tips: on the first, First and Previous disabled.
    void load(int count);
    // The moves. First and Last answer "There are no more tips." with fewer
    // than 2 tips.
    std::optional<QString> first();
    std::optional<QString> last();
    void next();
    void previous();
    // New: every move, New and Delete disabled until the tip is saved.
    void startNew();
    // The tip was saved at `position` among `count` tips.
    void saved(int position, int count);
    // The shown tip was deleted: the one before it is shown (the new first one
    // after deleting the first, none after deleting the only one).
    void deleted();

    int position() const { return m_n; }
    int count() const { return m_count; }
    bool isNew() const { return m_new; }
    const Buttons& buttons() const { return m_buttons; }
    // "Tip 1 of 25".
    QString caption() const;

    static QString NoMoreTips();

private:
    int m_n = 0;
    int m_count = 0;
    bool m_new = false;
    Buttons m_buttons;
};
