/*
 * Prepares report tests. It copies the report templates from the source tree into a program
 * directory, and it fills a database with a small fixed set of trainees, a routine, its programs,
 * starting sets and a workout log.
 */
#include "support/ReportFixture.h"

#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

bool CopyReportTemplates(const QString& programDir)
{
    // Without the source location there is nothing to copy, and the call fails.
    const QString source = qEnvironmentVariable("LIFTWISE_SOURCE_DIR");
    if (source.isEmpty())
        return false;
    const QDir from(source + QStringLiteral("/resources/reports"));
    const QString to = QDir(programDir).filePath(QStringLiteral("reports"));
    QDir().mkpath(to);
    const QStringList names = from.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    // QFile::copy does not overwrite, so a template already present in the target also makes this
    // return false.
    for (const QString& name : names)
        if (!QFile::copy(from.filePath(name), QDir(to).filePath(name)))
            return false;
    // A source folder with no templates counts as a failure too.
    return !names.isEmpty();
}

void AddReportFixture(Database& db)
{
    // All inserts are committed together at the end.
    DbTransaction transaction(db);
    auto run = [&db](const char* sql, const QVariantList& values) {
        db.exec(QString::fromLatin1(sql), values);
    };
    // Three trainees, two of them at level 2; "Jo's" and "Jo" share a prefix, and one name holds
    // an apostrophe.
    for (const auto& [name, level] : {std::pair{"Bob", 2}, {"Jo's", 1}, {"Jo", 2}})
        run("INSERT INTO [user] ([LikesToBeCalled], [Routine], [TypeOfWorkout], "
            "[WhereToWorkout], [ExpertiseLevel], [YearsOld], [StartDate]) "
            "VALUES (?, 'Test split', 3, 2, ?, '30', '2024-01-01')",
            {QString::fromUtf8(name), level});
    run("INSERT INTO [routineNames] ([Routine], [Description]) VALUES (?, ?)",
        {QStringLiteral("Test split"), QStringLiteral("A test routine")});
    // Days 2 and 4 name no program, only the words "off" and "repeat".
    const QList<std::pair<int, const char*>> days = {
        {1, "Test push"}, {2, "off"}, {3, "Test pull"}, {4, "repeat"}};
    for (const auto& [day, program] : days)
        run("INSERT INTO [routine] ([Routine], [Day], [ProgramName]) VALUES ('Test split', ?, ?)",
            {day, QString::fromLatin1(program)});
    // Test fly gets no starting sets below.
    for (const auto& [program, exercise] : {std::pair{"Test push", "Test press"},
                                            {"Test push", "Test fly"},
                                            {"Test pull", "Test row"}})
        run("INSERT INTO [program] ([ProgramName], [ExerciseNickName], [Level]) VALUES (?, ?, 1)",
            {QString::fromLatin1(program), QString::fromLatin1(exercise)});
    // Test row has two level 1 sets and three level 2 sets; Test press has one level 2 set.
    const QList<std::tuple<const char*, int, int>> sets = {
        {"Test row", 1, 15}, {"Test row", 1, 12}, {"Test row", 2, 12},
        {"Test row", 2, 10}, {"Test row", 2, 8},  {"Test press", 2, 10}};
    for (const auto& [exercise, level, reps] : sets)
        run("INSERT INTO [startingSetsAndReps] ([Exercise], [Level], [Reps], [Weight]) "
            "VALUES (?, ?, ?, 0)",
            {QString::fromLatin1(exercise), level, reps});
    // The rows are not in date order for each trainee.
    const QList<std::tuple<const char*, const char*, const char*, int>> log = {
        {"Bob", "2024-01-02", "Test press", 50}, {"Jo's", "2024-02-03", "Test press", 30},
        {"Jo", "2024-03-01", "Test row", 40},    {"Jo's", "2024-02-01", "Test press", 25},
        {"Bob", "2024-01-01", "Test row", 60},   {"Jo's", "2024-02-02", "Test row", 35}};
    for (const auto& [trainee, date, exercise, weight] : log)
        run("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], [ExerciseNickName], [Sets], "
            "[Reps], [Weight]) VALUES (?, ?, ?, 3, 10, ?)",
            {QString::fromUtf8(trainee), QString::fromLatin1(date), QString::fromLatin1(exercise),
             weight});
    transaction.commit();
}
