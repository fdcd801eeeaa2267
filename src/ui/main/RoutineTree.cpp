#include "ui/main/RoutineTree.h"

#include "app/Helpers.h"
#include "data/RecordSet.h"

#include <QHash>
#include <QSet>

namespace {
// A name as a bound value: the empty name is Null and so matches no row.
QVariant nameValue(const QString& name)
{
    return name.isEmpty() ? QVariant() : QVariant(name);
}
} // namespace

QList<RoutineTreeDay> EmptyRoutineDays()
{
    QList<RoutineTreeDay> days;
    for (int d = 1; d <= 7; ++d)
        days.append({d, QuoteSqlText(QString::number(d)), QStringLiteral("Day %1").arg(d), {}});
    return days;
}

RoutineTreeData ReadRoutineTree(Database& db, const QString& trainee)
{
    RoutineTreeData tree;
    tree.days = EmptyRoutineDays();

    RecordSet user(db, QStringLiteral("SELECT * From User Where [LikesToBeCalled] = ?"),
                   {nameValue(trainee)});
    if (user.eof())
        return tree;
    tree.traineeFound = true;
    tree.routine = user.isNull(QStringLiteral("Routine")) ? QString() : user.text(QStringLiteral("Routine"));

    QHash<QString, QStringList> exercisesOf;
    auto exercises = [&](const QString& program) -> const QStringList& {
        auto it = exercisesOf.find(program);
        if (it != exercisesOf.end())
            return *it;
        QStringList names;
        RecordSet rows(db, QStringLiteral("SELECT * From Program Where [ProgramName] = ?"),
                       {nameValue(program)});
        for (; !rows.eof(); rows.moveNext())
            if (!rows.isNull(QStringLiteral("ExerciseNickName")))
                names << rows.text(QStringLiteral("ExerciseNickName"));
        return *exercisesOf.insert(program, names);
    };

    QSet<QString> keys;
    RecordSet routine(db, QStringLiteral("SELECT * From Routine Where [Routine] = ?"),
                      {nameValue(tree.routine)});
    for (; !routine.eof(); routine.moveNext()) {
        if (routine.isNull(QStringLiteral("ProgramName")) || routine.isNull(QStringLiteral("Day")))
            continue;
        const QString program = routine.text(QStringLiteral("ProgramName"));
        if (program == QLatin1String("off") || program == QLatin1String("repeat"))
            continue;
        const int day = qRound(routine.number(QStringLiteral("Day")));
        if (day < 1 || day > 7)
            continue;
        RoutineTreeDay& node = tree.days[day - 1];
        const QString key = program + node.key;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        node.programs.append({program, key, exercises(program)});
    }
    return tree;
}

std::optional<QString> ExerciseMuscleGroup(Database& db, const QString& exercise)
{
    RecordSet rows(db, QStringLiteral("SELECT * From Exercises Where [ExerciseNickName] = ?"),
                   {nameValue(exercise)});
    if (rows.eof())
        return std::nullopt;
    return rows.isNull(QStringLiteral("MuscleGroup")) ? QString() : rows.text(QStringLiteral("MuscleGroup"));
}
