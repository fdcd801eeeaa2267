/*
 * Builds a synthetic benchmark database. It starts from the shipped database, adds a fictional
 * catalogue of exercises, programs, routines, starting sets and wizard rules wherever those names
 * are missing, then reads the stored catalogue back. Simulated trainees get workout logs and
 * monthly body measurements, and all of it is written inside one transaction. Every random value
 * comes from one seeded Random, shared in turn by the quota split, LogWriter and the user rows, so
 * any change to the number or order of draws changes every value drawn after it. LogWriter plans
 * each trainee's days backwards from the last log day, then fills in numbers oldest first. The
 * rows are finally sorted by date and trainee before insertion.
 */
#include "Generator.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Bench {

// Named size presets. findDataSize hands out pointers into this function-static list, so they stay
// valid for the life of the program.
const QList<DataSize>& dataSizes()
{
    static const QList<DataSize> sizes = {
        {QStringLiteral("small"), 1, 1000},
        {QStringLiteral("medium"), 5, 50000},
        {QStringLiteral("large"), 10, 200000},
    };
    return sizes;
}

// Linear search on the exact name. Returns nullptr when no preset matches.
const DataSize* findDataSize(const QString& name)
{
    for (const DataSize& size : dataSizes())
        if (size.name == name)
            return &size;
    return nullptr;
}

// A fixed end for every generated log, so the output never depends on the day the generator runs.
QDate lastLogDate()
{
    return QDate(2024, 6, 28);
}

int generatorVersion()
{
    // 2: the files carry the index of schema step 2.
    return 2;
}

namespace {

// Draws from std::mt19937 directly: the engine's sequence is the same in every
// standard library, while the library's distributions are not.
class Random
{
public:
    // The seed alone fixes the whole sequence. Two generators built with the same seed draw
    // identical values.
    explicit Random(std::uint32_t seed) : m_engine(seed) {}

    // Every other member is built on this raw 32-bit draw, so each call of any helper advances the
    // engine.
    std::uint32_t next() { return static_cast<std::uint32_t>(m_engine()); }
    // 0 <= result < n
    int below(int n)
    {
        // Multiply-shift maps a 32-bit draw onto [0, n) without a modulo. For example, n = 7 and
        // next() = 2^31 give (2^31 * 7) >> 32 = 3. n must be at least 1 for the result to be a
        // valid index.
        return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<unsigned>(n)) >>
                                32);
    }
    // Requires hi >= lo. For example, between(3, 4) is 3 + below(2), so it yields 3 or 4 with
    // equal odds.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); } // both ends included
    // Dividing by 2^32 keeps the largest possible result just below 1.
    double unit() { return next() / 4294967296.0; }                 // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }
    // Box-Muller transform, keeping only the cosine half. Each call consumes exactly two engine
    // outputs, which keeps the draw count per call fixed.
    double normal(double mean, double sd)
    {
        // Flipping unit() keeps zero out of std::log.
        const double u1 = 1.0 - unit(); // (0, 1]
        const double u2 = unit();
        return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }
    // The list must not be empty. The index is uniform over all entries, so a repeated entry is
    // proportionally more likely.
    template <typename T> const T& pick(const QList<T>& list)
    {
        return list[below(static_cast<int>(list.size()))];
    }

private:
    // The only state. Copying a Random would fork the sequence, which is why LogWriter holds a
    // reference to it.
    std::mt19937 m_engine;
};

// --- The synthetic catalogue ------------------------------------------------------

struct ExerciseDef
{
    const char* name;
    const char* group;
    const char* muscle;
    const char* equipment;
    const char* position;
};

// The group strings must match the keys of groupFactor and the "general" test in workoutDay, and
// the equipment strings must match equipmentLoad. Equipment missing from that table ("body
// weight", "none", "bench", "cardio machine") logs a weight of 0. The names are referenced by
// programDefs and cardioDefs.
const ExerciseDef kExercises[] = {
    {"Military press", "shoulders", "Front deltoid", "barbell", "standing"},
    {"Seated dumbbell press", "shoulders", "Front deltoid", "dumbbell", "seated"},
    {"Lateral raise", "shoulders", "Side deltoid", "dumbbell", "standing"},
    {"Front raise", "shoulders", "Front deltoid", "dumbbell", "standing"},
    {"Rear delt fly", "shoulders", "Rear deltoid", "dumbbell", "bent over"},
    {"Upright row", "shoulders", "Side deltoid", "barbell", "standing"},
    {"External rotation", "shoulders", "Rotator cuff", "cable", "standing"},
    {"Bench press", "chest", "Middle chest", "barbell", "lying"},
    {"Incline bench press", "chest", "Upper chest", "barbell", "incline"},
    {"Decline bench press", "chest", "Lower chest", "barbell", "decline"},
    {"Dumbbell fly", "chest", "Middle chest", "dumbbell", "lying"},
    {"Incline dumbbell press", "chest", "Upper chest", "dumbbell", "incline"},
    {"Push-up", "chest", "Middle chest", "body weight", "lying"},
    {"Cable crossover", "chest", "Lower chest", "cable", "standing"},
    {"Deadlift", "back", "Lower back", "barbell", "standing"},
    {"Bent-over row", "back", "Latissimus dorsi", "barbell", "bent over"},
    {"Lat pulldown", "back", "Latissimus dorsi", "cable", "seated"},
    {"Pull-up", "back", "Latissimus dorsi", "body weight", "hanging"},
    {"Seated cable row", "back", "Rhomboids", "cable", "seated"},
    {"One-arm dumbbell row", "back", "Latissimus dorsi", "dumbbell", "bent over"},
    {"Shrug", "back", "Trapezius", "dumbbell", "standing"},
    {"Back extension", "back", "Lower back", "bench", "lying"},
    {"Barbell curl", "arms", "Biceps", "barbell", "standing"},
    {"Hammer curl", "arms", "Biceps", "dumbbell", "standing"},
    {"Preacher curl", "arms", "Biceps", "machine", "seated"},
    {"Concentration curl", "arms", "Biceps", "dumbbell", "seated"},
    {"Triceps pushdown", "arms", "Triceps", "cable", "standing"},
    {"Lying triceps extension", "arms", "Triceps", "barbell", "lying"},
    {"Bench dip", "arms", "Triceps", "body weight", "seated"},
    {"Wrist curl", "arms", "Forearms", "dumbbell", "seated"},
    {"Crunch", "abdominals", "Upper abdominals", "body weight", "lying"},
    {"Reverse crunch", "abdominals", "Lower abdominals", "body weight", "lying"},
    {"Hanging leg raise", "abdominals", "Lower abdominals", "body weight", "hanging"},
    {"Russian twist", "abdominals", "Obliques", "body weight", "seated"},
    {"Cable crunch", "abdominals", "Upper abdominals", "cable", "kneeling"},
    {"Side bend", "abdominals", "Obliques", "dumbbell", "standing"},
    {"Squat", "legs", "Quadriceps", "barbell", "standing"},
    {"Leg press", "legs", "Quadriceps", "machine", "seated"},
    {"Lunge", "legs", "Quadriceps", "dumbbell", "standing"},
    {"Leg extension", "legs", "Quadriceps", "machine", "seated"},
    {"Leg curl", "legs", "Hamstrings", "machine", "lying"},
    {"Romanian deadlift", "legs", "Hamstrings", "barbell", "standing"},
    {"Hip thrust", "legs", "Glutes", "barbell", "lying"},
    {"Standing calf raise", "legs", "Calves", "machine", "standing"},
    {"Seated calf raise", "legs", "Calves", "machine", "seated"},
    {"Adductor machine", "legs", "Inner thigh", "machine", "seated"},
    {"Kettlebell swing", "legs", "Glutes", "kettlebell", "standing"},
    {"Running", "general", "Heart and lungs", "none", "standing"},
    {"Treadmill walk", "general", "Heart and lungs", "cardio machine", "standing"},
    {"Stationary bike", "general", "Heart and lungs", "cardio machine", "seated"},
    {"Rowing machine", "general", "Whole body", "cardio machine", "seated"},
    {"Elliptical trainer", "general", "Whole body", "cardio machine", "standing"},
    {"Stair climber", "general", "Heart and lungs", "cardio machine", "standing"},
    {"Jump rope", "general", "Whole body", "none", "standing"},
    {"Swimming", "general", "Whole body", "none", "lying"},
};

// How a cardio exercise is logged: minutes, distance per minute (0: no
// distance is logged) and the courses it is done on.
struct CardioDef
{
    int minTime;
    int maxTime;
    double milesPerMinute;
    // Duplicates weight the pick. For Running, "neighborhood" is listed twice, so it comes up with
    // odds 2 in 4.
    QStringList courses;
};

// Keyed by exercise name. A "general" exercise missing here falls back in workoutDay to 20-40
// minutes with no distance and no course.
const QHash<QString, CardioDef>& cardioDefs()
{
    static const QHash<QString, CardioDef> defs = {
        {QStringLiteral("Running"),
         {20, 50, 0.105, {"track", "neighborhood", "neighborhood", "(none)"}}},
        {QStringLiteral("Treadmill walk"),
         {20, 45, 0.06, {"treadmill, manual", "treadmill, hills"}}},
        {QStringLiteral("Stationary bike"), {20, 45, 0.28, {"(none)"}}},
        {QStringLiteral("Rowing machine"), {10, 25, 0.15, {"(none)"}}},
        {QStringLiteral("Elliptical trainer"), {20, 40, 0.1, {"(none)"}}},
        {QStringLiteral("Stair climber"), {10, 25, 0.0, {"(none)"}}},
        {QStringLiteral("Jump rope"), {5, 15, 0.0, {"(none)"}}},
        {QStringLiteral("Swimming"), {20, 45, 0.03, {"(none)"}}},
    };
    return defs;
}

struct ProgramDef
{
    QString name;
    QString description;
    // Referred to by name only. A name absent from the stored catalogue gets a default
    // ExerciseInfo with an empty group, so it is logged as a strength exercise with weight 0.
    QStringList exercises;
};

// Each program is inserted by addCatalogue only when no stored program has the same name. Its
// exercises all go in at Level 1.
const QList<ProgramDef>& programDefs()
{
    static const QList<ProgramDef> defs = {
        {"Chest and triceps",
         "Pressing and fly movements for the chest, finished with the triceps",
         {"Bench press", "Incline bench press", "Dumbbell fly", "Cable crossover",
          "Triceps pushdown", "Lying triceps extension", "Bench dip"}},
        {"Back and biceps",
         "Heavy pulls and rows for the back, finished with the biceps",
         {"Deadlift", "Bent-over row", "Lat pulldown", "Seated cable row", "Barbell curl",
          "Hammer curl", "Concentration curl"}},
        {"Shoulders and abs",
         "Presses and raises for all three heads of the deltoid, then the midsection",
         {"Military press", "Lateral raise", "Rear delt fly", "Shrug", "Crunch",
          "Hanging leg raise", "Russian twist"}},
        {"Legs",
         "Squats, presses and curls for the thighs, then the calves",
         {"Squat", "Leg press", "Leg extension", "Leg curl", "Romanian deadlift",
          "Standing calf raise", "Seated calf raise"}},
        {"Push",
         "Chest, shoulders and triceps",
         {"Bench press", "Incline dumbbell press", "Military press", "Lateral raise",
          "Triceps pushdown", "Push-up"}},
        {"Pull",
         "Back, rear deltoids and biceps",
         {"Pull-up", "Bent-over row", "One-arm dumbbell row", "Lat pulldown", "Rear delt fly",
          "Barbell curl", "Preacher curl"}},
        {"Full body",
         "One exercise for each major muscle group",
         {"Squat", "Bench press", "Bent-over row", "Military press", "Barbell curl", "Crunch",
          "Back extension"}},
        {"Upper body",
         "Chest, back, shoulders and arms in one session",
         {"Incline bench press", "Lat pulldown", "Seated dumbbell press", "Seated cable row",
          "Hammer curl", "Triceps pushdown", "Wrist curl"}},
        {"Lower body",
         "Thighs, hips and calves",
         {"Squat", "Lunge", "Leg curl", "Hip thrust", "Adductor machine", "Standing calf raise",
          "Kettlebell swing"}},
        {"Core",
         "Abdominals and obliques",
         {"Crunch", "Reverse crunch", "Hanging leg raise", "Cable crunch", "Side bend",
          "Russian twist"}},
        {"Cardio endurance",
         "Steady cardio for the heart and lungs",
         {"Running", "Stationary bike", "Rowing machine"}},
        {"Cardio mix",
         "Short bouts on several cardio machines",
         {"Treadmill walk", "Elliptical trainer", "Stair climber", "Jump rope"}},
    };
    return defs;
}

struct RoutineDef
{
    QString name;
    QString description;
    int typeOfWorkout;       // user.TypeOfWorkout of trainees who follow it
    // Must hold exactly seven entries, because writeLog indexes them by a cycle day from 0 to 6. A
    // routine with no day other than "off" or "repeat" makes writeLog throw.
    QList<QStringList> days; // day 1 to 7: programs, or "off" / "repeat"
};

// Routines are given to trainees round-robin by index, so trainee k follows entry k modulo the
// list size.
const QList<RoutineDef>& routineDefs()
{
    static const QList<RoutineDef> defs = {
        {"Five-day bodybuilding",
         "One muscle group a day, five days a week",
         3,
         {{"Chest and triceps"},
          {"Back and biceps"},
          {"Legs"},
          {"Shoulders and abs"},
          {"Upper body", "Cardio mix"},
          {"off"},
          {"repeat"}}},
        {"Runner's week",
         "Running with core and leg strength for endurance athletes",
         1,
         {{"Cardio endurance"},
          {"Core"},
          {"Cardio endurance", "Lower body"},
          {"off"},
          {"Cardio mix"},
          {"Cardio endurance"},
          {"repeat"}}},
        {"Push pull legs",
         "Pushing, pulling and leg days in turn",
         3,
         {{"Push"},
          {"Pull"},
          {"Legs", "Core"},
          {"off"},
          {"Upper body"},
          {"Lower body", "Cardio endurance"},
          {"repeat"}}},
        {"Beginner full body",
         "Three whole-body sessions a week with rest days between",
         2,
         {{"Full body"},
          {"off"},
          {"Full body", "Cardio mix"},
          {"off"},
          {"Full body"},
          {"off"},
          {"repeat"}}},
        {"Three-day split",
         "Chest, back and legs on separate days, cardio at the weekend",
         3,
         {{"Chest and triceps"},
          {"off"},
          {"Back and biceps"},
          {"off"},
          {"Legs", "Shoulders and abs"},
          {"Cardio mix"},
          {"repeat"}}},
        {"Upper lower",
         "Upper and lower body on alternate days",
         2,
         {{"Upper body"},
          {"Lower body"},
          {"off"},
          {"Upper body", "Core"},
          {"Lower body", "Cardio endurance"},
          {"off"},
          {"repeat"}}},
    };
    return defs;
}

// The routine the new-trainee wizard proposes for an age group, goal and place.
QString wizardRoutine(int age, int goal, int equipment)
{
    // Goal is tested first, then equipment, then age. For example, (1, 3, 2) passes the first
    // three tests and lands on age 1, giving "Five-day bodybuilding".
    if (goal == 1)
        return QStringLiteral("Runner's week");
    if (goal == 2)
        return age == 3 ? QStringLiteral("Beginner full body") : QStringLiteral("Upper lower");
    if (equipment == 1)
        return QStringLiteral("Beginner full body");
    if (age == 1)
        return QStringLiteral("Five-day bodybuilding");
    return age == 2 ? QStringLiteral("Push pull legs") : QStringLiteral("Three-day split");
}

// Reps of each set a level starts with; up to six sets.
const QList<QList<int>>& startingReps()
{
    // Indexed by level - 1 for levels 1 to 5. Each number becomes one startingSetsAndReps row, so
    // a strength exercise gets 2 + 3 + 3 + 4 + 6 = 18 rows over the five levels.
    static const QList<QList<int>> reps = {
        {15, 12}, {12, 10, 10}, {12, 10, 8}, {12, 10, 8, 6}, {12, 10, 8, 6, 6, 4}};
    return reps;
}

// Indexed by trainee number modulo the list size. Names repeat after twelve trainees, and
// generateDatabase adds a numeric suffix to keep them distinct.
const QStringList kFirstNames = {"Alex",  "Bob",  "Carmen", "Dmitri", "Emma", "Farid",
                                 "Grace", "Hiro", "Ines",   "Jamal",  "Kate", "Luis"};
const QStringList kLastNames = {"Morgan", "Baker",  "Ortiz", "Volkov", "Larsen", "Haddad",
                                "Kim",    "Tanaka", "Silva", "Wright", "Novak",  "Reyes"};
// The empty entries leave half the trainees, chosen by index modulo eight, with an empty middle
// name.
const QStringList kMiddleNames = {"J.", "", "Marie", "", "Lee", "", "Ann", "K."};
const QStringList kStreets = {"Elm Street",    "Oak Avenue",      "Maple Drive", "Cedar Lane",
                              "Lakeview Road", "Hillcrest Court", "Pine Street"};
const QStringList kCities = {"Springfield", "Riverton", "Fairview", "Madison",
                             "Georgetown",  "Salem",    "Franklin", "Clinton"};
const QStringList kStates = {"OH", "CA", "TX", "NY", "WA", "CO", "MN", "GA"};
// The two empty entries give a picked trainee odds 2 in 7 of having an empty organization.
const QStringList kOrganizations = {"Riverton Public Schools",
                                    "Fairview Hospital",
                                    "",
                                    "Acme Logistics",
                                    "City of Salem",
                                    "",
                                    "Self-employed"};

// Notes are attached to about 4% of strength rows. kCardioNotes plays the same role for cardio
// rows.
const QStringList kStrengthNotes = {
    "Felt strong today.",
    "Lower back a little tight, kept the weight down.",
    "New personal best!",
    "Short on time, cut the last set.",
    "Spotter helped with the last rep.",
    "Tired after a long day at work.",
    "Grip gave out before the muscle did.",
    "Tried a slower tempo on the way down.",
    "Shoulder twinge on the warm-up set; stopped early.",
    "Back after a week off.",
    "Gym was packed, had to wait for the rack.",
    "Form check: film the next set from the side.",
};
const QStringList kCardioNotes = {
    "Windy.",
    "Hot and humid.",
    "Negative splits!",
    "Easy recovery pace.",
    "Legs heavy from yesterday.",
    "Intervals: 1 minute hard, 2 minutes easy.",
};
// Attached to about 10% of growth rows.
const QStringList kGrowthNotes = {
    "Measured in the morning before breakfast.",
    "After two weeks of holiday.",
    "New tape measure.",
    "Cutting for summer.",
    "Bulking phase.",
};
// Picked for about 1% of the days that did not draw "(none)".
const QStringList kOtherLocations = {"hotel gym", "park", "office gym", "parents' garage"};

// Rows before this day were logged before the location, duration and course
// fields existed, and leave them empty.
QDate locationFieldsSince()
{
    return QDate(2009, 9, 1);
}

// Rounds to the nearest quarter. For example, 36.37 * 4 = 145.48 rounds to 145, giving 36.25.
double quarterStep(double x)
{
    return std::round(x * 4.0) / 4.0;
}

// --- Trainees and their logs ------------------------------------------------------

struct ExerciseInfo
{
    QString group; // lower case
    QString equipment;
};

struct LogRow
{
    QDate date;
    QString exercise;
    // QVariant lets each row leave invalid the fields that do not apply to it. Cardio rows never
    // set sets, reps or weight, and strength rows never set time, distance or course.
    QVariant sets, reps, weight, time, distance, description, location, duration, course;
};

struct GrowthRow
{
    QDate date;
    double height, weight, chest, waist, hips, thigh, calf, upperArm, foreArm;
    QString note;
};

struct Trainee
{
    QString name;
    // Points into the function-static routineDefs list, so the pointer outlives every Trainee.
    const RoutineDef* routine = nullptr;
    int where = 2; // 1 home, 2 club, 3 both
    int level = 3;
    int age = 30; // on the last log day
    double strength = 1.0;
    // The number of log rows writeLog must plan for this trainee. writeLog stops exactly when this
    // count is reached.
    int quota = 0;             // log rows
    // Each inner list holds one day's rows, all sharing one date. Filled by writeLog.
    QList<QList<LogRow>> days; // workout days, oldest first
    QList<GrowthRow> growth;
    // The oldest planned workout day, set by writeLog. It is later used for the start date, the
    // age and the first growth month.
    QDate firstDay;
};

// Base load in the log's weight units before the group and personal factors apply. Anything
// missing from the table returns 0, and such exercises are logged with weight 0.
double equipmentLoad(const QString& equipment)
{
    static const QHash<QString, double> load = {
        {"barbell", 95}, {"dumbbell", 30}, {"machine", 100}, {"cable", 50}, {"kettlebell", 35}};
    return load.value(equipment, 0.0);
}

// Scales the equipment load per muscle group. For example, a barbell leg exercise starts from 95 *
// 1.6 = 152. Groups missing from the table, including an empty one, use 1.0.
double groupFactor(const QString& group)
{
    static const QHash<QString, double> factor = {{"legs", 1.6},  {"back", 1.3},
                                                  {"chest", 1.2}, {"shoulders", 0.7},
                                                  {"arms", 0.55}, {"abdominals", 0.5}};
    return factor.value(group, 1.0);
}

// Keeps references to the shared Random and the catalogue maps, which must outlive it. m_personal
// persists across trainees, so trainee names must be distinct.
class LogWriter
{
public:
    LogWriter(Random& rng, const QHash<QString, ExerciseInfo>& exercises,
              const QHash<QString, QStringList>& programs)
        : m_rng(rng), m_exercises(exercises), m_programs(programs)
    {
    }

    // Plans the trainee's workout days backwards from the last log day until the
    // trainee's share of rows is reached, then fills in the numbers oldest first,
    // so that weights grow over the years.
    void writeLog(Trainee& t)
    {
        QList<QList<QString>> planned; // newest first: the exercises of each workout day
        QList<QDate> plannedDays;
        int remaining = t.quota;
        // Ends each trainee's log 0 to 2 days before the last log day, so trainees do not all stop
        // on the same day.
        QDate day = lastLogDate().addDays(-m_rng.between(0, 2));
        // Shifts, by 0 to 6 days, which calendar day counts as routine day 1 for this trainee.
        const QDate cycleStart = QDate(1990, 1, 1).addDays(m_rng.below(7));
        int breakDays = 0;
        while (remaining > 0) {
            // Stops the backward walk when the routine never yields a row, for example when every
            // day is "off" or "repeat", since remaining would then never drop.
            if (day.year() < 1950)
                throw DbError(DbErrorCode::GeneralEngine,
                              QStringLiteral("routine without workout days: ") + t.routine->name);
            // today is captured before stepping back, so the continue statements below still move
            // the walk one day per pass.
            const QDate today = day;
            day = day.addDays(-1);
            if (breakDays > 0) {
                --breakDays;
                continue;
            }
            // About 0.4% of days start a break of 5 to 21 further days. The current day is skipped
            // as well.
            if (m_rng.chance(0.004)) { // a holiday, an illness
                breakDays = m_rng.between(5, 21);
                continue;
            }
            // The outer + 7 and % 7 keep the result in 0..6 even when today is before cycleStart
            // and the remainder is negative. For example, a difference of -3 gives -3, then 4,
            // then 4.
            const int cycleDay = static_cast<int>(((cycleStart.daysTo(today) % 7) + 7) % 7);
            const QStringList& programs = t.routine->days[cycleDay];
            // Only the first entry is checked. An "off" or "repeat" day is never mixed with
            // programs in routineDefs.
            if (programs.front() == QLatin1String("off") ||
                programs.front() == QLatin1String("repeat"))
                continue;
            // About 12% of scheduled days are skipped.
            if (!m_rng.chance(0.88))
                continue; // skipped
            QStringList candidates;
            for (const QString& program : programs)
                candidates += m_programs.value(program);
            // Targets 4 to 8 exercises, capped at what the day's programs offer. For example, 13
            // candidates with a draw of 6 lose seven random entries, and the survivors keep their
            // program order.
            const int wanted =
                std::min<int>(static_cast<int>(candidates.size()), m_rng.between(4, 8));
            QStringList chosen = candidates;
            while (chosen.size() > wanted)
                chosen.removeAt(m_rng.below(static_cast<int>(chosen.size())));
            QList<QString> rows;
            for (const QString& exercise : std::as_const(chosen)) {
                rows << exercise;
                // About 6% of exercises are logged twice on the same day.
                if (m_rng.chance(0.06))
                    rows << exercise; // a second entry the same day: a drop set, a second run
            }
            // Trims the oldest planned day so that the rows across all days add up to exactly the
            // quota.
            if (rows.size() > remaining)
                rows = rows.mid(0, remaining);
            remaining -= static_cast<int>(rows.size());
            planned << rows;
            plannedDays << today;
        }

        // Days were appended newest first, so the last entry is the oldest.
        t.firstDay = plannedDays.back();
        // The span is at least one day, so progress can never divide by zero. For example, with a
        // 3650-day span, a day 1825 days after the first has progress 0.5.
        const double span =
            static_cast<double>(std::max<qint64>(1, t.firstDay.daysTo(lastLogDate())));
        // Walks backwards so t.days ends up oldest first and the per-row draws happen in date
        // order.
        for (qsizetype i = planned.size() - 1; i >= 0; --i) {
            const QDate date = plannedDays[i];
            const double progress = static_cast<double>(t.firstDay.daysTo(date)) / span;
            t.days << workoutDay(t, date, planned[i], progress);
        }
        // Runs after firstDay is set, because the growth rows start from its month.
        writeGrowth(t);
    }

private:
    QList<LogRow> workoutDay(const Trainee& t, const QDate& date, const QList<QString>& exercises,
                             double progress)
    {
        // Days before the cutoff get no location, course or duration. Every row of a day shares
        // one location.
        const bool hasLocation = date >= locationFieldsSince();
        QVariant location;
        if (hasLocation) {
            // Location draws cascade: 2% "(none)", then 1% of the rest an odd place, otherwise the
            // trainee's usual place. Trainees with where == 3 go to the club 60% of the time.
            if (m_rng.chance(0.02))
                location = QStringLiteral("(none)");
            else if (m_rng.chance(0.01))
                location = m_rng.pick(kOtherLocations);
            else if (t.where == 1)
                location = QStringLiteral("home");
            else if (t.where == 2)
                location = QStringLiteral("club");
            else
                location = m_rng.chance(0.6) ? QStringLiteral("club") : QStringLiteral("home");
        }
        QList<LogRow> rows;
        // A 5 to 15 minute base, to which cardio minutes and 2.5 minutes per strength set are
        // added. For example, 10 + a 30-minute run + two exercises of 4 sets gives 10 + 30 + 20 =
        // 60.
        double minutes = m_rng.between(5, 15);
        for (const QString& exercise : exercises) {
            LogRow row;
            row.date = date;
            row.exercise = exercise;
            row.location = location;
            // value() returns an empty ExerciseInfo for unknown names, which falls into the
            // strength branch below.
            const ExerciseInfo info = m_exercises.value(exercise);
            if (info.group == QLatin1String("general")) {
                const auto it = cardioDefs().constFind(exercise);
                const CardioDef def = it != cardioDefs().cend() ? *it : CardioDef{20, 40, 0.0, {}};
                const int time = m_rng.between(def.minTime, def.maxTime);
                row.time = static_cast<double>(time);
                if (def.milesPerMinute > 0) {
                    // Pace rises from 0.85x to 1.10x the base pace across the log, varies by up to
                    // 7% either way, and scales with the square root of strength. For example,
                    // Running at progress 1 with neutral factors covers 0.1155 miles a minute, so
                    // 40 minutes gives 4.62, stored as 4.6.
                    const double pace = def.milesPerMinute * (0.85 + 0.25 * progress) *
                                        m_rng.uniform(0.93, 1.07) * std::sqrt(t.strength);
                    row.distance = std::round(time * pace * 10.0) / 10.0;
                }
                // Courses are only picked where location fields exist.
                if (hasLocation && !def.courses.isEmpty())
                    row.course = m_rng.pick(def.courses);
                if (m_rng.chance(0.04))
                    row.description = m_rng.pick(kCardioNotes);
                minutes += time;
            } else {
                // 15% of exercises get five sets; the rest get three or four.
                const int sets = m_rng.chance(0.15) ? 5 : m_rng.between(3, 4);
                // Repeats weight the pick, so 10 reps comes up with odds 3 in 9.
                static const QList<int> reps = {6, 8, 8, 10, 10, 10, 12, 12, 15};
                row.sets = static_cast<double>(sets);
                row.reps = static_cast<double>(m_rng.pick(reps));
                const double load = equipmentLoad(info.equipment) * groupFactor(info.group);
                double weight = 0;
                if (load > 0) {
                    const double step = info.equipment == QLatin1String("dumbbell") ||
                                                info.equipment == QLatin1String("kettlebell")
                                            ? 2.5
                                            : 5.0;
                    // The weight grows from 0.65x to 1.15x the personal load as progress goes from
                    // 0 to 1, with about 4% noise. For example, a barbell chest exercise at
                    // progress 0.5 with neutral factors gives 95 * 1.2 * 0.9 = 102.6. Dividing by
                    // the 5-unit step gives 20.52, which rounds to 21, so the logged weight is
                    // 105.
                    weight = load * personalFactor(t, exercise) * (0.65 + 0.5 * progress) *
                             (1.0 + m_rng.normal(0.0, 0.04));
                    // Never below one step, so heavy noise cannot produce a zero or negative
                    // weight.
                    weight = std::max(step, std::round(weight / step) * step);
                }
                row.weight = weight;
                if (m_rng.chance(0.04))
                    row.description = m_rng.pick(kStrengthNotes);
                minutes += sets * 2.5;
            }
            rows << row;
        }
        // Every row of the day carries the whole session length, not its own share.
        if (hasLocation)
            for (LogRow& row : rows)
                row.duration = static_cast<int>(std::round(minutes));
        return rows;
    }

    // How strong this trainee is at this exercise, relative to the average.
    double personalFactor(const Trainee& t, const QString& exercise)
    {
        const QString key = t.name + u'\n' + exercise;
        auto it = m_personal.constFind(key);
        if (it == m_personal.cend())
            it = m_personal.insert(key, t.strength * m_rng.uniform(0.85, 1.15));
        return *it;
    }

    // One row per calendar month, from the month of the first workout through the month of the
    // last log day. Height stays fixed while the girths drift by small normal steps, each kept on
    // the quarter grid.
    void writeGrowth(Trainee& t)
    {
        double height = quarterStep(m_rng.uniform(62, 75));
        const double usualWeight = m_rng.uniform(130, 220);
        double weight = usualWeight;
        double chest = quarterStep(m_rng.uniform(36, 44));
        double waist = quarterStep(m_rng.uniform(28, 38));
        double hips = quarterStep(m_rng.uniform(34, 42));
        double thigh = quarterStep(m_rng.uniform(19, 24));
        double calf = quarterStep(m_rng.uniform(13, 16));
        double upperArm = quarterStep(m_rng.uniform(11, 15));
        double foreArm = quarterStep(m_rng.uniform(9.5, 12));
        QDate month(t.firstDay.year(), t.firstDay.month(), 1);
        while (month <= lastLogDate()) {
            // below(28) keeps the day inside every month, including February. The clamp stops the
            // final month from passing the last log day.
            QDate date = month.addDays(m_rng.below(28));
            if (date > lastLogDate())
                date = lastLogDate();
            // Weight moves 10% of the way back toward usualWeight each month, plus noise. For
            // example, from 150 with a usual weight of 170 it gains 2 before noise. Only the
            // stored copy is rounded to quarters.
            weight += 0.1 * (usualWeight - weight) + m_rng.normal(0.0, 1.5);
            chest = quarterStep(chest + m_rng.normal(0.02, 0.15));
            waist = quarterStep(waist + m_rng.normal(0.0, 0.15));
            hips = quarterStep(hips + m_rng.normal(0.0, 0.1));
            thigh = quarterStep(thigh + m_rng.normal(0.01, 0.1));
            calf = quarterStep(calf + m_rng.normal(0.0, 0.05));
            upperArm = quarterStep(upperArm + m_rng.normal(0.01, 0.08));
            foreArm = quarterStep(foreArm + m_rng.normal(0.0, 0.05));
            GrowthRow row{
                date,    height,   quarterStep(weight), chest, waist, hips, thigh, calf, upperArm,
                foreArm, QString()};
            if (m_rng.chance(0.1))
                row.note = m_rng.pick(kGrowthNotes);
            t.growth << row;
            month = month.addMonths(1);
        }
    }

    Random& m_rng;
    const QHash<QString, ExerciseInfo>& m_exercises;
    const QHash<QString, QStringList>& m_programs;
    QHash<QString, double> m_personal;
};

// --- Writing ------------------------------------------------------------------------

// One INSERT prepared once and run for every row, with the values bound.
class Inserter
{
public:
    // Each field becomes a bracketed column with its own placeholder. The values passed to insert
    // must match the fields in count and order. The Database must outlive the Inserter.
    Inserter(const Database& db, const QString& table, const QStringList& fields) : m_db(db)
    {
        QStringList columns;
        QStringList marks;
        for (const QString& f : fields) {
            columns << QStringLiteral("[%1]").arg(f);
            marks << QStringLiteral("?");
        }
        m_sql =
            QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }

    void insert(const QVariantList& values)
    {
        m_db.execRepeated(m_sql, values);
        // Counts calls made through this Inserter only, not rows already present in the table.
        ++m_rows;
    }
    int rows() const { return m_rows; }

private:
    const Database& m_db;
    QString m_sql;
    int m_rows = 0;
};

// Table and field names are pasted into the SQL, so only constant names are passed. Duplicate
// values collapse in the set.
QSet<QString> existingNames(const Database& db, const QString& table, const QString& field)
{
    QSet<QString> names;
    QSqlQuery q = db.select(QStringLiteral("SELECT [%1] FROM [%2]").arg(field, table));
    while (q.next())
        names.insert(q.value(0).toString());
    return names;
}

qint64 rowCount(const Database& db, const QString& table)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT count(*) FROM [%1]").arg(table));
    // Returns 0 when the query yields no row.
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Adds the exercises, programs, routines, starting sets and wizard rules of the
// synthetic catalogue that the shipped one lacks (by name).
void addCatalogue(const Database& db, GeneratedCounts& counts)
{
    // Read before any insert, so starting sets are added only when the table was empty at the
    // start. If it already held rows, the new exercises get none.
    const bool startingSetsEmpty = rowCount(db, QStringLiteral("startingSetsAndReps")) == 0;
    const QSet<QString> exercises =
        existingNames(db, QStringLiteral("exercises"), QStringLiteral("ExerciseNickName"));
    Inserter exercise(db, QStringLiteral("exercises"),
                      {"Exercise", "ExerciseNickName", "MuscleGroup", "Muscle", "EquipmentType",
                       "Position", "Description", "Benefit"});
    Inserter starting(db, QStringLiteral("startingSetsAndReps"),
                      {"Exercise", "Level", "Reps", "Weight"});
    for (const ExerciseDef& e : kExercises) {
        const QString name = QString::fromUtf8(e.name);
        if (exercises.contains(name))
            continue;
        const QString group = QString::fromUtf8(e.group);
        const QString description =
            QStringLiteral("%1 with the %2, %3. Move under control through the full range of "
                           "motion; breathe out as you lift and in as you lower.")
                .arg(name, QString::fromUtf8(e.equipment), QString::fromUtf8(e.position));
        const QString benefit = group == QLatin1String("general")
                                    ? QStringLiteral("Builds endurance of the heart and lungs.")
                                    : QStringLiteral("Builds strength and size of the %1.")
                                          .arg(QString::fromUtf8(e.muscle).toLower());
        // The name serves as both the exercise and its nickname. The nickname is what programs,
        // the log and the duplicate check refer to.
        exercise.insert({name, name, group, QString::fromUtf8(e.muscle),
                         QString::fromUtf8(e.equipment), QString::fromUtf8(e.position), description,
                         benefit});
        if (startingSetsEmpty) {
            for (int level = 1; level <= 5; ++level) {
                // A cardio exercise gets a single one-rep row per level. Weight is always 0.
                const QList<int> reps =
                    group == QLatin1String("general") ? QList<int>{1} : startingReps()[level - 1];
                for (int r : reps)
                    starting.insert({name, level, static_cast<double>(r), 0});
            }
        }
    }
    // Counts only the exercises added here, not the ones already stored.
    counts.exercises = exercise.rows();

    const QSet<QString> programs =
        existingNames(db, QStringLiteral("programNames"), QStringLiteral("ProgramName"));
    Inserter programName(db, QStringLiteral("programNames"), {"ProgramName", "Description"});
    Inserter program(db, QStringLiteral("program"), {"ProgramName", "ExerciseNickName", "Level"});
    for (const ProgramDef& p : programDefs()) {
        if (programs.contains(p.name))
            continue;
        programName.insert({p.name, p.description});
        for (const QString& e : p.exercises)
            program.insert({p.name, e, 1});
    }
    counts.programs = programName.rows();

    const QSet<QString> routines =
        existingNames(db, QStringLiteral("routineNames"), QStringLiteral("Routine"));
    Inserter routineName(db, QStringLiteral("routineNames"), {"Routine", "Description"});
    Inserter routine(db, QStringLiteral("routine"), {"Routine", "Day", "ProgramName"});
    for (const RoutineDef& r : routineDefs()) {
        if (routines.contains(r.name))
            continue;
        routineName.insert({r.name, r.description});
        // Every entry of every day, "off" and "repeat" included, becomes a routine row under its
        // day number from 1 to 7.
        for (int day = 1; day <= 7; ++day)
            for (const QString& p : r.days[day - 1])
                routine.insert({r.name, day, p});
    }
    counts.routines = routineName.rows();

    // Filled only when the table is empty: one row for each of the 3 * 3 * 3 = 27 combinations.
    if (rowCount(db, QStringLiteral("workoutWizard")) == 0) {
        Inserter wizard(db, QStringLiteral("workoutWizard"),
                        {"Age", "Goal", "Equipment", "WizardRoutine"});
        for (int age = 1; age <= 3; ++age)
            for (int goal = 1; goal <= 3; ++goal)
                for (int equipment = 1; equipment <= 3; ++equipment)
                    wizard.insert({age, goal, equipment, wizardRoutine(age, goal, equipment)});
    }
}

// The catalogue as the log needs it: each exercise's group and equipment, and
// each program's exercises, as stored (whether shipped or synthetic).
void readCatalogue(const Database& db, QHash<QString, ExerciseInfo>& exercises,
                   QHash<QString, QStringList>& programs)
{
    // Reading in rowid order keeps the first row of any duplicate nickname. Groups are lowercased
    // to match the groupFactor keys and the "general" test.
    QSqlQuery e = db.select(QStringLiteral("SELECT [ExerciseNickName], [MuscleGroup], "
                                           "[EquipmentType] FROM [exercises] ORDER BY rowid"));
    while (e.next()) {
        const QString name = e.value(0).toString();
        if (!exercises.contains(name))
            exercises.insert(name, {e.value(1).toString().toLower(), e.value(2).toString()});
    }
    QSqlQuery p = db.select(
        QStringLiteral("SELECT [ProgramName], [ExerciseNickName] FROM [program] ORDER BY rowid"));
    // Exercises build up per program in rowid order, so writeLog sees them in stored order.
    // Duplicate program rows yield duplicate candidates.
    while (p.next())
        programs[p.value(0).toString()] << p.value(1).toString();
}

} // namespace

GeneratedCounts generateDatabase(const QString& path, const DataSize& size, std::uint32_t seed)
{
    // Builds the file first; everything below adds to what it holds.
    Schema::createShippedDatabase(path);
    Database db = Database::open(path);
    GeneratedCounts counts;
    // The only Random. It is drawn from for the shares, the trainee fields, the logs, the ages and
    // the user rows, in that order.
    Random rng(seed);
    {
        // All inserts share this transaction. commit is reached only if nothing above it throws,
        // which includes the throw in writeLog.
        DbTransaction transaction(db);
        addCatalogue(db, counts);
        QHash<QString, ExerciseInfo> exercises;
        QHash<QString, QStringList> programs;
        readCatalogue(db, exercises, programs);

        // The trainees and their shares of the log: the first has logged longest.
        QList<Trainee> trainees(size.trainees);
        double totalShare = 0;
        QList<double> shares;
        for (int k = 0; k < size.trainees; ++k) {
            // The first trainee gets share 1.6, against 0.6 to 1.2 for the others, so that trainee
            // has the largest quota and the longest log.
            shares << (k == 0 ? 1.6 : rng.uniform(0.6, 1.2));
            totalShare += shares.back();
        }
        int assigned = 0;
        for (int k = 0; k < size.trainees; ++k) {
            Trainee& t = trainees[k];
            // Names past the twelfth get a suffix. For example, k = 12 gives "Alex 2" and k = 25
            // gives "Bob 3", keeping every name unique for m_personal and the log.
            t.name = kFirstNames[k % kFirstNames.size()];
            if (k >= kFirstNames.size())
                t.name += QStringLiteral(" %1").arg(k / kFirstNames.size() + 1);
            t.routine = &routineDefs()[k % routineDefs().size()];
            t.where = rng.between(1, 3);
            t.level = rng.between(1, 5);
            t.strength = rng.uniform(0.7, 1.4);
            // Truncation leaves a remainder, which goes to the first trainee so the quotas add up
            // to size.logRows exactly. For example, 1000 rows and one trainee give 1000 * 1.6 /
            // 1.6 = 1000.
            t.quota = static_cast<int>(size.logRows * shares[k] / totalShare);
            assigned += t.quota;
        }
        if (!trainees.isEmpty())
            trainees[0].quota += size.logRows - assigned;

        LogWriter writer(rng, exercises, programs);
        for (Trainee& t : trainees) {
            writer.writeLog(t);
            // Old enough to have started training at 16 or later.
            const int yearsLogged = static_cast<int>(t.firstDay.daysTo(lastLogDate()) / 365);
            t.age = yearsLogged + rng.between(16, 45);
        }

        Inserter user(db, QStringLiteral("user"),
                      {"LikesToBeCalled", "Routine",           "TypeOfWorkout",
                       "WhereToWorkout",  "ExpertiseLevel",    "YearsOld",
                       "StartDate",       "FirstName",         "MiddleName",
                       "LastName",        "Address",           "City",
                       "State",           "PostalCode",        "HomePhone",
                       "WorkPhone",       "EMailName",         "Organization",
                       "Birthdate",       "EmrgcyContactName", "EmrgcyContactPhone"});
        for (int k = 0; k < trainees.size(); ++k) {
            const Trainee& t = trainees[k];
            const QString last = kLastNames[k % kLastNames.size()];
            // Goes back age years, then 1 to 360 more days.
            const QDate birth = lastLogDate().addYears(-t.age).addDays(-rng.between(1, 360));
            // Age at the first workout, stored as text, with a floor of 8.
            const int ageThen = t.age - static_cast<int>(t.firstDay.daysTo(lastLogDate()) / 365);
            user.insert({t.name,
                         t.routine->name,
                         t.routine->typeOfWorkout,
                         t.where,
                         t.level,
                         QString::number(std::max(8, ageThen)),
                         t.firstDay.addDays(-1),
                         t.name,
                         kMiddleNames[k % kMiddleNames.size()],
                         last,
                         QStringLiteral("%1 %2").arg(rng.between(2, 980)).arg(rng.pick(kStreets)),
                         rng.pick(kCities),
                         rng.pick(kStates),
                         QStringLiteral("%1").arg(rng.between(10000, 99999)),
                         QStringLiteral("555-01%1").arg(rng.between(10, 99)),
                         rng.chance(0.5) ? QStringLiteral("555-02%1").arg(rng.between(10, 99))
                                         : QStringLiteral(""),
                         QStringLiteral("%1.%2@example.com").arg(t.name.toLower(), last.toLower()),
                         rng.pick(kOrganizations),
                         birth.toString(Qt::ISODate),
                         QStringLiteral("%1 %2").arg(rng.pick(kFirstNames), last),
                         QStringLiteral("555-03%1").arg(rng.between(10, 99))});
        }
        counts.trainees = user.rows();

        // The log as it was written: day by day, each trainee's workout in one go.
        struct DayRef
        {
            QDate date;
            int trainee;
            const QList<LogRow>* rows;
        };
        // Each DayRef points into a trainee's days list. The trainees are not changed after this
        // point, so the pointers stay valid through the insert loop.
        std::vector<DayRef> days;
        for (int k = 0; k < trainees.size(); ++k)
            for (const QList<LogRow>& d : std::as_const(trainees[k].days))
                days.push_back({d.front().date, k, &d});
        // Orders rows by date, then by trainee index, so the table reads as if logged day by day.
        // Each trainee plans at most one day per date.
        std::stable_sort(days.begin(), days.end(), [](const DayRef& a, const DayRef& b) {
            return a.date != b.date ? a.date < b.date : a.trainee < b.trainee;
        });
        Inserter log(db, QStringLiteral("setsAndReps"),
                     {"LikesToBeCalled", "Date", "ExerciseNickName", "Sets", "Reps", "Weight",
                      "Time", "Distance", "Description", "Location", "Duration", "Course"});
        // A day's rows go in together, in the order workoutDay produced them.
        for (const DayRef& d : days) {
            const QString& name = trainees[d.trainee].name;
            for (const LogRow& r : *d.rows)
                log.insert({name, r.date, r.exercise, r.sets, r.reps, r.weight, r.time, r.distance,
                            r.description, r.location, r.duration, r.course});
        }
        counts.logRows = log.rows();

        struct GrowthRef
        {
            int trainee;
            const GrowthRow* row;
        };
        std::vector<GrowthRef> growth;
        for (int k = 0; k < trainees.size(); ++k)
            for (const GrowthRow& g : std::as_const(trainees[k].growth))
                growth.push_back({k, &g});
        // Same ordering as the log: by date, then by trainee.
        std::stable_sort(growth.begin(), growth.end(), [](const GrowthRef& a, const GrowthRef& b) {
            return a.row->date != b.row->date ? a.row->date < b.row->date : a.trainee < b.trainee;
        });
        Inserter growthRows(db, QStringLiteral("growth"),
                            {"LikesToBeCalled", "Date", "Height", "Weight", "ChestSize",
                             "WaistSize", "HipsSize", "ThighSize", "CalfSize", "UpperArmSize",
                             "ForeArmSize", "Note"});
        for (const GrowthRef& g : growth) {
            const GrowthRow& r = *g.row;
            growthRows.insert({trainees[g.trainee].name, r.date, r.height, r.weight, r.chest,
                               r.waist, r.hips, r.thigh, r.calf, r.upperArm, r.foreArm,
                               r.note.isEmpty() ? QStringLiteral("") : r.note});
        }
        counts.growthRows = growthRows.rows();
        // Commits everything at once. The transaction object goes out of scope before the database
        // is closed.
        transaction.commit();
    }
    db.close();
    return counts;
}

} // namespace Bench
