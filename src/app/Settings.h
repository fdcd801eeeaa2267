#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QWidget;

// The user's preferences: text values in the per-user settings store under the
// application "LW", group "MAIN" (on Linux ~/.config/LW.ini). All of them are
// read once at start-up into the current settings; a window that changes one
// updates the in-memory copy and writes the value back at once (ChangeSetting).
//
// The store keeps "(none)" for an empty value: saving "" writes "(none)", and
// reading "(none)" gives "" unless the key's default is itself "(none)"
// (DefaultWizardRoutine, DefaultLocation, DefaultCourse, LastTrainee), whose readers compare
// with "(none)".

// One member per key, named as the key.
struct CurrentSettings
{
    QString USWeights;            // "Y": pounds; "N": international units
    QString USMeasures;           // "Y": feet and inches; "N": international units
    QString ToolBar;              // "Y": show the toolbar of the current view
    QString StatusBar;            // "Y": show the status bar
    QString LocationBar;          // "Y": show the browser's address box
    QString ShowTips;             // "Y": open the tip window once at start
    qint16 NextTip = 0;           // 0-based position of the next tip
    qint16 ExerciseView = 0;      // view at start: 0 log, 1 diary, 2 browser
    QString UseWordForSpellCheck; // "Y": offer the diary's spelling check
    QString DefaultWizardRoutine; // routine of a new trainee when no rule matches
    QString SportSite[10];        // SportSite1 .. SportSite10 at index 0 .. 9
    QString GetStarted;           // "Y": show the getting-started window at start
    QString DefaultLocation;      // location preselected in the log panel
    QString DefaultCourse;        // course preselected in the log panel
    QString LastTrainee;          // trainee chosen when the program last closed
    QString DocumentFolder;       // folder of the last PDF or CSV file chosen
    // The log panel's toolbox.
    QString ShowLastSessions; // "Y": show the last sessions of the exercise
    QString ShowSuggestion;   // "Y": suggest today's weight
    QString ShowPlates;       // "Y": show the plates that load a barbell
    QString RestTimer;        // "Y": count the rest down after a Save
    QString ProgressionStep;  // added after a session that reached its target; empty: the unit's
    QString BarWeight;        // empty: the unit's bar (20 kg, 45 lb)
    QString Plates;           // plate sizes, "25, 20, 15"; empty: the unit's set
    QString DefaultRest;      // seconds of rest after a strength set
    QString RestTimes;        // seconds of rest per exercise, where the user changed them

    bool operator==(const CurrentSettings&) const = default;
};

// A key of the store and its default, in the order ReadAllSettings reads them.
struct SettingKey
{
    QString key;
    QString defaultValue;
};

// Every key with its default, in order.
const QList<SettingKey>& SettingKeys();
// The default of `key`; an empty text for a key that is not in the table.
QString SettingDefault(const QString& key);
// The key of sport site n (1 to 10): "SportSite1" ...
QString SportSiteKey(int n);

// Writes `value` under `key` at once; the empty text is stored as "(none)".
// False when the store could not be written: nothing changed then. Asks nothing.
bool SaveSettingValue(const QString& key, const QString& value);
// Reads `key`, giving `defaultValue` when it is missing. A store or a value that
// cannot be read shows "Error in reading '<key>' from INI file / registry" and
// gives the default; it never stops the program.
QString ReadSettingValue(const QString& key, const QString& defaultValue);
// Fills the current settings from the store, every key in the table's order. A
// store that cannot be read as a whole is reported once and gives every
// default; a single value that cannot be read is reported by its key.
void ReadAllSettings();

// The process-wide current settings.
CurrentSettings& Settings();
// The settings as they are with nothing stored: every default of the table.
CurrentSettings DefaultSettings();
// Saves `value` under `key` and sets the current settings to what the store
// will give back for it at the next start. When the store cannot be written the
// error is shown over `parent` (the window that saved), the current settings
// keep their value and the result is false.
bool ChangeSetting(QWidget* parent, const QString& key, const QString& value);

// Where the store lives. Tests point it at a file of their own.
namespace SettingsStore {
// Uses the INI file at `path` from now on; an empty path restores the user's store.
void useFile(const QString& path);
// The file the store reads and writes.
QString fileName();
} // namespace SettingsStore
