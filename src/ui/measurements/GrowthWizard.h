#pragma once

#include "app/Units.h"
#include "data/GrowthQueries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The rules of the measurements wizard, without widgets: its pages, the
// completeness of a value box, the spin buttons, the pre-filled texts and the
// values a finished wizard saves.
namespace GrowthWizard {

enum Page
{
    Introduction = 1,
    Height,
    Weight,
    Chest,
    Waist,
    Hips,
    Thigh,
    Calf,
    UpperArm,
    ForeArm,
    Notes,
    Closing,
    PageCount = Closing
};
constexpr int ValueCount = 9;

// The page of value i (0 .. 8, the order of GrowthFields()), and back.
constexpr int PageOfValue(int i)
{
    return Height + i;
}
constexpr int ValueOfPage(int n)
{
    return n >= Height && n <= ForeArm ? n - Height : -1;
}
// "Height", "Weight", "Chest", ... "Upper arm", "Forearm".
QString ValueName(int i);
// The unit of value i: the weight unit for the body weight, else the length unit.
QString MeasurementUnit(int i, const Units& units);

// The text of page n. `latest` is the date of the trainee's latest recording;
// without one the two lines about it are left out.
QStringList PageText(int n, const QString& trainee, const std::optional<QDate>& latest);

// A value page is incomplete while its box is empty, not numeric, or exactly
// "0" ("0.0" and "00" are complete).
bool IsValueIncomplete(const QString& text);

// The spin buttons: a quarter up or down from the box's number (0 when the box
// holds none), written with a leading blank when not negative.
QString SpinValue(const QString& text, bool up);

// A stored value as its box shows it: "70.25"; "0" for a value not recorded.
QString ValueText(const std::optional<double>& value);

// The recording the boxes describe, or the first box (0 .. 8) whose text is
// not a number.
struct Values
{
    std::optional<GrowthRow> row;
    int badValue = -1;
};
Values ReadValues(const QStringList& texts, const QString& note, const QDate& today);

// Messages.
QString NoMeasurementsMessage(const QString& trainee);
QString SameDayQuestion();
QString SameDayTitle();
QString NotANumberMessage(int i);
QString SaveErrorMessage(const QString& engineText);
QString LoadErrorMessage(const QString& engineText);

} // namespace GrowthWizard
