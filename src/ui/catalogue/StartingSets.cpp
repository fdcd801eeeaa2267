/*
 * Converts between stored starting-set rows and a 5-by-6 grid of two-digit box texts, and supplies
 * the window's messages. PlaceSets uses levelOf and BoxText to reject bad rows and fills each
 * level from the left, SetsToSave walks the grid back set by set, and LevelCaptions maps level
 * rows to label text. The functions keep no state.
 */
#include "ui/catalogue/StartingSets.h"

#include <cmath>

namespace StartingSets {

namespace {

// The level 1 to 5 of a stored value; 0 for anything else.
int levelOf(const QVariant& value)
{
    bool ok = false;
    const double level = value.toDouble(&ok);
    // Only whole numbers from 1 to 5 pass: 3.0 gives 3, while 2.5, 0, 6, null or non-numeric
    // values give 0.
    if (!ok || value.isNull() || level != std::floor(level) || level < 1 || level > LevelCount)
        return 0;
    return static_cast<int>(level);
}

} // namespace

QString NoSet()
{
    return QStringLiteral("00");
}

Boxes EmptyBoxes()
{
    Boxes boxes;
    for (auto& level : boxes)
        level.fill(NoSet());
    return boxes;
}

bool HoldsSet(const QString& box)
{
    bool ok = false;
    // The text is trimmed, so " 7" holds a set; "00", "0" and an empty box do not.
    const int count = box.trimmed().toInt(&ok);
    return ok && count != 0;
}

std::optional<QString> BoxText(const QVariant& reps)
{
    bool ok = false;
    const double count = reps.toDouble(&ok);
    if (reps.isNull() || !ok || count != std::floor(count) || count < 0 || count > 99)
        return std::nullopt;
    // Zero-padded to two digits: 8 gives "08" and 12 gives "12". A count of 0 gives "00", the same
    // as NoSet, so its box stays free for the next row.
    return QStringLiteral("%1").arg(static_cast<int>(count), 2, 10, QLatin1Char('0'));
}

QString Padded(const QString& box)
{
    // "5" becomes "05"; empty and two-digit texts are unchanged.
    return box.size() == 1 ? QLatin1Char('0') + box : box;
}

Placed PlaceSets(const QList<StartingSetRow>& rows)
{
    Placed placed;
    for (const StartingSetRow& row : rows) {
        const int level = levelOf(row.level);
        if (level == 0) {
            // There is no break, so every row is checked and every bad level is counted.
            ++placed.invalidLevels;
            continue;
        }
        const std::optional<QString> text = BoxText(row.reps);
        if (!text)
            continue;
        // When no box is "00" the level is full, and the row is dropped without being counted.
        for (QString& box : placed.boxes[static_cast<size_t>(level - 1)]) {
            if (box == NoSet()) {
                box = *text;
                break;
            }
        }
    }
    return placed;
}

QList<StartingSetRow> SetsToSave(const Boxes& boxes)
{
    QList<StartingSetRow> rows;
    // Set-major order: if level 2 set 1 holds "10" and level 1 set 2 holds "05", the rows come out
    // as (2, 10) and then (1, 5).
    for (size_t set = 0; set < SetsPerLevel; ++set)
        for (size_t level = 0; level < LevelCount; ++level)
            if (const QString& box = boxes[level][set]; HoldsSet(box))
                rows.append({static_cast<int>(level) + 1, box.trimmed().toInt()});
    return rows;
}

Captions LevelCaptions(const QList<LevelRow>& rows)
{
    Captions captions;
    for (const LevelRow& row : rows) {
        const int level = levelOf(row.level);
        if (level == 0) {
            captions.invalid = true;
            // Rows after the first bad level are ignored; captions set before it stay.
            break;
        }
        captions.captions[level - 1] = row.description;
    }
    return captions;
}

QString InvalidLevelsTableMessage()
{
    return QStringLiteral("Invalid level stored in Levels database table");
}

QString InvalidStartingSetsMessage()
{
    return QStringLiteral("Invalid level stored in Starting Sets and Repetitions table");
}

QString SaveQuestion(const QString& exercise)
{
    return QStringLiteral("Do you want to save these values for ") + exercise + QStringLiteral("?");
}

QString SaveQuestionTitle()
{
    return QStringLiteral("Edit routine?");
}

QString NotSavedMessage()
{
    return QStringLiteral("Changes were not saved.");
}

QString ChooseExerciseMessage()
{
    return QStringLiteral("You need to choose an exercise first.\n\n"
                          "The sets and repetitions are kept for the exercise chosen in the "
                          "Exercise list.");
}

} // namespace StartingSets
