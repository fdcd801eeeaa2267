#include "ui/main/RoutineTree.h"

#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "data/DbError.h"
#include "data/Numeric.h"
#include "data/RoutineQueries.h"
#include "data/TraineeQueries.h"

#include <QHash>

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

int RoutineRowDay(const QVariant& stored)
{
    return RoutineDay(dayNumber(stored));
}

QList<RoutineTreeDay> EmptyRoutineDays()
{
    QList<RoutineTreeDay> days;
    for (int d = 1; d <= 7; ++d)
        days.append({d, QuoteSqlText(QString::number(d)), QStringLiteral("Day %1").arg(d), {}});
    return days;
}

QList<RoutineTreeDay> ReadRoutineDays(Database& db, const QString& routine)
{
    QList<RoutineTreeDay> days = EmptyRoutineDays();
    // The routine's rows in table order, each with its program's exercises in
    // the order of the program table.
    QHash<QString, int> listed; // how often each day key's program came so far
    for (const RoutineRow& row : RoutineRows(db, routine)) {
        if (row.day.isNull() || row.program.isNull())
            continue;
        const QString program = row.program.toString();
        if (program == QLatin1String("off") || program == QLatin1String("repeat"))
            continue;
        const int day = RoutineRowDay(row.day);
        if (day < 1 || day > 7)
            continue;
        RoutineTreeDay& node = days[day - 1];
        QString key = program + node.key;
        // A program listed again on the same day shows again, its key
        // numbered: Chest'1', then Chest'1'#2. Every first key ends in the
        // apostrophe of its day key, so a numbered key never equals another
        // program's key.
        const int seen = ++listed[key];
        if (seen > 1)
            key += QStringLiteral("#%1").arg(seen);
        node.programs.append({program, key, row.exercises});
    }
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
    // "(none)" is no routine: the seven days stay empty, whatever rows may
    // carry that name.
    if (!IsNoneItem(tree.routine))
        tree.days = ReadRoutineDays(db, tree.routine);
    return tree;
}
