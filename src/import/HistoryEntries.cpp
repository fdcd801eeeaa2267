/*
 * Converts parsed foreign sets into log entries and plans which of them an import would add.
 * ToEntries goes through the sets in order and looks up each exercise's Target once through a
 * cache. It drops skipped, warm-up and refused sets, then makes one cardio entry per set, or
 * merges a strength set into the last entry of its date and exercise when reps and weight are
 * equal. It trims notes to DescriptionSize last. EntryKey builds comparison text from rounded
 * numbers, and PlanAgainst spends the log's count for each key, so equal entries are matched one
 * for one.
 */
#include "import/HistoryEntries.h"

#include <cmath>

namespace HistoryImport {

namespace {

double rounded(double value)
{
    // Rounds to hundredths: 62.456 becomes 62.46.
    return std::round(value * 100.0) / 100.0;
}

QString keyNumber(std::optional<double> value)
{
    // Two fixed decimals give equal text for equal rounded numbers: 5 and 5.001 both give "5.00";
    // a missing value gives an empty field.
    return value ? QString::number(rounded(*value), 'f', 2) : QString();
}

double weightInLog(double weight, Unit unit, const Options& options)
{
    // Converts only when the file's unit and the log's unit differ: 100 kg into a pounds log is
    // 100 / 0.45359237 = 220.46.
    if (unit == Unit::Metric && options.poundsInLog)
        return rounded(weight / KilogramsPerPound);
    if (unit == Unit::Imperial && !options.poundsInLog)
        return rounded(weight * KilogramsPerPound);
    return rounded(weight);
}

double distanceInLog(double distance, Unit unit, const Options& options)
{
    // 5 km into a miles log is 5 / 1.609344 = 3.107, which rounds to 3.11.
    if (unit == Unit::Metric && options.milesInLog)
        return rounded(distance / KilometresPerMile);
    if (unit == Unit::Imperial && !options.milesInLog)
        return rounded(distance * KilometresPerMile);
    return rounded(distance);
}

void addNote(Entry& entry, const QString& note)
{
    if (note.isEmpty())
        return;
    QStringList notes =
        entry.description.isEmpty() ? QStringList() : entry.description.split(QStringLiteral("; "));
    if (notes.contains(note))
        return;
    notes << note;
    entry.description = notes.join(QStringLiteral("; "));
}

} // namespace

Conversion ToEntries(const QList<ForeignSet>& sets,
                     const std::function<Target(const QString& foreign)>& targetOf,
                     const Options& options)
{
    Conversion out;
    // The last strength entry of each date and exercise, by index in out.entries.
    QHash<QString, qsizetype> lastOf;
    QHash<QString, Target> targets;
    for (const ForeignSet& set : sets) {
        auto found = targets.constFind(set.exercise);
        // targetOf is called at most once per foreign name; later sets reuse the cached Target.
        if (found == targets.constEnd())
            found = targets.insert(set.exercise, targetOf(set.exercise));
        const Target& target = *found;
        // The skip test comes first, so the warm-up sets of a skipped exercise count in
        // setsSkipped, not in warmupsLeftOut.
        if (target.skip) {
            ++out.setsSkipped;
            continue;
        }
        if (set.warmup && !options.includeWarmups) {
            ++out.warmupsLeftOut;
            continue;
        }
        auto refuse = [&](const QString& why) { out.refused.append({set.line, why}); };
        // Any negative number refuses the whole set, before either kind of entry is built.
        if ((set.weight && *set.weight < 0) || (set.reps && *set.reps < 0) ||
            (set.distance && *set.distance < 0) || (set.seconds && *set.seconds < 0)) {
            refuse(QStringLiteral("a negative number."));
            continue;
        }
        Entry entry;
        entry.line = set.line;
        entry.date = set.date;
        entry.exercise = target.exercise;
        entry.cardio = target.cardio;
        if (target.cardio) {
            if (set.seconds && *set.seconds > 0)
                entry.minutes = rounded(*set.seconds / 60.0);
            if (set.distance && *set.distance > 0)
                entry.distance = distanceInLog(*set.distance, set.distanceUnit, options);
            if (!entry.minutes && !entry.distance) {
                refuse(QStringLiteral("%1 is cardio, and the set has neither time nor distance.")
                           .arg(target.exercise));
                continue;
            }
            addNote(entry, set.note);
            out.entries.append(entry);
            continue;
        }
        // Reps must be positive; a missing weight is logged as 0.
        if (!set.reps || *set.reps <= 0) {
            refuse(QStringLiteral("the set of %1 has no repetitions.").arg(set.exercise));
            continue;
        }
        entry.sets = 1;
        entry.reps = rounded(*set.reps);
        entry.weight = set.weight ? weightInLog(*set.weight, set.weightUnit, options) : 0.0;
        // Groups by the ISO date and the log exercise, with U+001F between them, so two foreign
        // names mapped to one exercise merge as well.
        const QString group = set.date.toString(Qt::ISODate) + QChar(0x1f) + target.exercise;
        const auto last = lastOf.constFind(group);
        if (last != lastOf.constEnd()) {
            Entry& previous = out.entries[*last];
            // Merges only into the group's last entry: 5x100, 5x100, 3x100, 5x100 on one date give
            // 2 sets of 5x100, then 1 of 3x100, then 1 of 5x100.
            if (previous.reps == entry.reps && previous.weight == entry.weight) {
                previous.sets += 1;
                addNote(previous, set.note);
                continue;
            }
        }
        addNote(entry, set.note);
        // The list size before append is the index the new entry will have.
        lastOf.insert(group, out.entries.size());
        out.entries.append(entry);
    }
    // Trimming runs after all merging, so the notes gathered from merged sets are cut once: 260
    // characters keep 254 and drop 6.
    for (Entry& entry : out.entries) {
        if (entry.description.size() > DescriptionSize) {
            entry.droppedCharacters = int(entry.description.size() - DescriptionSize);
            entry.description.truncate(DescriptionSize);
            out.droppedCharacters += entry.droppedCharacters;
        }
    }
    return out;
}

QString EntryKey(const QDate& date, const QString& exercise, std::optional<double> sets,
                 std::optional<double> reps, std::optional<double> weight,
                 std::optional<double> minutes, std::optional<double> distance)
{
    const QChar sep(0x1f);
    return date.toString(Qt::ISODate) + sep + exercise + sep + keyNumber(sets) + sep +
           keyNumber(reps) + sep + keyNumber(weight) + sep + keyNumber(minutes) + sep +
           keyNumber(distance);
}

QString EntryKey(const Entry& entry)
{
    // Cardio keys leave sets, reps and weight empty, and strength keys leave time and distance
    // empty, so each kind compares only on its own numbers.
    if (entry.cardio)
        return EntryKey(entry.date, entry.exercise, std::nullopt, std::nullopt, std::nullopt,
                        entry.minutes, entry.distance);
    return EntryKey(entry.date, entry.exercise, entry.sets, entry.reps, entry.weight, std::nullopt,
                    std::nullopt);
}

// `logged` is taken by value so its counts can be spent without changing the caller's hash.
Plan PlanAgainst(const QList<Entry>& entries, QHash<QString, int> logged)
{
    Plan plan;
    for (const Entry& entry : entries) {
        auto found = logged.find(EntryKey(entry));
        // Each count matches one entry: with 1 in the log and 2 equal entries imported, the first
        // goes to alreadyInLog and the second is added.
        if (found != logged.end() && *found > 0) {
            --*found;
            plan.alreadyInLog.append(entry);
            continue;
        }
        plan.toAdd.append(entry);
        // first and last cover only the entries to add; both stay invalid when nothing is added.
        if (!plan.first.isValid() || entry.date < plan.first)
            plan.first = entry.date;
        if (!plan.last.isValid() || entry.date > plan.last)
            plan.last = entry.date;
        plan.perExercise[entry.exercise] += 1;
        plan.droppedCharacters += entry.droppedCharacters;
    }
    return plan;
}

} // namespace HistoryImport
