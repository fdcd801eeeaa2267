// The exercise log window's grid on the heaviest trainee's log: reading the
// rows, and ordering them by a column as a heading click does (the rows read
// ordered again in memory) against reading them again ordered by the database.
#include "Harness.h"
#include "data/ExerciseLogQueries.h"
#include "ui/reports/ExerciseLogModel.h"

#include <memory>

namespace Bench {

namespace {

// The order a sort gave: the rows' count and the first and last rowids.
QVariant orderAnswer(const QList<qint64>& rowids)
{
    return QStringLiteral("%1 rows, %2 .. %3")
        .arg(rowids.size())
        .arg(rowids.isEmpty() ? 0 : rowids.first())
        .arg(rowids.isEmpty() ? 0 : rowids.last());
}

} // namespace

void addGridOperations(Registry& registry)
{
    Operation& op = registry.add(QStringLiteral("log grid: order by Weight (sortBy)"));
    op.prepare = [](BenchContext& c) { c.openTables(); };
    // The model holds the rows in table order before every sample, as after
    // opening the window.
    auto model = std::make_shared<std::unique_ptr<ExerciseLogModel>>();
    op.run.setUp = [model](BenchContext& c) {
        *model = std::make_unique<ExerciseLogModel>(c.database());
        (*model)->load(c.trainee);
    };
    op.run.body = [model](BenchContext&) {
        (*model)->sortBy(QStringLiteral("Weight"));
        QList<qint64> rowids;
        for (int row = 0; row < (*model)->rowCount(); ++row)
            rowids << (*model)->rowid(row);
        return orderAnswer(rowids);
    };
    op.floor.body = [](BenchContext& c) {
        return orderAnswer(
            ExerciseLogRows(c.database(), c.trainee, QStringLiteral("Weight")).rowids);
    };
}

} // namespace Bench
