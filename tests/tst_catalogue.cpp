// The sample catalogue of the shipped database: enough of everything, every
// name pointing at a row that exists, and a starting routine for every answer
// of the new-trainee wizard.
//
// Each rule is a query that lists the rows breaking it; a rule holds when its
// query returns nothing.
#include "data/Database.h"
#include "support/TestEnv.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// The seven muscle groups, the twelve sports of the new-trainee wizard, the
// days of a routine and the three wizard codes as SQL tables.
const char* const kGroups =
    "groups(g) AS (VALUES ('shoulders'), ('back'), ('chest'), ('arms'), ('abdominals'), ('legs'), "
    "('general'))";
// Kept in lower case because each use matches a sport with instr against lower(WizardRoutine), so
// a routine named "Soccer Conditioning" still matches 'soccer'.
const char* const kSports =
    "sports(s) AS (VALUES ('soccer'), ('baseball and softball'), ('basketball'), ('tennis'), "
    "('skiing'), ('wrestling'), ('swimming'), ('gymnastics'), ('volleyball'), ('football'), "
    "('track'), ('golf'))";
// Joined with routineNames in the all-seven-days rule so that every pair of routine and day is
// checked. A routine with no row for day 4 yields one offending row, "<routine> day 4".
const char* const kDays = "days(d) AS (VALUES (1), (2), (3), (4), (5), (6), (7))";
// Used three times under the aliases a, g and e, which kProposed reads as age, goal and equipment.
// Together they give 3 × 3 × 3 = 27 wizard answers.
const char* const kCodes = "codes(c) AS (VALUES (1), (2), (3))";

// Equipment a trainee has at home.
const char* const kHomeEquipment =
    "('body weight', 'dumbbell', 'resistance band', 'none', 'jump rope', 'bicycle')";

// Equipment a sport routine may ask for: the sport routine goes to everyone who
// names the sport, whatever their age and place, so it needs nothing a home
// lacks beyond a step, a ball to throw against a wall and, for swimmers, the
// pool they swim in.
const char* const kSportEquipment =
    "('body weight', 'dumbbell', 'resistance band', 'none', 'jump rope', 'bicycle', "
    "'step or box', 'medicine ball', 'pool')";

// The routines the wizard hands out for a sport: those of the rows whose
// routine name holds a sport's name.
const char* const kSportRoutines =
    "sportRoutines(sr) AS (SELECT DISTINCT w.WizardRoutine FROM workoutWizard w, sports "
    "WHERE instr(lower(w.WizardRoutine), s) > 0)";

// What a routine day loads. A unit is the exercise's specific muscle, except
// that all abdominal exercises load one unit, and that the lower back and the
// hamstrings also form one unit: a deadlift, a Romanian deadlift and a back
// extension load both, whichever one the exercise names. Light work loads
// nothing: cardio (the "general" group) and the deep-core holds (plank, dead
// bug, bird dog), which are low-load work that may be done every day. Every
// other exercise of a day's programs counts as working sets for its unit.
const char* const kDayLoads =
    "exerciseUnits(x, unit) AS (SELECT ExerciseNickName, CASE WHEN MuscleGroup = 'abdominals' "
    "THEN 'abdominals' ELSE Muscle END FROM exercises WHERE MuscleGroup <> 'general' "
    "AND Muscle <> 'Deep core' UNION SELECT ExerciseNickName, 'lower back and hamstrings' "
    "FROM exercises WHERE Muscle IN ('Lower back', 'Hamstrings')), "
    "dayLoads(routine, day, unit) AS (SELECT DISTINCT r.Routine, r.Day, u.unit FROM routine r "
    "JOIN program p ON p.ProgramName = r.ProgramName JOIN exerciseUnits u ON u.x = "
    "p.ExerciseNickName)";

// Jumping exercises: the names that hold "jump", "bound" or "burpee".
const char* const kJumps =
    "(instr(lower(x.ExerciseNickName), 'jump') > 0 OR instr(lower(x.ExerciseNickName), 'bound') "
    "> 0 OR instr(lower(x.ExerciseNickName), 'burpee') > 0)";

// The routine the wizard proposes for an age group, goal and place: the first
// matching workoutWizard row in table order.
const char* const kProposed =
    "(SELECT w.WizardRoutine FROM workoutWizard w WHERE w.Age = a.c AND w.Goal = g.c "
    "AND w.Equipment = e.c ORDER BY w.rowid LIMIT 1)";

// Builds one WITH clause from the given tables, joined by ", ". For example, with({kDays}, "SELECT
// d FROM days") gives "WITH days(d) AS (...) SELECT d FROM days". Tables are emitted in list
// order, so a table that reads another must come after it: kSportRoutines needs kSports first.
// kDayLoads can be passed as one entry because it already holds two comma-separated tables.
QString with(std::initializer_list<const char*> tables, const QString& select)
{
    QStringList parts;
    for (const char* t : tables)
        parts << QLatin1String(t);
    return QStringLiteral("WITH ") + parts.join(QStringLiteral(", ")) + QLatin1Char(' ') + select;
}

} // namespace

// Data-driven Qt test: rule_data() supplies one SQL query per catalogue rule, and rule() runs each
// one against the shipped database opened once for the whole class.
class tst_catalogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any rule row. The environment is created first because the database path
    // comes from it.
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        // Opened read-only, so no rule query can change the catalogue it checks.
        m_db = Database::open(m_env->dbPath(), Database::Mode::ReadOnly);
    }

    // Releases resources in the reverse order of initTestCase: the connection is closed before the
    // environment that supplied its path is destroyed.
    void cleanupTestCase()
    {
        m_db.close();
        m_env.reset();
    }

    // Each row's name is the rule shown in the test report, and its query must return one column
    // listing the rows that break the rule. Count rules use HAVING so that they return the count
    // only when it is out of range.
    void rule_data()
    {
        // The only column; rule() fetches it by this name.
        QTest::addColumn<QString>("offending");

        // Enough of everything.
        QTest::newRow("at least 60 exercises")
            << "SELECT count(*) FROM exercises HAVING count(*) < 60";
        // Lists a group when either side is missing. A group with muscles but no exercises is
        // reported once, by name.
        QTest::newRow("every muscle group has muscles and exercises")
            << with({kGroups}, "SELECT g FROM groups WHERE "
                               "NOT EXISTS (SELECT 1 FROM muscles m WHERE m.MuscleGroup = g) OR "
                               "NOT EXISTS (SELECT 1 FROM exercises x WHERE x.MuscleGroup = g)");
        // With 9 programs the query returns one row, 9, so the report reads "1 offending row(s):
        // 9".
        QTest::newRow("at least 12 programs")
            << "SELECT count(*) FROM programNames HAVING count(*) < 12";
        QTest::newRow("at least 10 routines")
            << "SELECT count(*) FROM routineNames HAVING count(*) < 10";
        // Combines two checks. The count row appears only when there are fewer than 25 tips. Each
        // tip under 20 characters after trimming, or NULL, is reported by its rowid.
        QTest::newRow("at least 25 tips, none empty")
            << "SELECT count(*) FROM tips HAVING count(*) < 25 "
               "UNION ALL SELECT rowid FROM tips WHERE length(trim(coalesce(Tip, ''))) < 20";
        // The count row catches a wrong number of levels or duplicates, for example five rows with
        // level 3 twice. The second part reports each level out of range or with a blank caption.
        QTest::newRow("five levels 1 to 5 with captions")
            << "SELECT count(*) FROM levels HAVING count(*) <> 5 OR count(DISTINCT Level) <> 5 "
               "UNION ALL SELECT Level FROM levels WHERE Level NOT BETWEEN 1 AND 5 "
               "OR length(trim(coalesce(Description, ''))) = 0";

        // Exercises.
        QTest::newRow("exercise name equals its nickname")
            << "SELECT Exercise FROM exercises WHERE Exercise IS NOT ExerciseNickName";
        // NOT IN compares with case, so 'Chest' is reported. NULL is tested apart because NULL NOT
        // IN (...) yields NULL and would let the row pass.
        QTest::newRow("exercise in a lower-case muscle group")
            << with({kGroups}, "SELECT Exercise FROM exercises WHERE MuscleGroup IS NULL "
                               "OR MuscleGroup NOT IN (SELECT g FROM groups)");
        // Requires that the pair of muscle and group exists in muscles, not just the muscle. A
        // muscle listed under a different group fails. coalesce keeps a NULL muscle readable in
        // the report, since concatenating NULL gives NULL.
        QTest::newRow("exercise muscle belongs to its group")
            << "SELECT Exercise || ': ' || coalesce(Muscle, '(null)') FROM exercises x WHERE NOT "
               "EXISTS "
               "(SELECT 1 FROM muscles m WHERE m.Muscle = x.Muscle AND m.MuscleGroup = "
               "x.MuscleGroup)";
        // Equipment is matched by its Description text, not by its Type number.
        QTest::newRow("exercise equipment exists")
            << "SELECT Exercise || ': ' || coalesce(EquipmentType, '(null)') FROM exercises "
               "WHERE EquipmentType IS NULL OR EquipmentType NOT IN (SELECT Description FROM "
               "equipment)";
        // Same pattern as the equipment rule: NULL is reported explicitly because NOT IN alone
        // would skip it.
        QTest::newRow("exercise position exists")
            << "SELECT Exercise || ': ' || coalesce(Position, '(null)') FROM exercises "
               "WHERE Position IS NULL OR Position NOT IN (SELECT Position FROM position)";
        // Minimum lengths count trimmed text, and NULL counts as length 0.
        QTest::newRow("exercise has a how-to and a benefit")
            << "SELECT Exercise FROM exercises WHERE length(trim(coalesce(Description, ''))) < 80 "
               "OR length(trim(coalesce(Benefit, ''))) < 30";
        // Crosses every exercise with levels 1 to 5. An exercise with no starting rows at level 2,
        // or with seven rows there, is reported as "<exercise> level 2".
        QTest::newRow("starting sets for every exercise at every level, 1 to 6 sets")
            << "WITH levels5(l) AS (VALUES (1), (2), (3), (4), (5)) "
               "SELECT x.Exercise || ' level ' || l FROM exercises x, levels5 WHERE "
               "(SELECT count(*) FROM startingSetsAndReps s WHERE s.Exercise = x.Exercise "
               "AND s.Level = l) NOT BETWEEN 1 AND 6";
        // Cardio is the 'general' group. Each such exercise must have exactly one row per level,
        // while other exercises may have up to six.
        QTest::newRow("cardio starting workload is one row of minutes per level")
            << "SELECT Exercise || ' level ' || Level FROM startingSetsAndReps WHERE Exercise IN "
               "(SELECT Exercise FROM exercises WHERE MuscleGroup = 'general') "
               "GROUP BY Exercise, Level HAVING count(*) <> 1";
        // typeof rejects reps stored as text such as '10'. Weight IS NOT 0 also rejects NULL,
        // which = would let pass. Level coalesces to '?' so a NULL level still yields a readable
        // row.
        QTest::newRow("starting sets: known exercise, level 1 to 5, reps a number, weight 0")
            << "SELECT coalesce(Exercise, '(null)') || ' level ' || coalesce(Level, '?') "
               "FROM startingSetsAndReps WHERE Exercise NOT IN (SELECT Exercise FROM exercises) "
               "OR Level NOT BETWEEN 1 AND 5 OR typeof(Reps) NOT IN ('integer', 'real') "
               "OR Reps <= 0 OR Weight IS NOT 0";

        // Programs and routines.
        QTest::newRow("program description present, at most 255 characters")
            << "SELECT ProgramName FROM programNames WHERE length(trim(coalesce(Description, ''))) "
               "= 0 "
               "OR length(Description) > 255";
        // A program in programNames with no row in program is reported.
        QTest::newRow("every program has exercises")
            << "SELECT ProgramName FROM programNames n WHERE NOT EXISTS "
               "(SELECT 1 FROM program p WHERE p.ProgramName = n.ProgramName)";
        // Level IS NOT 1 also flags a NULL level, so every program row must carry level 1.
        QTest::newRow("program rows: known program, known exercise, level 1")
            << "SELECT coalesce(ProgramName, '(null)') || ': ' || coalesce(ExerciseNickName, "
               "'(null)') "
               "FROM program WHERE ProgramName NOT IN (SELECT ProgramName FROM programNames) "
               "OR ExerciseNickName NOT IN (SELECT ExerciseNickName FROM exercises) OR Level IS "
               "NOT 1";
        // Grouping by program and exercise reports each duplicated pair once, however many copies
        // exist.
        QTest::newRow("no exercise twice in a program")
            << "SELECT ProgramName || ': ' || ExerciseNickName FROM program "
               "GROUP BY ProgramName, ExerciseNickName HAVING count(*) > 1";
        // Only blankness is checked here. Routine descriptions have no length limit, unlike
        // program descriptions.
        QTest::newRow("routine description present")
            << "SELECT Routine FROM routineNames WHERE length(trim(coalesce(Description, ''))) = 0";
        // 'off' and 'repeat' are accepted as program names without a programNames row. NULL is
        // tested last because the NOT IN tests yield NULL for it rather than true.
        QTest::newRow("routine rows: known routine, day 1 to 7, known program or off or repeat")
            << "SELECT coalesce(Routine, '(null)') || ' day ' || coalesce(Day, '?') || ': ' "
               "|| coalesce(ProgramName, '(null)') FROM routine "
               "WHERE Routine NOT IN (SELECT Routine FROM routineNames) OR Day NOT BETWEEN 1 AND 7 "
               "OR (ProgramName NOT IN ('off', 'repeat') "
               "AND ProgramName NOT IN (SELECT ProgramName FROM programNames)) OR ProgramName IS "
               "NULL";
        // Checks only that each day exists. The rule that follows limits what a day may hold.
        QTest::newRow("every routine has all seven days") << with(
            {kDays}, "SELECT n.Routine || ' day ' || d FROM routineNames n, days WHERE NOT EXISTS "
                     "(SELECT 1 FROM routine r WHERE r.Routine = n.Routine AND r.Day = d)");
        // sum() counts the off or repeat rows of a day, so a day holding 'off' plus one program
        // gives sum 1 with count 2 and is reported. count(DISTINCT) drops duplicates and NULLs, so
        // a program listed twice on one day also differs from count(*).
        QTest::newRow("an off or repeat day holds nothing else; no program twice a day")
            << "SELECT Routine || ' day ' || Day FROM routine GROUP BY Routine, Day "
               "HAVING (sum(ProgramName IN ('off', 'repeat')) > 0 AND count(*) > 1) "
               "OR count(*) <> count(DISTINCT ProgramName)";

        // The new-trainee wizard's starting routine.
        QTest::newRow("every wizard row names a routine")
            << "SELECT rowid || ': ' || coalesce(WizardRoutine, '(null)') FROM workoutWizard "
               "WHERE WizardRoutine IS NULL OR WizardRoutine NOT IN (SELECT Routine FROM "
               "routineNames)";
        // Lists each combination, such as "2/1/3", whose first matching wizard row is missing or
        // names no routine. coalesce matters because a missing match gives NULL, and NULL NOT IN
        // (...) is not true, so the gap would go unreported.
        QTest::newRow("every age group, goal and place proposes a routine") << with(
            {kCodes},
            QStringLiteral("SELECT a.c || '/' || g.c || '/' || e.c FROM codes a, codes g, codes e "
                           "WHERE coalesce(%1, '') NOT IN (SELECT Routine FROM routineNames)")
                .arg(QLatin1String(kProposed)));
        // arg() fills both %1 markers with the same subquery. A proposed routine whose name
        // contains any sport is reported with its combination.
        QTest::newRow("a trainee with no sport is not proposed a sport routine")
            << with({kCodes, kSports},
                    QStringLiteral("SELECT a.c || '/' || g.c || '/' || e.c || ': ' || %1 "
                                   "FROM codes a, codes g, codes e WHERE EXISTS "
                                   "(SELECT 1 FROM sports WHERE instr(lower(%1), s) > 0)")
                        .arg(QLatin1String(kProposed)));
        // Takes the first wizard row, by rowid, whose lower-cased routine name contains the sport,
        // and requires it to name an existing routine. A sport with no such row is reported too.
        QTest::newRow("every sport finds its routine in any letter case")
            << with({kSports},
                    "SELECT s FROM sports WHERE coalesce((SELECT WizardRoutine FROM workoutWizard "
                    "WHERE instr(lower(WizardRoutine), s) > 0 ORDER BY rowid LIMIT 1), '') "
                    "NOT IN (SELECT Routine FROM routineNames)");
        // For each combination with place code 1, which this rule takes as home, it follows the
        // proposed routine through its days, programs and exercises. It reports any equipment
        // outside the home list. DISTINCT merges repeats across days and combinations.
        QTest::newRow("home routines need only home equipment")
            << with({kCodes}, QStringLiteral(
                                  "SELECT DISTINCT r.Routine || ': ' || x.ExerciseNickName || ' (' "
                                  "|| x.EquipmentType || ')' FROM codes a, codes g, codes e "
                                  "JOIN routine r ON r.Routine = %1 "
                                  "JOIN program p ON p.ProgramName = r.ProgramName "
                                  "JOIN exercises x ON x.ExerciseNickName = p.ExerciseNickName "
                                  "WHERE e.c = 1 AND x.EquipmentType NOT IN %2")
                                  .arg(QLatin1String(kProposed), QLatin1String(kHomeEquipment)));
        // Same join path as the home rule, limited to age code 3, which this rule's name takes as
        // 50 and over. It reports any barbell exercise in a proposed routine.
        QTest::newRow("routines for trainees of 50 and over use no barbell") << with(
            {kCodes}, QStringLiteral("SELECT DISTINCT r.Routine || ': ' || x.ExerciseNickName "
                                     "FROM codes a, codes g, codes e "
                                     "JOIN routine r ON r.Routine = %1 "
                                     "JOIN program p ON p.ProgramName = r.ProgramName "
                                     "JOIN exercises x ON x.ExerciseNickName = p.ExerciseNickName "
                                     "WHERE a.c = 3 AND x.EquipmentType = 'barbell'")
                          .arg(QLatin1String(kProposed)));

        // Sound programming.
        QTest::newRow("level captions: beginner, intermediate, then advanced; short")
            << "SELECT Level || ': ' || Description FROM levels WHERE length(Description) > 60 "
               "OR (Level = 1 AND Description NOT LIKE 'Beginner:%') "
               "OR (Level = 2 AND Description NOT LIKE 'Intermediate:%') "
               "OR (Level BETWEEN 3 AND 5 AND Description NOT LIKE 'Advanced:%')";
        // A sport row whose codes are a real answer could become the first match
        // for that answer once the general routine before it is deleted.
        QTest::newRow("sport rows carry codes no answer gives") << with(
            {kCodes, kSports},
            "SELECT DISTINCT w.rowid || ': ' || w.WizardRoutine FROM workoutWizard w, sports "
            "WHERE instr(lower(w.WizardRoutine), s) > 0 AND (w.Age IN (SELECT c FROM codes) "
            "OR w.Goal IN (SELECT c FROM codes) OR w.Equipment IN (SELECT c FROM codes))");
        // Day 7 follows day 6 and precedes day 1 of the next week.
        QTest::newRow("no unit loaded on two days in a row") << with(
            {kDayLoads}, "SELECT a.routine || ' days ' || a.day || ' and ' || b.day || ': ' || "
                         "a.unit FROM dayLoads a JOIN dayLoads b ON b.routine = a.routine "
                         "AND b.unit = a.unit AND b.day = a.day % 7 + 1");
        // An 'off' row on any day satisfies the rule.
        QTest::newRow("every routine has a day off")
            << "SELECT Routine FROM routineNames n WHERE NOT EXISTS "
               "(SELECT 1 FROM routine r WHERE r.Routine = n.Routine AND r.ProgramName = 'off')";
        // Working sets as above: the sets of exercises that load a unit, so
        // neither cardio nor the deep-core holds.
        QTest::newRow("at most 25 working sets a day at every level")
            << "SELECT r.Routine || ' day ' || r.Day || ' level ' || s.Level || ': ' || count(*) "
               "FROM routine r JOIN program p ON p.ProgramName = r.ProgramName "
               "JOIN exercises x ON x.ExerciseNickName = p.ExerciseNickName "
               "JOIN startingSetsAndReps s ON s.Exercise = x.Exercise "
               "WHERE x.MuscleGroup <> 'general' AND x.Muscle <> 'Deep core' "
               "GROUP BY r.Routine, r.Day, s.Level "
               "HAVING count(*) > 25";
        // Matches deadlifts by name and barbell by equipment, so dumbbell deadlifts are exempt.
        // Only starting rows at levels 1 and 2 are limited.
        QTest::newRow("barbell deadlifts at levels 1 and 2: at most 8 repetitions")
            << "SELECT s.Exercise || ' level ' || s.Level || ': ' || s.Reps "
               "FROM startingSetsAndReps s JOIN exercises x ON x.Exercise = s.Exercise "
               "WHERE instr(lower(s.Exercise), 'deadlift') > 0 AND x.EquipmentType = 'barbell' "
               "AND s.Level <= 2 AND s.Reps > 8";
        // A match anywhere in the description triggers the rule, and only an exercise nickname
        // containing "balance" satisfies it.
        QTest::newRow("a routine that promises balance holds balance work")
            << "SELECT Routine FROM routineNames n WHERE instr(lower(Description), 'balance') > 0 "
               "AND NOT EXISTS (SELECT 1 FROM routine r JOIN program p ON p.ProgramName = "
               "r.ProgramName WHERE r.Routine = n.Routine "
               "AND instr(lower(p.ExerciseNickName), 'balance') > 0)";
        // Checks every routine named for a sport, not only the ones the wizard proposes first,
        // against the wider sport equipment list. kSports is listed before kSportRoutines because
        // the latter reads it.
        QTest::newRow("sport routines fit any place") << with(
            {kSports, kSportRoutines},
            QStringLiteral("SELECT DISTINCT r.Routine || ': ' || x.ExerciseNickName || ' (' || "
                           "x.EquipmentType || ')' FROM sportRoutines JOIN routine r "
                           "ON r.Routine = sr JOIN program p ON p.ProgramName = "
                           "r.ProgramName JOIN exercises x ON x.ExerciseNickName = "
                           "p.ExerciseNickName WHERE x.EquipmentType NOT IN %1")
                .arg(QLatin1String(kSportEquipment)));
        // An exercise counts as a jump by its name, through kJumps. Its description must contain
        // the phrase "without jumping" in any letter case.
        QTest::newRow("sport routines: every jump says how to do it without jumping") << with(
            {kSports, kSportRoutines},
            QStringLiteral("SELECT DISTINCT r.Routine || ': ' || x.ExerciseNickName "
                           "FROM sportRoutines JOIN routine r ON r.Routine = sr "
                           "JOIN program p ON p.ProgramName = r.ProgramName "
                           "JOIN exercises x ON x.ExerciseNickName = p.ExerciseNickName "
                           "WHERE %1 AND instr(lower(x.Description), 'without jumping') = 0")
                .arg(QLatin1String(kJumps)));

        // Reference tables.
        QTest::newRow("equipment Type is the row number")
            << "SELECT Description FROM equipment q WHERE Type IS NOT "
               "(SELECT count(*) FROM equipment q2 WHERE q2.rowid <= q.rowid)";
        QTest::newRow("the ten default sport sites are there, with https addresses")
            << "WITH menu(m) AS (VALUES ('NFL'), ('NBA'), ('Total baseball'), ('Sports World'), "
               "('World Wellness on the Web'), ('Health Promotion on the Internet'), "
               "('National Bodybuilding and Fitness'), ('American Bodybuilding'), ('SI online'), "
               "('NBC Sports')) "
               "SELECT m FROM menu WHERE m NOT IN (SELECT MenuName FROM sportSites) "
               "UNION ALL SELECT MenuName FROM sportSites WHERE URL NOT LIKE 'https://%' "
               "OR instr(URL, ' ') > 0 OR length(URL) > 255";
        // Each part tags its name with a kind, so "exercise Squat" and "program Squat" stay
        // distinct in the report. UNION ALL keeps every duplicate.
        QTest::newRow("names are unique")
            << "SELECT 'exercise ' || Exercise FROM exercises GROUP BY Exercise HAVING count(*) > "
               "1 "
               "UNION ALL SELECT 'program ' || ProgramName FROM programNames GROUP BY ProgramName "
               "HAVING count(*) > 1 "
               "UNION ALL SELECT 'routine ' || Routine FROM routineNames GROUP BY Routine HAVING "
               "count(*) > 1 "
               "UNION ALL SELECT 'muscle ' || Muscle FROM muscles GROUP BY Muscle HAVING count(*) "
               "> 1 "
               "UNION ALL SELECT 'equipment ' || Description FROM equipment GROUP BY Description "
               "HAVING count(*) > 1 "
               "UNION ALL SELECT 'position ' || Position FROM position GROUP BY Position HAVING "
               "count(*) > 1 "
               "UNION ALL SELECT 'site ' || MenuName FROM sportSites GROUP BY MenuName HAVING "
               "count(*) > 1";
        // "(none)" is what the lists show for "nothing chosen".
        QTest::newRow("no name reads as (none)")
            << "SELECT 'location' FROM locations WHERE Location = '(none)' "
               "UNION ALL SELECT 'course' FROM courses WHERE Course = '(none)' "
               "UNION ALL SELECT 'routine' FROM routineNames WHERE Routine = '(none)' "
               "UNION ALL SELECT 'program' FROM programNames WHERE ProgramName = '(none)' "
               "UNION ALL SELECT 'exercise' FROM exercises WHERE ExerciseNickName = '(none)' "
               "UNION ALL SELECT 'trainee' FROM user WHERE LikesToBeCalled = '(none)'";
        // Each table's name column is checked on its own. A long name is reported as the name
        // itself, without its table.
        QTest::newRow("names fit their 50-character fields")
            << "SELECT Exercise FROM exercises WHERE length(Exercise) > 50 "
               "UNION ALL SELECT ProgramName FROM programNames WHERE length(ProgramName) > 50 "
               "UNION ALL SELECT Routine FROM routineNames WHERE length(Routine) > 50 "
               "UNION ALL SELECT Muscle FROM muscles WHERE length(Muscle) > 50 "
               "UNION ALL SELECT Description FROM equipment WHERE length(Description) > 50 "
               "UNION ALL SELECT Position FROM position WHERE length(Position) > 50 "
               "UNION ALL SELECT MenuName FROM sportSites WHERE length(MenuName) > 50";
    }

    // Runs once per row of rule_data(). The rule passes when its query returns no rows.
    void rule()
    {
        // Reads the query of the current data row.
        QFETCH(QString, offending);
        QStringList found;
        try {
            // A query that fails with DbError fails the rule and reports the database error text,
            // rather than passing with no rows.
            QSqlQuery rows = m_db.select(offending);
            while (rows.next())
                found << rows.value(0).toString();
        } catch (const DbError& e) {
            QFAIL(e.what());
        }
        if (!found.isEmpty()) {
            // Caps the report at 12 values. With 15 offending rows, shown is 12, and the message
            // reads "15 offending row(s): " followed by the first 12 values and "; ...".
            const qsizetype shown = qMin<qsizetype>(found.size(), 12);
            QFAIL(qPrintable(QStringLiteral("%1 offending row(s): %2%3")
                                 .arg(found.size())
                                 .arg(found.mid(0, shown).join(QStringLiteral("; ")))
                                 .arg(found.size() > shown ? QStringLiteral("; ...") : QString())));
        }
    }

private:
    // Held by pointer so that the environment is built in initTestCase and torn down in
    // cleanupTestCase, not when the object is constructed.
    std::unique_ptr<TestEnv> m_env;
    // Default-constructed with the object, then replaced by the opened database in initTestCase.
    Database m_db;
};

// Generates main() with a non-GUI application object, as the rules only run SQL.
QTEST_GUILESS_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
