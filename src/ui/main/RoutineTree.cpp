#include "ui/main/RoutineTree.h"

#include "app/Helpers.h"
#include "data/DbError.h"
#include "data/Numeric.h"
#include "data/RecordSet.h"

#include <QSet>
#include <QSqlQuery>

namespace {
// A routine's Day as a number: a number as stored, or a text that reads as one.
double dayNumber(const QVariant& stored)
{
    bool ok = false;
    const double number = stored.toDouble(&ok);
    if (stored.typeId() != QMetaType::QString && ok)
        return number;
    double parsed = 0;
    if (stored.typeId() == QMetaType::QString && ParseNumeric(stored.toString(), &parsed))
        return parsed;
    throw DbError(DbErrorCode::TypeConversion, QStringLiteral("Day"));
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

    // The trainee's first row in table order.
    {
        QSqlQuery user = db.select(QStringLiteral("SELECT [Routine] From [User] Where [LikesToBeCalled] = ? "
                                                  "Order by rowid LIMIT 1"),
                                   {Database::nameValue(trainee)});
        if (!user.next())
            return tree;
        tree.traineeFound = true;
        tree.routine = user.isNull(0) ? QString() : user.value(0).toString();
    }

    // The routine's rows in table order, each with its program's exercises in
    // the order of the program table, in one statement: a routine row gives one
    // row per exercise, or one with a Null exercise when its program has none.
    QSqlQuery rows = db.select(
        QStringLiteral("SELECT r.rowid, r.[Day], r.[ProgramName], p.[ExerciseNickName] "
                       "From [Routine] r LEFT JOIN [Program] p ON p.[ProgramName] = r.[ProgramName] "
                       "Where r.[Routine] = ? Order by r.rowid, p.rowid"),
        {Database::nameValue(tree.routine)});
    QSet<QString> keys;
    qint64 routineRow = 0;
    bool first = true;
    QStringList* exercises = nullptr; // of the program node the current routine row added
    while (rows.next()) {
        const qint64 rowid = rows.value(0).toLongLong();
        if (first || rowid != routineRow) {
            first = false;
            routineRow = rowid;
            exercises = nullptr;
            if (rows.isNull(1) || rows.isNull(2))
                continue;
            const QString program = rows.value(2).toString();
            if (program == QLatin1String("off") || program == QLatin1String("repeat"))
                continue;
            const int day = qRound(dayNumber(rows.value(1)));
            if (day < 1 || day > 7)
                continue;
            RoutineTreeDay& node = tree.days[day - 1];
            const QString key = program + node.key;
            if (keys.contains(key))
                continue;
            keys.insert(key);
            node.programs.append({program, key, {}});
            exercises = &node.programs.last().exercises; // no node is added before the next routine row
        }
        if (exercises && !rows.isNull(3))
            *exercises << rows.value(3).toString();
    }
    return tree;
}

std::optional<QString> ExerciseMuscleGroup(Database& db, const QString& exercise)
{
    RecordSet rows(db, QStringLiteral("SELECT * From Exercises Where [ExerciseNickName] = ?"),
                   {Database::nameValue(exercise)});
    if (rows.eof())
        return std::nullopt;
    return rows.isNull(QStringLiteral("MuscleGroup")) ? QString() : rows.text(QStringLiteral("MuscleGroup"));
}
