/*
 * Holds the message texts and small checks used by the list-editing windows (equipment, courses,
 * locations, muscles and levels), plus TipSteps, which tracks the current tip and which navigation
 * buttons are enabled. Each check returns std::nullopt when the action is allowed, otherwise the
 * text that refuses it.
 */
#include "ui/lists/ListRules.h"

#include <QStringList>

#include <algorithm>

namespace ListRules {

QString UpdateQuestion()
{
    return QStringLiteral("Do you want to update the information?");
}

QString NotUpdatedMessage()
{
    return QStringLiteral("Information not updated");
}

QString EmptyEquipmentMessage()
{
    return QStringLiteral("You must enter the name of the new equipment");
}

QString DeleteEquipmentQuestion()
{
    return QStringLiteral("Do you want to delete the equipment?");
}

// The missing selection is reported first. A count of 1 or less is refused so the list never
// becomes empty.
std::optional<QString> DeleteRefusal(bool selected, int count)
{
    if (!selected)
        return QStringLiteral("First select an item from the list and then press Delete.");
    if (count <= 1)
        return QStringLiteral("There must be at least one item in the list.");
    return std::nullopt;
}

// Names shorter than 50 characters are accepted and names of 50 or more are refused. Any list
// other than Courses is worded as a location.
std::optional<QString> NewNameRefusal(NameList list, const QString& name)
{
    if (name.size() < 50)
        return std::nullopt;
    const QString noun =
        list == NameList::Courses ? QStringLiteral("course") : QStringLiteral("location");
    return QStringLiteral("The name of the new %1 is too long.\n\n").arg(noun) +
           EnterNameMessage(list);
}

QString EnterNameMessage(NameList list)
{
    return list == NameList::Courses ? QStringLiteral("Enter a new course name.")
                                     : QStringLiteral("Enter a new location name.");
}

QString LoadErrorMessage(NameList list)
{
    return list == NameList::Courses ? QStringLiteral("An error occurred loading the courses.")
                                     : QStringLiteral("An error occurred loading the locations.");
}

// Options 0 to 5 map to the groups in this order; any other option gives an empty string.
QString MuscleGroupValue(int option)
{
    static const QStringList groups = {QStringLiteral("shoulders"), QStringLiteral("chest"),
                                       QStringLiteral("back"),      QStringLiteral("arms"),
                                       QStringLiteral("legs"),      QStringLiteral("abdominals")};
    return option >= 0 && option < groups.size() ? groups.at(option) : QString();
}

QString EmptyMuscleMessage()
{
    return QStringLiteral("You must enter the name of the muscle to be added");
}

QString AddMuscleQuestion(const QString& muscle, const QString& group)
{
    return QStringLiteral("This action can not be undone. Are you sure you want to add ") + muscle +
           QStringLiteral(" to the ") + group + QStringLiteral(" group?");
}

std::optional<QString> DeleteMuscleRefusal(bool selected, int count)
{
    if (!selected)
        return QStringLiteral("You need to select a muscle from the list and then press Delete.");
    if (count <= 1)
        return QStringLiteral(
            "There must be at least one muscle in the group.\n\nThe muscle was not deleted.");
    return std::nullopt;
}

QString DeleteMuscleQuestion(const QString& muscle)
{
    return QStringLiteral("Are you sure you want to delete ") + muscle +
           QStringLiteral("?\n\nThis will permanently delete the muscle.");
}

QString MuscleErrorMessage()
{
    return QStringLiteral("Error updating the muscle database.");
}

// Only the exact text "1" gives index 0, and "2" to "4" give 1 to 3. Anything else, e.g. "", "0",
// "5", "01" or words, gives 4. " 3 " is trimmed and gives 2.
int LevelBoxIndex(const QVariant& level)
{
    const QString text = level.toString().trimmed();
    if (text == QLatin1String("1"))
        return 0;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 2 && number <= 4 ? number - 1 : 4;
}

// Reports only the first problem, with texts checked in order after trimming. A duplicate is found
// by comparing each text, case-insensitively, with the earlier ones. E.g. {"Easy", "easy "} gives
// index 1 and "Level 1 and level 2".
std::optional<LevelRefusal> LevelDescriptionsRefusal(const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        const QString text = texts.at(i).trimmed();
        if (text.isEmpty())
            return LevelRefusal{i, QStringLiteral("Level %1 has no description.\n\nType a "
                                                  "description for it and press Apply again.")
                                       .arg(i + 1)};
        for (int j = 0; j < i; ++j)
            if (text.compare(texts.at(j).trimmed(), Qt::CaseInsensitive) == 0)
                return LevelRefusal{
                    i, QStringLiteral("Level %1 and level %2 have the same description.\n\nGive "
                                      "each level a description of its own and press Apply "
                                      "again.")
                           .arg(j + 1)
                           .arg(i + 1)};
    }
    return std::nullopt;
}

QStringList Alphabetical(QStringList names)
{
    // Case-insensitive order, with ties broken by case-sensitive comparison, e.g. "Apple" comes
    // before "apple" because 'A' < 'a'.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

// E.g. "Fi&le:" becomes "File:" and "A && B" becomes "A & B". A trailing single "&" is dropped.
QString WithoutMnemonic(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" stands for one "&"; a single one only marks the next letter.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                plain += caption.at(++i);
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

} // namespace ListRules

void TipSteps::load(int count)
{
    m_count = count;
    // The position is 1 when there are tips and 0 when there are none. Remove is enabled only when
    // a tip exists.
    m_n = count > 0 ? 1 : 0;
    m_new = false;
    m_buttons = Buttons{};
    m_buttons.remove = count > 0;
}

std::optional<QString> TipSteps::first()
{
    if (m_count > 0)
        m_n = 1;
    m_new = false;
    m_buttons.first = m_buttons.previous = false;
    // With fewer than two tips, Next and Last are left as they were and the caller gets the
    // no-more-tips message.
    if (m_count < 2)
        return NoMoreTips();
    m_buttons.next = m_buttons.last = true;
    return std::nullopt;
}

std::optional<QString> TipSteps::last()
{
    // Position 0 when the list is empty.
    m_n = m_count;
    m_new = false;
    m_buttons.last = m_buttons.next = false;
    if (m_count < 2)
        return NoMoreTips();
    m_buttons.previous = m_buttons.first = true;
    return std::nullopt;
}

void TipSteps::next()
{
    // E.g. count 3 at position 2 moves to 3, which enables First and Previous and disables Next
    // and Last.
    if (m_n < m_count) {
        ++m_n;
        m_buttons.first = m_buttons.previous = true;
    } else {
        m_buttons.next = m_buttons.last = false;
    }
    m_new = false;
    if (m_n == m_count)
        m_buttons.next = m_buttons.last = false;
}

void TipSteps::previous()
{
    if (m_n > 1) {
        --m_n;
        m_buttons.next = m_buttons.last = true;
    }
    // At position 1 nothing moves, and First and Previous stay disabled.
    m_buttons.first = m_buttons.previous = m_n != 1;
}

void TipSteps::startNew()
{
    // Every navigation button, New and Remove are disabled while a new tip is being written; saved
    // is what enables them again.
    m_new = true;
    m_buttons.newTip = m_buttons.remove = false;
    m_buttons.first = m_buttons.previous = m_buttons.next = m_buttons.last = false;
}

void TipSteps::saved(int position, int count)
{
    // Position and count come from the caller, and every button is enabled.
    m_count = count;
    m_n = position;
    m_new = false;
    m_buttons.newTip = m_buttons.remove = true;
    m_buttons.first = m_buttons.previous = m_buttons.next = m_buttons.last = true;
}

void TipSteps::deleted()
{
    // E.g. deleting at position 3 of 3 leaves position 2 of 2. Deleting the last tip leaves 0 of
    // 0, and the count never goes below 0.
    m_count = qMax(0, m_count - 1);
    m_n = m_count == 0 ? 0 : qMax(1, m_n - 1);
    m_new = false;
    m_buttons.remove = m_count > 0;
}

QString TipSteps::caption() const
{
    // E.g. "Tip 2 of 5", or "Tip 0 of 0" when there are no tips.
    return QStringLiteral("Tip %1 of %2").arg(m_n).arg(m_count);
}

QString TipSteps::NoMoreTips()
{
    return QStringLiteral("There are no more tips.");
}
