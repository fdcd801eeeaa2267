#pragma once

#include <QString>
#include <QStringList>

// One day of a routine as the routine wizards hold it: the day's list of
// programs, or the single marker "off" (no workout that day) or "repeat" (the
// end of the workout cycle). No widgets: the wizards show it in a list box and
// pass the user's actions to it.
//
// The entries keep the order they were added in, or, for the edit routine
// wizard, alphabetical order (letter case aside). A selected entry may be
// marked; adding entries keeps the same entry selected.
class DayList
{
public:
    enum class Order
    {
        Added,
        Alphabetical
    };

    static const QString& off();
    static const QString& repeat();
    // `names` in alphabetical order, letter case aside (equal names keep
    // their order): the order of a sorted list of programs or routines.
    static QStringList alphabetical(QStringList names);

    explicit DayList(Order order = Order::Added);

    Order order() const { return m_order; }
    const QStringList& entries() const { return m_entries; }
    // The row of the selected entry, or -1.
    int selected() const { return m_selected; }
    void select(int row);

    // The day emptied and given `marker` ("off" or "repeat"), selected.
    void setMarker(const QString& marker);
    // The day as a saved routine has it: `programs` in their order (sorted for
    // an alphabetical day), "off" when there is none; the first entry selected.
    void load(const QStringList& programs);

    // "-->": adds `program`, replacing a lone "off" or "repeat" without asking.
    // The same program may be added twice this way. A program named "off" or
    // "repeat" makes the day that marker. Answers false (and changes nothing)
    // for the empty text.
    bool add(const QString& program);

    // Dropping a program on the day. When askRemoveRepeat() is true the user is
    // asked first (removeRepeatQuestion()) and the answer is passed to drop().
    bool askRemoveRepeat() const;
    // Returns the message to show, or an empty text: programNotAdded() when the
    // user kept "repeat", duplicateProgram() when the day has the program.
    QString drop(const QString& program, bool removeRepeat);

    // "<--": removes the selected entry; the last one leaves "off", with no
    // entry selected. Returns the refusal to show, or an empty text.
    QString removeSelected();

    // Messages and the question of the rules above.
    static QString removeRepeatQuestion();
    static QString removeRepeatTitle();
    static QString programNotAdded();
    static QString duplicateProgram();
    static QString selectBeforeRemoving();
    static QString cannotRemoveOff();

private:
    bool isMarker(const QString& entry) const;
    bool holdsOnlyMarker() const;
    void append(const QString& entry);
    void removeAt(int row);

    Order m_order;
    QStringList m_entries;
    int m_selected = -1;
};
