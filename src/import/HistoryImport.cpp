/*
 * Carries an import from parsed sets to written entries. ForeignExercises groups the file's sets
 * by a normalized key and notes which look like cardio. FirstDecisions proposes, per key, a
 * catalogue exercise, a new one with a guessed muscle group, or a skip, and ChoicesToRemember
 * turns the decisions into choices kept for the next import. Prepare applies the decisions through
 * ToEntries, counts what the log already holds over the file's dates and plans the entries to add.
 * Write stores that plan and PreviewLines describes it; decisions, remembered choices and
 * Prepare's lookups all meet on ForeignKey.
 */
#include "import/HistoryImport.h"

#include <QSet>

namespace HistoryImport {

QStringList MuscleGroups()
{
    // The first entry, shoulders, is what GuessMuscleGroup falls back to for a strength name it
    // cannot place; "general" is how cardio is told elsewhere here.
    return {QStringLiteral("shoulders"), QStringLiteral("back"),       QStringLiteral("chest"),
            QStringLiteral("arms"),      QStringLiteral("abdominals"), QStringLiteral("legs"),
            QStringLiteral("general")};
}

QString ForeignKey(const QString& name)
{
    const QString key = NormalizedName(name);
    // A name that normalizes to nothing, such as one of punctuation only, is kept whole as its own
    // key.
    return key.isEmpty() ? name : key;
}

QList<ForeignExercise> ForeignExercises(const HistoryFile& file)
{
    QList<ForeignExercise> out;
    QHash<QString, qsizetype> at;
    QHash<QString, int> withReps;
    QHash<QString, int> withTimeOrDistance;
    for (const ForeignSet& set : file.sets) {
        const QString key = ForeignKey(set.exercise);
        auto found = at.constFind(key);
        // The first spelling met becomes the exercise's name; later spellings with the same key
        // only add to its row count.
        if (found == at.constEnd()) {
            found = at.insert(key, out.size());
            out.append({key, set.exercise, 0, false});
        }
        ++out[*found].rows;
        if (set.reps && *set.reps > 0)
            ++withReps[key];
        if ((set.seconds && *set.seconds > 0) || (set.distance && *set.distance > 0))
            ++withTimeOrDistance[key];
    }
    for (ForeignExercise& e : out)
        e.cardioLike = withReps.value(e.key) == 0 && withTimeOrDistance.value(e.key) > 0;
    return out;
}

QString GuessMuscleGroup(const QString& name, bool cardioLike)
{
    // Words of a name and the group they point to, the more telling first.
    static const QList<std::pair<const char*, const char*>> words = {
        {"run", "general"},        {"running", "general"},    {"cycling", "general"},
        {"bike", "general"},       {"rowing", "general"},     {"elliptical", "general"},
        {"treadmill", "general"},  {"swim", "general"},       {"swimming", "general"},
        {"walk", "general"},       {"walking", "general"},    {"stair", "general"},
        {"bench", "chest"},        {"chest", "chest"},        {"fly", "chest"},
        {"flye", "chest"},         {"pec", "chest"},          {"push", "chest"},
        {"squat", "legs"},         {"leg", "legs"},           {"lunge", "legs"},
        {"calf", "legs"},          {"deadlift", "legs"},      {"hip", "legs"},
        {"glute", "legs"},         {"curl", "arms"},          {"bicep", "arms"},
        {"biceps", "arms"},        {"tricep", "arms"},        {"triceps", "arms"},
        {"skullcrusher", "arms"},  {"dip", "arms"},           {"row", "back"},
        {"pull", "back"},          {"pulldown", "back"},      {"chin", "back"},
        {"lat", "back"},           {"shrug", "back"},         {"back", "back"},
        {"overhead", "shoulders"}, {"shoulder", "shoulders"}, {"lateral", "shoulders"},
        {"raise", "shoulders"},    {"military", "shoulders"}, {"crunch", "abdominals"},
        {"plank", "abdominals"},   {"ab", "abdominals"},      {"abs", "abdominals"},
        {"situp", "abdominals"},   {"sit", "abdominals"},     {"oblique", "abdominals"},
    };
    QStringList nameWords;
    QString word;
    // The appended blank flushes the last word. Any non-letter, digits and hyphens included,
    // splits words, so "Bench-Press 2" gives bench and press.
    for (const QChar c : name + u' ') {
        if (c.isLetter()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            nameWords << word;
            word.clear();
        }
    }
    // The table is scanned in order and words match whole, so the earlier entry wins and "ab" does
    // not match "abduction". A name like "Bike" that is not cardio-like passes over the general
    // words and, with nothing else, falls back to shoulders.
    for (const auto& [w, group] : words) {
        if (nameWords.contains(QLatin1String(w))) {
            const QString g = QLatin1String(group);
            // A name of a strength exercise is not taken for cardio.
            if (g == u"general" && !cardioLike)
                continue;
            return g;
        }
    }
    return cardioLike ? QStringLiteral("general") : MuscleGroups().first();
}

QHash<QString, Decision> FirstDecisions(const QList<ForeignExercise>& exercises,
                                        const Catalogue& catalogue,
                                        const QHash<QString, Choice>& remembered, bool skipUnknown)
{
    QHash<QString, Decision> out;
    for (const ForeignExercise& e : exercises) {
        Decision d;
        const auto choice = remembered.constFind(e.key);
        // A remembered skip always holds. A remembered exercise holds only while the catalogue
        // still names it; otherwise matching starts over from the foreign name.
        if (choice != remembered.constEnd() && choice->kind == Choice::Kind::Skip) {
            d.kind = Decision::Kind::Skip;
        } else if (choice != remembered.constEnd() &&
                   catalogue.names().contains(choice->exercise)) {
            d.kind = Decision::Kind::Exercise;
            d.exercise = choice->exercise;
        } else if (const std::optional<QString> match = catalogue.match(e.name)) {
            d.kind = Decision::Kind::Exercise;
            d.exercise = *match;
        } else if (skipUnknown) {
            d.kind = Decision::Kind::Skip;
        } else {
            d.kind = Decision::Kind::Create;
            d.exercise = e.name;
            d.muscleGroup = GuessMuscleGroup(e.name, e.cardioLike);
            d.equipment = EquipmentFromName(e.name);
        }
        out.insert(e.key, d);
    }
    return out;
}

namespace {

// The name a new exercise gets: the foreign name, cut to the field's size.
QString newExerciseName(const QString& foreign, int nameSize)
{
    const QString name = foreign.trimmed();
    // A nameSize of zero or less means no limit. Trimming after the cut drops a blank left at the
    // end: nameSize 4 on "Leg Press" gives "Leg".
    return nameSize > 0 && name.size() > nameSize ? name.left(nameSize).trimmed() : name;
}

} // namespace

QHash<QString, Choice> ChoicesToRemember(const QHash<QString, Decision>& decisions, int nameSize)
{
    QHash<QString, Choice> out;
    for (auto it = decisions.constBegin(); it != decisions.constEnd(); ++it) {
        switch (it->kind) {
        case Decision::Kind::Skip:
            out.insert(it.key(), {Choice::Kind::Skip, {}});
            break;
        case Decision::Kind::Exercise:
            out.insert(it.key(), {Choice::Kind::Exercise, it->exercise});
            break;
        case Decision::Kind::Create:
            // Stored as an Exercise choice under the cut name, so a later import whose catalogue
            // holds that exercise logs to it instead of creating another.
            out.insert(it.key(), {Choice::Kind::Exercise, newExerciseName(it->exercise, nameSize)});
            break;
        }
    }
    return out;
}

Prepared Prepare(Database& db, const QString& trainee, const HistoryFile& file,
                 const QHash<QString, Decision>& decisions, const Options& options)
{
    Prepared out;
    QHash<QString, QString> groups;
    // Only the first record of a nick name sets its group.
    for (const CatalogueExercise& e : CatalogueExercises(db))
        if (!groups.contains(e.nickName))
            groups.insert(e.nickName, e.muscleGroup);
    const int nameSize = ExerciseNameSize(db);
    QHash<QString, ExerciseRecord> created; // by name
    // Called by ToEntries for the sets and again below. A key missing from decisions gets a
    // default Decision, which is Skip, and created holds each new exercise once, under its cut
    // name.
    const auto targetOf = [&](const QString& foreign) {
        Target target;
        const Decision d = decisions.value(ForeignKey(foreign));
        switch (d.kind) {
        case Decision::Kind::Skip:
            break;
        case Decision::Kind::Exercise:
            target.skip = false;
            target.exercise = d.exercise;
            target.cardio = groups.value(d.exercise) == u"general";
            break;
        case Decision::Kind::Create: {
            const QString name =
                newExerciseName(d.exercise.isEmpty() ? foreign : d.exercise, nameSize);
            target.skip = false;
            target.exercise = name;
            // When a cut name equals a catalogue nick name, the sets go to that exercise, nothing
            // is created, and the cardio flag follows the catalogue's group.
            if (groups.contains(name)) { // the catalogue has it already
                target.cardio = groups.value(name) == u"general";
                break;
            }
            target.cardio = d.muscleGroup == u"general";
            if (!created.contains(name)) {
                ExerciseRecord record;
                record.exercise = name;
                record.nickName = name;
                record.muscleGroup = d.muscleGroup;
                if (!d.equipment.isEmpty())
                    record.equipmentType = d.equipment;
                created.insert(name, record);
            }
            break;
        }
        }
        return target;
    };
    out.conversion = ToEntries(file.sets, targetOf, options);
    QHash<QString, int> logged;
    // The log is read once over the earliest to latest entry date, and each logged row is counted
    // under its EntryKey for PlanAgainst.
    if (!out.conversion.entries.isEmpty()) {
        QDate first = out.conversion.entries.first().date;
        QDate last = first;
        for (const Entry& e : out.conversion.entries) {
            first = std::min(first, e.date);
            last = std::max(last, e.date);
        }
        auto number = [](const QVariant& v) {
            return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
        };
        for (const LoggedEntry& e : LoggedEntriesBetween(db, trainee, first, last))
            ++logged[EntryKey(e.date, e.exercise, number(e.sets), number(e.reps), number(e.weight),
                              number(e.time), number(e.distance))];
    }
    out.plan = PlanAgainst(out.conversion.entries, logged);
    // Only new exercises that an entry to add uses are created; one whose entries are all in the
    // log already is left out.
    QSet<QString> used;
    for (const Entry& e : out.plan.toAdd)
        used.insert(e.exercise);
    // New exercises in the order the file first names them.
    QSet<QString> added;
    for (const ForeignSet& set : file.sets) {
        const Target t = targetOf(set.exercise);
        if (!t.skip && created.contains(t.exercise) && used.contains(t.exercise) &&
            !added.contains(t.exercise)) {
            added.insert(t.exercise);
            out.newExercises.append(created.value(t.exercise));
        }
    }
    return out;
}

bool Write(Database& db, const QString& trainee, const Prepared& prepared,
           const ImportProgress& progress)
{
    QList<ImportedEntry> rows;
    rows.reserve(prepared.plan.toAdd.size());
    auto optional = [](std::optional<double> v) { return v ? QVariant(*v) : QVariant(); };
    for (const Entry& e : prepared.plan.toAdd) {
        ImportedEntry row;
        row.date = e.date;
        row.exercise = e.exercise;
        // Cardio entries fill only time and distance, strength entries only sets, reps and weight;
        // the other fields keep their defaults.
        if (e.cardio) {
            row.time = optional(e.minutes);
            row.distance = optional(e.distance);
        } else {
            row.sets = e.sets;
            row.reps = e.reps;
            row.weight = e.weight;
        }
        // The description is left unset when there is no note.
        if (!e.description.isEmpty())
            row.description = e.description;
        rows.append(row);
    }
    return AddImportedHistory(db, trainee, prepared.newExercises, rows, progress);
}

QStringList PreviewLines(const QString& fileName, const HistoryFile& file, const Prepared& prepared,
                         const std::function<QString(const QDate&)>& dateText)
{
    const Plan& plan = prepared.plan;
    const Conversion& c = prepared.conversion;
    QStringList lines;
    lines << QStringLiteral("%1: a %2 export.").arg(fileName, FormatName(file.format));
    if (plan.toAdd.isEmpty()) {
        lines << QStringLiteral("There is nothing to add to the log.");
    } else {
        lines << QStringLiteral("%1 entries to add, dated %2 to %3:")
                     .arg(plan.toAdd.size())
                     .arg(dateText(plan.first), dateText(plan.last));
        for (auto it = plan.perExercise.constBegin(); it != plan.perExercise.constEnd(); ++it)
            lines << QStringLiteral("    %1: %2").arg(it.key()).arg(it.value());
    }
    for (const ExerciseRecord& e : prepared.newExercises)
        lines << QStringLiteral("New exercise: %1 (%2%3)")
                     .arg(e.exercise, e.muscleGroup,
                          e.equipmentType.isEmpty() ? QString()
                                                    : QStringLiteral(", ") + e.equipmentType);
    lines << QStringLiteral("Already in the log, skipped: %1").arg(plan.alreadyInLog.size());
    if (c.warmupsLeftOut > 0)
        lines << QStringLiteral("Warm-up sets left out: %1").arg(c.warmupsLeftOut);
    if (c.setsSkipped > 0)
        lines << QStringLiteral("Sets of skipped exercises: %1").arg(c.setsSkipped);
    if (plan.droppedCharacters > 0)
        lines << QStringLiteral("Notes longer than %1 characters are cut: %2 characters dropped")
                     .arg(DescriptionSize)
                     .arg(plan.droppedCharacters);
    // Refusals from reading the file come first, then those from the conversion.
    const QList<Refusal> refused = file.refused + c.refused;
    lines << QStringLiteral("Rows refused: %1").arg(refused.size());
    for (const Refusal& r : refused)
        lines << QStringLiteral("    Line %1: %2").arg(r.line).arg(r.why);
    return lines;
}

} // namespace HistoryImport
