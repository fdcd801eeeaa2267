/*
 * Formats a trainee's recent sessions, works out how to load a barbell from a plate set, suggests
 * the next weight and repetitions, keeps rest times and reads the training preferences.
 * GroupSessions turns log rows into sessions. The code treats the first session of a list as the
 * latest: SessionLines compares each session with the one after it, and Suggest reads the first.
 * Plate loading works in whole hundredths of the unit. SolvePlates fills a fewest-plates table,
 * and LoadPlates, PlateText and NearestLoadable read it; Suggest calls NearestLoadable to round a
 * raised weight. Rest times round-trip through a text of percent-encoded names.
 */
#include "ui/main/Toolbox.h"

#include "app/Settings.h"
#include "app/Strength.h"
#include "data/Numeric.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Toolbox {

namespace {

// The multiplication sign that joins sets, repetitions and weight in session lines and
// suggestions.
const QString kTimes = QStringLiteral(" × ");
// U+2212, the minus sign that Signed puts before a negative change.
const QChar kMinus(0x2212);

// Weights are solved in hundredths of the unit.
constexpr int kScale = 100;
// The most a side may carry for the solver (1000 of the unit).
constexpr int kMaxSide = 1000 * kScale;

int ToHundredths(double value)
{
    // Rounded to the nearest hundredth: 2.5 gives 250 and 1.25 gives 125.
    return static_cast<int>(std::lround(value * kScale));
}

double FromHundredths(int value)
{
    return static_cast<double>(value) / kScale;
}

QString Signed(double difference, const QString& unit)
{
    const QString number = ShortNumber(std::abs(difference));
    // A difference of exactly 0 would take the minus sign; ChangeText never passes one smaller
    // than 0.005.
    return (difference > 0 ? QStringLiteral("+") : QString(kMinus)) + number + unit;
}

double TopWeight(const Session& session)
{
    // A row without a weight counts as 0, so a session with no weights has a top of 0.
    double top = 0;
    for (const LogSessionRow& row : session.rows)
        top = std::max(top, row.weight.value_or(0));
    return top;
}

// The first row at the session's heaviest weight.
const LogSessionRow* FirstTopRow(const Session& session)
{
    // An empty session gives nullptr; when no row has a weight, every row matches the top of 0 and
    // the first is returned.
    const double top = TopWeight(session);
    for (const LogSessionRow& row : session.rows)
        if (row.weight.value_or(0) == top)
            return &row;
    return nullptr;
}

double TotalTime(const Session& session)
{
    double total = 0;
    for (const LogSessionRow& row : session.rows)
        total += row.time.value_or(0);
    return total;
}

// The fewest plates for each per-side load up to `limit` hundredths: count[v]
// (-1 where nothing loads) and the plate added last.
struct PlateTable
{
    // count[v] is the fewest plates that make v hundredths per side, -1 where none do; last[v] is
    // the plate that reaches v, followed back to 0 by LoadPlates.
    std::vector<int> count;
    std::vector<int> last;
};

PlateTable SolvePlates(const QList<double>& plates, int limit)
{
    QList<int> sizes;
    for (double plate : plates)
        if (plate > 0 && ToHundredths(plate) > 0)
            sizes << ToHundredths(plate);
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    // limit+1 entries cover every load from 0 to limit; count[0] = 0 is the bare side.
    const auto n = static_cast<std::size_t>(limit) + 1;
    PlateTable table{std::vector<int>(n, -1), std::vector<int>(n, 0)};
    table.count[0] = 0;
    for (std::size_t v = 1; v < n; ++v) {
        // Heaviest plates first: of equally short answers the heavier wins.
        for (int size : sizes) {
            const auto s = static_cast<std::size_t>(size);
            // A plate fits when it is no larger than v and v minus it is loadable; only a strictly
            // shorter count replaces the answer. On the kg set at v = 4000, 25 over count[1500] =
            // 1 gives 2, and 20 over count[2000] = 1 also gives 2, so last stays 2500: the side is
            // 25 and 15.
            if (s > v || table.count[v - s] < 0)
                continue;
            if (table.count[v] < 0 || table.count[v - s] + 1 < table.count[v]) {
                table.count[v] = table.count[v - s] + 1;
                table.last[v] = size;
            }
        }
    }
    return table;
}

} // namespace

// --- Last sessions ------------------------------------------------------------------

QList<Session> GroupSessions(const QList<LogSessionRow>& rows)
{
    QList<Session> sessions;
    for (const LogSessionRow& row : rows) {
        // Only neighbouring rows with equal dates share a session; the same date further on starts
        // a new one.
        if (sessions.isEmpty() || sessions.last().date != row.date)
            sessions << Session{row.date, {}};
        sessions.last().rows << row;
    }
    return sessions;
}

QString SetsText(const Session& session, const Units& units)
{
    QStringList parts;
    bool weighted = false;
    for (const LogSessionRow& row : session.rows) {
        QString part =
            ShortNumber(row.sets.value_or(0)) + kTimes + ShortNumber(row.reps.value_or(0));
        if (row.weight) {
            part += kTimes + ShortNumber(*row.weight);
            weighted = true;
        }
        parts << part;
    }
    QString text = parts.join(QStringLiteral(", "));
    // The weight unit is added once at the end, and only if at least one row had a weight.
    if (weighted)
        text += QLatin1Char(' ') + units.weight();
    return text;
}

QString CardioText(const Session& session, const Units& units)
{
    QStringList parts;
    for (const LogSessionRow& row : session.rows) {
        QStringList fields;
        fields << ShortNumber(row.time.value_or(0)) + QStringLiteral(" min");
        fields << units.distanceText(row.distance.value_or(0));
        // A course of "(none)" is left out just like an empty one.
        if (!row.course.isEmpty() && row.course != QLatin1String("(none)"))
            fields << row.course;
        parts << fields.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

std::optional<double> SessionEstimate(const Session& session)
{
    std::optional<double> best;
    for (const LogSessionRow& row : session.rows) {
        // Only rows with both weight and repetitions count, and the highest estimate wins; with
        // none, the session has no estimate.
        if (!row.weight || !row.reps)
            continue;
        const std::optional<double> estimate = Strength::EstimatedMaximum(*row.weight, *row.reps);
        if (estimate && (!best || *estimate > *best))
            best = estimate;
    }
    return best;
}

QString ChangeText(const Session& session, const std::optional<Session>& before, bool cardio,
                   const Units& units)
{
    if (!before)
        return QString();
    if (cardio) {
        const double difference = TotalTime(session) - TotalTime(*before);
        // Any difference under half a hundredth shows as "=".
        if (std::abs(difference) < 0.005)
            return QStringLiteral("=");
        return Signed(difference, QStringLiteral(" min"));
    }
    const double weight = TopWeight(session) - TopWeight(*before);
    // Top weight decides first. Only an equal top weight falls back to the repetitions of each
    // session's first top row: 10 now against 8 before gives a plus sign, 2 and " reps".
    if (std::abs(weight) >= 0.005)
        return Signed(weight, QLatin1Char(' ') + units.weight());
    const LogSessionRow* now = FirstTopRow(session);
    const LogSessionRow* then = FirstTopRow(*before);
    const double reps = (now ? now->reps.value_or(0) : 0) - (then ? then->reps.value_or(0) : 0);
    if (std::abs(reps) < 0.005)
        return QStringLiteral("=");
    // The singular form is used only for a difference of exactly one.
    return Signed(reps, std::abs(reps) == 1 ? QStringLiteral(" rep") : QStringLiteral(" reps"));
}

QString SessionLine(const Session& session, const std::optional<Session>& before, bool cardio,
                    const Units& units)
{
    QStringList parts;
    parts << QLocale(QLocale::English).toString(session.date, QStringLiteral("ddd, MMM d yyyy"));
    parts << (cardio ? CardioText(session, units) : SetsText(session, units));
    // The estimate is rounded to one decimal before it is formatted, 101.27 becoming 101.3; cardio
    // lines carry no estimate.
    if (!cardio)
        if (const std::optional<double> estimate = SessionEstimate(session))
            parts << QStringLiteral("est. max ") +
                         units.weightText(std::round(*estimate * 10) / 10);
    const QString change = ChangeText(session, before, cardio, units);
    if (!change.isEmpty())
        parts << change;
    return parts.join(QStringLiteral(" · "));
}

QStringList SessionLines(const QList<Session>& sessions, bool cardio, const Units& units, int count)
{
    QStringList lines;
    for (qsizetype i = 0; i < sessions.size() && i < count; ++i) {
        std::optional<Session> before;
        // The last session of the list has nothing after it, so its line has no change part.
        if (i + 1 < sessions.size())
            before = sessions.at(i + 1);
        lines << SessionLine(sessions.at(i), before, cardio, units);
    }
    return lines;
}

// --- Plates -------------------------------------------------------------------------

PlateSetup DefaultPlateSetup(bool pounds)
{
    // The first value is the bar, then the plates, heaviest first.
    if (pounds)
        return {45, {45, 35, 25, 10, 5, 2.5}};
    return {20, {25, 20, 15, 10, 5, 2.5, 1.25}};
}

double DefaultStep(bool pounds)
{
    return pounds ? 5 : 2.5;
}

PlateLoad LoadPlates(double weight, const PlateSetup& setup)
{
    PlateLoad load;
    const int total = ToHundredths(weight);
    const int bar = ToHundredths(setup.bar);
    // Weight below the bar: 15 kg on a 20 kg bar gives BelowBar.
    if (total < bar) {
        load.kind = PlateLoad::BelowBar;
        return load;
    }
    // Half a hundredth cannot go on each side: twice the side is what loads.
    const int twice = total - bar;
    // For 100 kg on the kg set: total 10000, bar 2000, twice 8000, side 4000. An odd twice rounds
    // side down.
    const int side = twice / 2;
    // A side over 1000 of the unit is not solved; the load is returned as default-constructed.
    if (side > kMaxSide)
        return load;
    int largest = 0;
    for (double plate : setup.plates)
        largest = std::max(largest, ToHundredths(plate));
    // Solving up to side plus the largest plate leaves room to find the next loadable weight
    // above.
    const PlateTable table = SolvePlates(setup.plates, side + largest);
    // Loadable only when twice is even and the table reaches side; following last back gives the
    // plates, then sorted heaviest first.
    if (twice % 2 == 0 && table.count[static_cast<std::size_t>(side)] >= 0) {
        load.kind = PlateLoad::Loadable;
        for (int v = side; v > 0; v -= table.last[static_cast<std::size_t>(v)])
            load.perSide << FromHundredths(table.last[static_cast<std::size_t>(v)]);
        std::sort(load.perSide.begin(), load.perSide.end(), std::greater<>());
        return load;
    }
    load.kind = PlateLoad::NotLoadable;
    // At 101 kg the side of 4050 cannot be made in 1.25 steps, so the nearest below is 4000 (100
    // kg) and the nearest above 4125 (102.5 kg).
    for (int v = side; v >= 0; --v)
        if (table.count[static_cast<std::size_t>(v)] >= 0) {
            load.below = FromHundredths(bar + 2 * v);
            break;
        }
    // With an odd twice, side was rounded down and itself falls short, so the search upward starts
    // one above it. For 20.01 on a 20 bar, below is 20 and above 22.5.
    for (int v = side + (twice % 2 == 0 ? 0 : 1); v < static_cast<int>(table.count.size()); ++v)
        if (table.count[static_cast<std::size_t>(v)] >= 0) {
            load.above = FromHundredths(bar + 2 * v);
            break;
        }
    return load;
}

QString PlateText(double weight, const PlateSetup& setup, const Units& units)
{
    const PlateLoad load = LoadPlates(weight, setup);
    switch (load.kind) {
    case PlateLoad::BelowBar:
        return units.weightText(weight) + QStringLiteral(" is less than the ") +
               units.weightText(setup.bar) + QStringLiteral(" bar");
    case PlateLoad::Loadable: {
        // No plates per side means the weight equals the bar.
        if (load.perSide.isEmpty())
            return units.weightText(setup.bar) + QStringLiteral(" bar alone");
        QStringList plates;
        for (double plate : load.perSide)
            plates << ShortNumber(plate);
        return units.weightText(setup.bar) + QStringLiteral(" bar + per side: ") +
               plates.join(QStringLiteral(", "));
    }
    case PlateLoad::NotLoadable:
        break;
    }
    QString text = units.weightText(weight) + QStringLiteral(" cannot be loaded");
    QStringList nearest;
    if (load.below)
        nearest << units.weightText(*load.below);
    if (load.above)
        nearest << units.weightText(*load.above);
    if (!nearest.isEmpty())
        text += QStringLiteral(": nearest ") + nearest.join(QStringLiteral(" or "));
    return text;
}

double NearestLoadable(double weight, const PlateSetup& setup)
{
    const PlateLoad load = LoadPlates(weight, setup);
    if (load.kind != PlateLoad::NotLoadable)
        return weight;
    // The nearer of the two wins and a tie goes to the heavier: 101 gives 100, since 1 is less
    // than 1.5.
    if (load.below && load.above)
        return weight - *load.below < *load.above - weight ? *load.below : *load.above;
    // Only one side was found; with neither, the weight itself is returned.
    return load.above.value_or(load.below.value_or(weight));
}

// --- Next weight --------------------------------------------------------------------

TargetReps TargetFor(const QList<double>& levelReps)
{
    if (levelReps.isEmpty())
        return {};
    // Level repetitions of 8, 10 and 12 give 8 to 12; an empty list gives a default-constructed
    // target.
    const auto [low, high] = std::minmax_element(levelReps.cbegin(), levelReps.cend());
    return {static_cast<int>(std::lround(*low)), static_cast<int>(std::lround(*high))};
}

std::optional<Suggestion> Suggest(const QList<Session>& sessions, const TargetReps& target,
                                  double step, const std::optional<PlateSetup>& plates)
{
    if (sessions.isEmpty())
        return std::nullopt;
    const Session& last = sessions.first();
    const LogSessionRow* top = FirstTopRow(last);
    // Gives no suggestion unless the first top row of the latest session has sets and repetitions
    // above zero.
    if (!top || !top->sets || !top->reps || *top->sets <= 0 || *top->reps <= 0)
        return std::nullopt;
    const double weight = top->weight.value_or(0);
    bool everyRowReached = true;
    int fewestAtTop = static_cast<int>(std::lround(*top->reps));
    double setsAtTop = 0;
    for (const LogSessionRow& row : last.rows) {
        const double reps = row.reps.value_or(0);
        // Every row of the session must reach the top of the range, not only the rows at the top
        // weight.
        if (reps < target.high)
            everyRowReached = false;
        if (row.weight.value_or(0) == weight) {
            fewestAtTop = std::min(fewestAtTop, static_cast<int>(std::lround(reps)));
            // Sets are added up over all rows at the top weight: 3 sets and 2 sets at 60 give 5.
            setsAtTop += row.sets.value_or(0);
        }
    }

    Suggestion suggestion;
    suggestion.sets = static_cast<int>(std::lround(setsAtTop));
    const QString high = QString::number(target.high);
    // Target 8 to 12, step 2.5: with every row at 12 reps and 60, the suggestion is 62.5 for 8
    // repetitions.
    if (everyRowReached && weight > 0) {
        double next = weight + step;
        if (plates) {
            next = NearestLoadable(next, *plates);
            // If rounding to a loadable weight lands at or below the old weight, the next loadable
            // weight above weight plus step is taken instead.
            if (next <= weight) {
                const PlateLoad load = LoadPlates(weight + step, *plates);
                next = load.above.value_or(weight + step);
            }
        }
        suggestion.weight = next;
        suggestion.reps = target.low;
        suggestion.reason = QStringLiteral("last time every set reached ") + high;
        return suggestion;
    }
    suggestion.weight = weight;
    if (everyRowReached) {
        // Nothing to add to a lift without weight: one more repetition.
        suggestion.reps = fewestAtTop + 1;
        suggestion.reason = QStringLiteral("last time every set reached ") + high;
    } else {
        // One more than the fewest repetitions at the top weight, capped at the top of the range
        // and never below 1 as a cap: rows of 12, 10 and 9 at 60 with a top of 12 give 10 at 60.
        suggestion.reps = std::min(fewestAtTop + 1, std::max(target.high, 1));
        suggestion.reason = QStringLiteral("last time not every set reached ") + high;
    }
    return suggestion;
}

QString SuggestionText(const Suggestion& suggestion, const Units& units)
{
    return QStringLiteral("Suggested today: ") + QString::number(suggestion.sets) + kTimes +
           QString::number(suggestion.reps) + kTimes + units.weightText(suggestion.weight) +
           QStringLiteral(" — ") + suggestion.reason;
}

// --- Rest timer ---------------------------------------------------------------------

int RestFor(const QHash<QString, int>& remembered, const QString& exercise, bool cardio,
            int defaultRest)
{
    const auto found = remembered.constFind(exercise);
    if (found != remembered.constEnd())
        return std::max(*found, 0);
    return cardio ? 0 : std::max(defaultRest, 0);
}

QString RestTimesText(const QHash<QString, int>& remembered)
{
    QStringList names = remembered.keys();
    // Sorted, so equal contents always give the same text; percent-encoding keeps ';' and '=' out
    // of names, e.g. Bench%20Press=90.
    names.sort();
    QStringList parts;
    for (const QString& name : names)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
                     QString::number(remembered.value(name));
    return parts.join(QLatin1Char(';'));
}

QHash<QString, int> RestTimesFrom(const QString& text)
{
    QHash<QString, int> remembered;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.lastIndexOf(QLatin1Char('='));
        // The last '=' splits name from seconds; a part with no '=' or an empty name is skipped.
        if (equals <= 0)
            continue;
        bool ok = false;
        const int seconds = part.mid(equals + 1).toInt(&ok);
        // Seconds that are not a whole number, or are negative, are dropped without a message.
        if (ok && seconds >= 0)
            remembered.insert(QUrl::fromPercentEncoding(part.left(equals).toLatin1()), seconds);
    }
    return remembered;
}

// --- Preferences --------------------------------------------------------------------

TrainingSettings ReadTrainingSettings(bool pounds, const QString& showLastSessions,
                                      const QString& showSuggestion, const QString& showPlates,
                                      const QString& restTimer, const QString& step,
                                      const QString& barWeight, const QString& plates,
                                      const QString& defaultRest)
{
    TrainingSettings settings;
    // Only exactly "N" turns a feature off; an empty text or any other text leaves it on.
    const auto on = [](const QString& value) { return value != QLatin1String("N"); };
    settings.lastSessions = on(showLastSessions);
    settings.suggestion = on(showSuggestion);
    settings.plates = on(showPlates);
    settings.restTimer = on(restTimer);
    settings.plateSetup = DefaultPlateSetup(pounds);
    settings.step = DefaultStep(pounds);
    double number = 0;
    // Each preference replaces its default only when it is valid: a step above 0, a bar of 0 or
    // more, a full plate list, a rest time of 0 or more.
    if (ParseNumeric(step, &number) && number > 0)
        settings.step = number;
    if (ParseNumeric(barWeight, &number) && number >= 0)
        settings.plateSetup.bar = number;
    if (const std::optional<QList<double>> list = ParsePlates(plates))
        settings.plateSetup.plates = *list;
    bool ok = false;
    const int rest = defaultRest.trimmed().toInt(&ok);
    if (ok && rest >= 0)
        settings.defaultRest = rest;
    return settings;
}

TrainingSettings CurrentTrainingSettings()
{
    const CurrentSettings& s = Settings();
    // The unit setting's usWeights decides whether the pound or the kilogram defaults apply.
    return ReadTrainingSettings(Units::current().usWeights, s.ShowLastSessions, s.ShowSuggestion,
                                s.ShowPlates, s.RestTimer, s.ProgressionStep, s.BarWeight, s.Plates,
                                s.DefaultRest);
}

QString PlatesText(const QList<double>& plates)
{
    QStringList parts;
    for (double plate : plates)
        parts << ShortNumber(plate);
    return parts.join(QStringLiteral(", "));
}

std::optional<QList<double>> ParsePlates(const QString& text)
{
    // Any run of commas, semicolons or whitespace separates plates.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    QList<double> plates;
    for (const QString& part : parts) {
        double value = 0;
        // One bad part throws away the whole list; the negated test also rejects a value that is
        // not a number.
        if (!ParseNumeric(part, &value) || !(value > 0))
            return std::nullopt;
        plates << value;
    }
    return plates;
}

bool IsBarbell(const QString& equipmentType)
{
    // A case-insensitive substring test, so any equipment type containing "barbell" qualifies.
    return equipmentType.contains(QLatin1String("barbell"), Qt::CaseInsensitive);
}

} // namespace Toolbox
