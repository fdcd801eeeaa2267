#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <optional>

// The rules of the preferences, tip and about windows, apart from the windows.

// A setting key and the value to store.
using SettingValue = QPair<QString, QString>;

// "Y" or "N".
QString YesNo(bool yes);

// What the Settings tab of the preferences shows.
struct SettingsTabChoices
{
    bool toolBar = true;
    bool locationBar = true;
    bool statusBar = true;
    bool tips = true;
    bool getStarted = true;
    int startupView = 0; // 0 log, 1 diary, 2 browser
    QString defaultRoutine;
    bool locationFeature = false; // the location and course boxes take part
    QString defaultLocation;
    QString defaultCourse;
};

// The refusal of the Settings tab's Apply: a default wizard routine of
// "(none)" (or none at all) is refused and nothing of the tab is saved.
std::optional<QString> DefaultRoutineRefusal(const QString& routine);
// The settings the Settings tab's Apply saves, in the order it saves them.
// Without the location feature DefaultLocation and DefaultCourse are left alone.
QList<SettingValue> SettingsTabValues(const SettingsTabChoices& choices);
// The settings of the International tab.
QList<SettingValue> InternationalValues(bool usWeights, bool usMeasures);

// What the Training tab of the preferences shows.
struct TrainingTabChoices
{
    bool lastSessions = true;
    bool suggestion = true;
    bool plates = true;
    bool restTimer = true;
    QString step, barWeight, plateList, defaultRest; // as typed
};
// The box a refusal of the Training tab's Apply concerns.
enum class TrainingBox
{
    Step,
    BarWeight,
    Plates,
    DefaultRest,
};
struct TrainingTabResult
{
    std::optional<QString> refusal; // nothing of the tab is saved then
    TrainingBox box = TrainingBox::Step;
    QList<SettingValue> values; // in the order they are saved
};
// Checks the tab in the weight unit chosen (`pounds`) and gives the settings
// to save. A step, bar or plate list equal to the unit's default is saved
// empty, so that it follows a later change of the unit.
TrainingTabResult TrainingTabValues(const TrainingTabChoices& choices, bool pounds);

// The tip window: which tip to show for the counter `nextTip` among `count`
// tips, and the counter after showing it. A counter at or past the number of
// tips (or below 0) starts again at the first tip. Nothing without tips.
struct TipChoice
{
    int position = 0; // 0-based, table order
    qint16 nextTip = 0;
};
std::optional<TipChoice> ChooseTip(qint16 nextTip, int count);
// The counter that OK stores: itself while below the number of tips, else 0.
QString SavedNextTip(qint16 nextTip, int count);

// The about window's disk space, in bytes, of the file system holding `path`.
struct DiskSpace
{
    qint64 free = 0;
    qint64 total = 0;
    qint64 used = 0;
    bool valid = false;
};
DiskSpace DiskSpaceOf(const QString& path);
// A byte count with thousands separators ("5,000,000,000" in English).
QString FormatByteCount(qint64 bytes);
// The platform line: "Debian GNU/Linux 12 (bookworm) (version 6.1.0-18-amd64)".
QString PlatformText();
// The path of a system-information program found on PATH; empty when none is.
QString FindSystemInfoProgram();
