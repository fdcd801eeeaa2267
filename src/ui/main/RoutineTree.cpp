#include "ui/main/RoutineTree.h"

#include "app/Helpers.h"
#include "data/DbError.h"
#include "data/Numeric.h"
#include "data/RoutineQueries.h"
#include "data/TraineeQueries.h"

#include <QSet>

#include <cmath>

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

int RoutineDay(double day)
{
    // Rounded as qRound does (halves away from zero), but only once the value
    // is known to be a finite number near the week: anything else, NaN and
    // 1e30 included, is no day.
    if (!std::isfinite(day) || day < 0.5 || day >= 7.5)
        return 0;
    return qRound(day);
}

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
    const std::optional<QString> routine = TraineeRoutine(db, trainee);
    if (!routine)
        return tree;
    tree.traineeFound = true;
    tree.routine = *routine;

    // The routine's rows in table order, each with its program's exercises in
    // the order of the program table.
    QSet<QString> keys;
    for (const RoutineRow& row : RoutineRows(db, tree.routine)) {
        if (row.day.isNull() || row.program.isNull())
            continue;
        const QString program = row.program.toString();
        if (program == QLatin1String("off") || program == QLatin1String("repeat"))
            continue;
        const int day = RoutineDay(dayNumber(row.day));
        if (day < 1 || day > 7)
            continue;
        RoutineTreeDay& node = tree.days[day - 1];
        const QString key = program + node.key;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        node.programs.append({program, key, row.exercises});
    }
    return tree;
}
