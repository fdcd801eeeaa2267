#pragma once

#include "data/ListQueries.h"
#include "data/StartingSetsQueries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// The rules of the starting sets window, without widgets: five levels of up
// to six sets each, every set a repetition count in a two-digit box, "00"
// for no set.
namespace StartingSets {

constexpr int LevelCount = 5;
constexpr int SetsPerLevel = 6;

// The thirty boxes: boxes[level - 1][set], sets from 0 at the left.
using Boxes = std::array<std::array<QString, SetsPerLevel>, LevelCount>;

// The text of a box without a set.
QString NoSet();
// Every box "00".
Boxes EmptyBoxes();
// True when the box holds a set: a count other than 0.
bool HoldsSet(const QString& box);
// The two-digit text of a stored repetition count (8 gives "08"); nothing
// when the count does not fit a box (not a whole number from 0 to 99).
std::optional<QString> BoxText(const QVariant& reps);
// A box's text as the window shows it once left: one digit gets its leading 0.
QString Padded(const QString& box);

// The stored rows of an exercise in the boxes: each row's count goes into the
// first box of its level, from the left, that is still "00"; a row whose
// level is full, or whose count does not fit a box, is not shown. Rows of a
// level other than 1 to 5 are counted as invalid and skipped.
struct Placed
{
    Boxes boxes = EmptyBoxes();
    int invalidLevels = 0;
};
Placed PlaceSets(const QList<StartingSetRow>& rows);

// The rows to store for the boxes, set by set across the levels: the first
// set of levels 1 to 5, then the second set, and so on; boxes without a set
// are skipped.
QList<StartingSetRow> SetsToSave(const Boxes& boxes);

// The captions of the five level labels from the levels rows, in table order,
// up to the first row whose level is not 1 to 5 (then `invalid`).
struct Captions
{
    QStringList captions{QString(), QString(), QString(), QString(), QString()};
    bool invalid = false;
};
Captions LevelCaptions(const QList<LevelRow>& rows);

// Messages.
QString InvalidLevelsTableMessage();
QString InvalidStartingSetsMessage();
QString SaveQuestion(const QString& exercise);
QString SaveQuestionTitle();
QString NotSavedMessage();
// Apply while no exercise is chosen.
QString ChooseExerciseMessage();

} // namespace StartingSets
