/*
 * Holds one day's entries and its selected row, and applies the add, drop and remove rules to
 * them. append and removeAt are the only row-level edits used by add, drop and removeSelected, and
 * both shift m_selected so it keeps pointing at the same entry. A marker is never mixed with
 * programs: it replaces the whole list, and a lone marker is removed before a program is appended.
 * In alphabetical order every insert goes through the binary search in append, which keeps the
 * list sorted.
 */
#include "ui/catalogue/DayList.h"

#include <algorithm>

const QString& DayList::off()
{
    static const QString text = QStringLiteral("off");
    return text;
}

const QString& DayList::repeat()
{
    static const QString text = QStringLiteral("repeat");
    return text;
}

namespace {
// Case-insensitive, so "Legs" and "legs" compare equal; stable_sort keeps such names in their
// given order.
bool sortsBefore(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
} // namespace

QStringList DayList::alphabetical(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), sortsBefore);
    return names;
}

DayList::DayList(Order order) : m_order(order) {}

void DayList::select(int row)
{
    // Any row out of range, -1 included, clears the selection.
    m_selected = row >= 0 && row < m_entries.size() ? row : -1;
}

void DayList::setMarker(const QString& marker)
{
    m_entries = {marker};
    m_selected = 0;
}

void DayList::load(const QStringList& programs)
{
    m_entries.clear();
    // With the selection at -1 during the appends, append never shifts it; row 0 is chosen
    // afterwards.
    m_selected = -1;
    for (const QString& program : programs)
        append(program);
    // load appends through append without checking markers or duplicates, so saved entries are
    // kept as given.
    if (m_entries.isEmpty())
        m_entries << off();
    m_selected = 0;
}

bool DayList::add(const QString& program)
{
    if (program.isEmpty())
        return false;
    if (isMarker(program)) {
        setMarker(program);
        return true;
    }
    // Replacing a lone marker clears the selection: removeAt drops selected row 0 to -1, and the
    // append leaves it at -1.
    if (holdsOnlyMarker())
        removeAt(0);
    append(program);
    return true;
}

bool DayList::askRemoveRepeat() const
{
    return m_entries.contains(repeat());
}

QString DayList::drop(const QString& program, bool removeRepeat)
{
    // The repeat check comes first, so a declined answer returns programNotAdded even for an empty
    // program.
    if (askRemoveRepeat() && !removeRepeat)
        return programNotAdded();
    if (program.isEmpty())
        return {};
    // A marker replaces whatever the day holds.
    if (isMarker(program)) {
        setMarker(program);
        return {};
    }
    // The duplicate test is case-sensitive, while alphabetical order ignores case, so "legs" can
    // still join "Legs".
    if (m_entries.contains(program))
        return duplicateProgram();
    if (holdsOnlyMarker())
        removeAt(0);
    append(program);
    return {};
}

QString DayList::removeSelected()
{
    if (m_selected < 0)
        return selectBeforeRemoving();
    // "repeat" can be removed; as the only entry it is then replaced by "off", as any last entry
    // is.
    if (m_entries.at(m_selected) == off())
        return cannotRemoveOff();
    if (m_entries.size() == 1) {
        m_entries = {off()};
        m_selected = -1;
        return {};
    }
    removeAt(m_selected);
    return {};
}

QString DayList::removeRepeatQuestion()
{
    return QStringLiteral("Do you want to want to remove 'repeat'?");
}

QString DayList::removeRepeatTitle()
{
    return QStringLiteral("Change repeat day");
}

QString DayList::programNotAdded()
{
    return QStringLiteral("Program not added");
}

QString DayList::duplicateProgram()
{
    return QStringLiteral(" You can not have the same program two times on one day");
}

QString DayList::selectBeforeRemoving()
{
    return QStringLiteral("You need to select a program from the list before removing it.");
}

QString DayList::cannotRemoveOff()
{
    return QStringLiteral("You can't remove 'off'");
}

bool DayList::isMarker(const QString& entry) const
{
    return entry == off() || entry == repeat();
}

bool DayList::holdsOnlyMarker() const
{
    return m_entries.size() == 1 && isMarker(m_entries.constFirst());
}

void DayList::append(const QString& entry)
{
    qsizetype row = m_entries.size();
    if (m_order == Order::Alphabetical) {
        // After the entries that sort before it or equal to it.
        const auto at = std::upper_bound(m_entries.cbegin(), m_entries.cend(), entry, sortsBefore);
        row = at - m_entries.cbegin();
    }
    m_entries.insert(row, entry);
    // Example: selected row 1 with an insert at row 0 moves the selection to row 2, the same
    // entry.
    if (m_selected >= row)
        ++m_selected;
}

void DayList::removeAt(int row)
{
    m_entries.removeAt(row);
    // Removing the selected row clears the selection; a later selected row moves up one.
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
}
