// The import of another app's history: a Strong export of 100,000 sets read,
// matched, checked against the trainee's log and written in one transaction,
// against the floor of inserting the same number of rows directly.
#include "Harness.h"
#include "data/ExerciseLogQueries.h"
#include "import/HistoryImport.h"

#include <memory>

namespace Bench {

namespace {

constexpr int kSets = 100'000;

// The export: 2,000 workouts from 2031 on, each with five exercises of ten
// sets (two weights of five sets, a warm-up among them); one exercise is not
// in the catalogue and becomes a new one.
QByteArray strongExport(const QString& exercise)
{
    QByteArray out = "Date;Workout Name;Exercise Name;Set Order;Weight;Weight Unit;Reps;RPE;"
                     "Distance;Distance Unit;Seconds;Notes;Workout Notes;Workout Duration\n";
    const QStringList names{
        exercise, QStringLiteral("Bench import lift (Barbell)"), QStringLiteral("Bench import row"),
        QStringLiteral("Bench import press"), QStringLiteral("Bench import curl")};
    QDate date(2031, 1, 1);
    int sets = 0;
    for (int workout = 0; sets < kSets; ++workout, date = date.addDays(1)) {
        const QByteArray day = date.toString(Qt::ISODate).toUtf8() + " 18:00:00";
        for (const QString& name : names) {
            for (int set = 0; set < 10 && sets < kSets; ++set, ++sets) {
                const QByteArray weight = QByteArray::number(60 + (set / 5) * 10 + workout % 7);
                out += day + ";Workout;" + name.toUtf8() + ';' +
                       (set == 0 ? QByteArray("W") : QByteArray::number(set)) + ';' + weight +
                       ";kg;5;8;;;;" + (set == 9 ? "Last set" : "") + ";;1h\n";
            }
        }
    }
    return out;
}

struct ImportBench
{
    QByteArray bytes;
    qsizetype entries = 0; // what the import writes
};

std::shared_ptr<ImportBench> g_bench;

} // namespace

void addImportOperations(Registry& registry)
{
    Operation& op = registry.add(QStringLiteral("import 100,000 sets (Strong export)"));
    op.prepare = [](BenchContext& c) {
        c.openTables();
        g_bench = std::make_shared<ImportBench>();
        g_bench->bytes = strongExport(c.exercise);
        const HistoryImport::HistoryFile file = HistoryImport::ParseHistory(g_bench->bytes);
        const HistoryImport::Catalogue catalogue(CatalogueExerciseNames(c.database()));
        const HistoryImport::Prepared prepared =
            HistoryImport::Prepare(c.database(), c.trainee, file,
                                   HistoryImport::FirstDecisions(
                                       HistoryImport::ForeignExercises(file), catalogue, {}, false),
                                   {});
        g_bench->entries = prepared.plan.toAdd.size();
    };
    // Each sample is rolled back, so that every one imports into the same log.
    op.run.setUp = [](BenchContext& c) {
        c.transaction = std::make_unique<DbTransaction>(c.database());
    };
    op.run.body = [](BenchContext& c) {
        using namespace HistoryImport;
        const HistoryFile file = ParseHistory(g_bench->bytes);
        const Catalogue catalogue(CatalogueExerciseNames(c.database()));
        const Prepared prepared =
            Prepare(c.database(), c.trainee, file,
                    FirstDecisions(ForeignExercises(file), catalogue, {}, false), {});
        Write(c.database(), c.trainee, prepared);
        return QVariant(qint64(prepared.plan.toAdd.size()));
    };
    op.run.tearDown = [](BenchContext& c) { c.transaction.reset(); };
    op.floor.setUp = [](BenchContext& c) { c.direct().transaction(); };
    op.floor.body = [](BenchContext& c) {
        const QDate first(2031, 1, 1);
        QSqlQuery q(c.direct());
        q.prepare(
            QStringLiteral("INSERT INTO setsAndReps (LikesToBeCalled, Date, "
                           "ExerciseNickName, Sets, Reps, Weight) VALUES (?, ?, ?, ?, ?, ?)"));
        for (qsizetype i = 0; i < g_bench->entries; ++i) {
            q.bindValue(0, c.trainee);
            q.bindValue(1, first.addDays(i / 10).toString(Qt::ISODate));
            q.bindValue(2, c.exercise);
            q.bindValue(3, 4.0);
            q.bindValue(4, 5.0);
            q.bindValue(5, 60.0);
            q.exec();
        }
        return QVariant(qint64(g_bench->entries));
    };
    op.floor.tearDown = [](BenchContext& c) { c.direct().rollback(); };
}

} // namespace Bench
