#pragma once

// The lifter's toolbox of the log panel, without widgets: the last sessions of
// an exercise, the next weight by double progression, the plates that load a
// barbell, and the rest between sets. The panel reads the log through
// LastSessionRows and TrainingFacts and shows what these give.

#include "app/Units.h"
#include "data/LogQueries.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace Toolbox {

// --- Last sessions ------------------------------------------------------------------

// One session: the rows of one exercise logged on one date, in table order.
struct Session
{
    QDate date;
    QList<LogSessionRow> rows;
};

// Groups rows (newest date first, as LastSessionRows gives them) into sessions,
// newest first.
QList<Session> GroupSessions(const QList<LogSessionRow>& rows);

// The rows of a strength session as they were logged, the unit once at the end:
// "3 × 8 × 80, 1 × 6 × 85 kg".
QString SetsText(const Session& session, const Units& units);
// A cardio session: time, distance and course, "30 min, 5 km, River loop".
QString CardioText(const Session& session, const Units& units);
// The best estimated maximum of a session's sets (1 to 10 repetitions).
std::optional<double> SessionEstimate(const Session& session);
// The change from `before` to `session`: "+2.5 kg", "−5 kg", "+1 rep",
// "−2 reps", "=" (strength: the heaviest weight first, then the repetitions of
// its first set at that weight); cardio "+2 min", "−1.5 min", "=" on the time.
// Empty without a session before.
QString ChangeText(const Session& session, const std::optional<Session>& before, bool cardio,
                   const Units& units);
// One line of the panel's list: the date, the session, its estimated maximum
// (strength) and the change.
QString SessionLine(const Session& session, const std::optional<Session>& before, bool cardio,
                    const Units& units);
// The lines of the newest `count` sessions of `sessions` (newest first); each
// compares with the one after it in the list, when there is one.
QStringList SessionLines(const QList<Session>& sessions, bool cardio, const Units& units,
                         int count = 3);

// --- Plates -------------------------------------------------------------------------

struct PlateSetup
{
    double bar = 20;
    QList<double> plates; // the sizes available, any order; as many of each as needed
};

// The defaults: a 20 kg bar and 25, 20, 15, 10, 5, 2.5, 1.25 kg plates, or a
// 45 lb bar and 45, 35, 25, 10, 5, 2.5 lb plates.
PlateSetup DefaultPlateSetup(bool pounds);
double DefaultStep(bool pounds);

struct PlateLoad
{
    enum Kind
    {
        Loadable,
        BelowBar,
        NotLoadable,
    };
    Kind kind = NotLoadable;
    QList<double> perSide;       // heaviest first, when loadable
    std::optional<double> below; // the nearest loadable weights, when not loadable
    std::optional<double> above;
};

// The fewest plates per side that load `weight` on the bar (an even load,
// to a hundredth of the unit).
PlateLoad LoadPlates(double weight, const PlateSetup& setup);
// The panel's line: "20 kg bar + per side: 25, 10, 2.5", "20 kg bar alone",
// "15 kg is less than the 20 kg bar", "83 kg cannot be loaded: nearest 82.5 kg
// or 85 kg".
QString PlateText(double weight, const PlateSetup& setup, const Units& units);
// The loadable weight nearest to `weight` (the heavier one on a tie); the
// weight itself when it loads or nothing loads.
double NearestLoadable(double weight, const PlateSetup& setup);

// --- Next weight --------------------------------------------------------------------

// The repetitions aimed at per set.
struct TargetReps
{
    int low = 8;
    int high = 12;
};
// The level's starting repetitions (their lowest to their highest), or 8–12
// when there are none.
TargetReps TargetFor(const QList<double>& levelReps);

struct Suggestion
{
    int sets = 0;
    int reps = 0;
    double weight = 0;
    QString reason; // "last time every set reached 8"
};

// Double progression from the last session (sessions newest first): when every
// row reached the top of the target, the last weight plus `step` (on a barbell
// `plates`, when given, rounded to a weight that loads) at the bottom of the
// target; otherwise the same weight and one more repetition. The last weight is
// the session's heaviest; the sets are all the sets logged at it. Nothing
// without a session, or for a session without sets and repetitions.
std::optional<Suggestion> Suggest(const QList<Session>& sessions, const TargetReps& target,
                                  double step, const std::optional<PlateSetup>& plates);
// "Suggested today: 3 × 8 × 82.5 kg — last time every set reached 8"
QString SuggestionText(const Suggestion& suggestion, const Units& units);

// --- Rest timer ---------------------------------------------------------------------

// The seconds of rest after a set of `exercise`: its remembered value, else
// `defaultRest` for strength and 0 (no timer) for cardio.
int RestFor(const QHash<QString, int>& remembered, const QString& exercise, bool cardio,
            int defaultRest);
// The remembered values as one setting text and back ("Bench%20press=120;...").
QString RestTimesText(const QHash<QString, int>& remembered);
QHash<QString, int> RestTimesFrom(const QString& text);

// --- Preferences --------------------------------------------------------------------

// What the toolbox settings say, with the unit's defaults where they are empty
// or unreadable.
struct TrainingSettings
{
    bool lastSessions = true;
    bool suggestion = true;
    bool plates = true;
    bool restTimer = true;
    double step = 2.5;
    PlateSetup plateSetup;
    int defaultRest = 90;
};
TrainingSettings ReadTrainingSettings(bool pounds, const QString& showLastSessions,
                                      const QString& showSuggestion, const QString& showPlates,
                                      const QString& restTimer, const QString& step,
                                      const QString& barWeight, const QString& plates,
                                      const QString& defaultRest);
// The current settings, in the weight unit chosen.
TrainingSettings CurrentTrainingSettings();
// "25, 20, 15, 10, 5, 2.5, 1.25"
QString PlatesText(const QList<double>& plates);
// The plates of a typed list (commas or blanks between); nothing when any
// entry is not a number above 0 or there is none.
std::optional<QList<double>> ParsePlates(const QString& text);

// True for an exercise loaded on a barbell (its equipment type names one).
bool IsBarbell(const QString& equipmentType);

} // namespace Toolbox
