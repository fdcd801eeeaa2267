/*
 * Fills a shipped database with the statistics fixture inside one transaction, committed only
 * after every row is written. Four local arrays feed parameterized INSERTs in turn: catalogue
 * exercises, user rows, the seven days of "Ann's week", then the workout log. QVariant fields let
 * a row bind SQL NULL where a value is absent, such as a trainee without routine or start date, or
 * a log row without weight, time, location, duration or course.
 */
#include "support/StatisticsFixture.h"

#include "data/Database.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// One setsAndReps row, fields in column order; text columns are Latin-1 literals, and the columns
// that may be NULL or non-text are QVariant.
struct LogRow
{
    const char* trainee;
    const char* date;
    const char* exercise;
    QVariant sets, reps, weight, time;
    QVariant location, duration, course;
};

} // namespace

void WriteStatisticsFixture(Database& db)
{
    DbTransaction transaction(db);
    const struct
    {
        const char* nickName;
        const char* group;
        const char* equipment;
    } exercises[] = {
        {"T curl", "arms", "dumbbell"},
        {"T press", "chest", "barbell"},
        {"T squat", "legs", "barbell"},
        {"T run", "general", "treadmill"},
        {"T crunch", "abdominals", "none"},
        // One exercise, two catalogue rows of different groups.
        {"T dip", "chest", "bodyweight"},
        {"T dip", "arms", "bodyweight"},
    };
    // The nickname is written to both Exercise and ExerciseNickName; the two "T dip" rows
    // therefore share one nickname under two muscle groups.
    for (const auto& e : exercises)
        db.exec(QStringLiteral("INSERT INTO [exercises] ([Exercise], [ExerciseNickName], "
                               "[MuscleGroup], [EquipmentType]) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(e.nickName), QString::fromLatin1(e.nickName),
                 QString::fromLatin1(e.group), QString::fromLatin1(e.equipment)});

    const struct
    {
        const char* name;
        QVariant routine;
        QVariant start;
    } users[] = {
        {"Ann", QStringLiteral("Ann's week"), QStringLiteral("2024-01-01")},
        {"Bob", QStringLiteral("Ann's week"), QStringLiteral("2024-05-01")},
        {"Cy", QStringLiteral("(none)"), QVariant()},
        {"Di", QVariant(), QStringLiteral("2024-06-01")},
        {"Flo", QVariant(), QStringLiteral("2024-06-01")},
    };
    // "No routine" is stored two ways: Cy has the literal "(none)", Di and Flo a NULL; Cy also has
    // a NULL start date.
    for (const auto& u : users)
        db.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine], [StartDate]) "
                               "VALUES (?, ?, ?)"),
                {QString::fromLatin1(u.name), u.routine, u.start});

    // Three rest days, a repeat-free week.
    const char* week[] = {"Push", "off", "Pull", "off", "Legs", "off", "Push"};
    // Days are stored 1 to 7, so index 0 is day 1; Bob's user row points at this same routine.
    for (int day = 0; day < 7; ++day)
        db.exec(QStringLiteral("INSERT INTO [routine] ([Routine], [Day], [ProgramName]) "
                               "VALUES (?, ?, ?)"),
                {QStringLiteral("Ann's week"), day + 1, QString::fromLatin1(week[day])});

    // An empty QVariant binds as SQL NULL, which is what "none" stands for in the rows below.
    const QVariant none;
    const QString club = QStringLiteral("club");
    const QString home = QStringLiteral("home");
    const QString noPlace = QStringLiteral("(none)");
    const QString track = QStringLiteral("track");
    // Cases beyond the header: "Ghost lift" has no catalogue row; Ann's 2024-05-20 location is an
    // empty string, unlike NULL or "(none)"; two "T curl" rows on 2024-06-01 differ only in
    // duration (NULL and 99); rows are not in date order and Bob's sits among Ann's.
    const LogRow rows[] = {
        {"Ann", "2023-06-10", "T curl", 3, 10, 20, none, club, 45, none},
        {"Ann", "2023-06-10", "Ghost lift", 1, 1, 0, none, club, none, none},
        {"Ann", "2024-05-20", "T press", 5, 10, 250, none, QStringLiteral(""), none, none},
        {"Ann", "2024-06-01", "T curl", 3, 10, 20, none, club, none, none},
        {"Ann", "2024-06-01", "T press", 5, 10, 250, none, club, 60, none},
        {"Ann", "2024-06-01", "T curl", 3, 10, 20, none, club, 99, none},
        {"Ann", "2024-06-03", "T run", none, none, none, 30, home, 50, track},
        {"Bob", "2024-06-02", "T press", 5, 10, 250, none, club, 30, none},
        {"Ann", "2024-06-03", "T press", 5, 10, 250, none, home, none, none},
        {"Ann", "2024-06-05", "T run", none, none, none, 28, home, none, track},
        {"Ann", "2024-06-05", "T squat", 5, 5, 100, none, home, 40, none},
        {"Ann", "2024-06-10", "T run", none, none, none, 31, noPlace, none, track},
        {"Ann", "2024-06-10", "T crunch", 3, 20, 0, none, noPlace, none, none},
        {"Ann", "2024-06-10", "T run", none, none, none, 15, none, none, noPlace},
        {"Cy", "2024-06-01", "T press", 5, 10, 250, none, club, none, none},
        {"Cy", "2024-06-01", "T curl", 3, 10, 20, none, club, none, none},
        {"Cy", "2024-06-01", "T run", none, none, none, 28.5, none, none, QStringLiteral("pool")},
        {"Di", "2024-06-01", "T squat", 5, 5, 100, none, home, none, none},
        {"Di", "2024-06-02", "T squat", 5, 5, 100, none, home, none, none},
        {"Di", "2024-06-03", "T squat", 5, 5, 100, none, home, none, none},
        {"Flo", "2024-06-01", "T squat", 5, 5, 100, none, home, 40, none},
        {"Flo", "2024-06-01 18:30:00", "T dip", 2, 10, 10, none, home, 60, none},
    };
    for (const LogRow& r : rows)
        db.exec(QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
                               "[ExerciseNickName], [Sets], [Reps], [Weight], [Time], "
                               "[Location], [Duration], [Course]) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(r.trainee), QString::fromLatin1(r.date),
                 QString::fromLatin1(r.exercise), r.sets, r.reps, r.weight, r.time, r.location,
                 r.duration, r.course});
    // Every insert above ran inside this transaction; the rows are committed together here.
    transaction.commit();
}
