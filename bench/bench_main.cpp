// Times the operations a user feels against their floors, on generated
// databases of each size, and prints one table.
//   lw_bench [--size small,medium,large] [--seed N] [--data DIR] [--filter TEXT]
//            [--budget-ms N] [--list]
// The databases are generated once per size and seed into DIR (kept between
// runs) and measured on a temporary copy.
#include "Generator.h"
#include "Harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace Bench {
void addDatabaseOperations(Registry& registry);
void addWindowOperations(Registry& registry);
void addCatalogueOperations(Registry& registry);
void addStatisticsOperations(Registry& registry);
void addMeasurementOperations(Registry& registry);
void addDiaryOperations(Registry& registry);
void addGridOperations(Registry& registry);
void addRoutineOperations(Registry& registry);
void addReportOperations(Registry& registry);
void addImportOperations(Registry& registry);
// The start-up benchmark runs this program again with a hidden argument: the
// program directory to start in, or an empty text for an ordinary run.
QString startupChildDirectory(int argc, char* argv[]);
int startupChildMain(int argc, char* argv[], const QString& dir, const QElapsedTimer& launched);
} // namespace Bench

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The cached database of a size and seed, generated when missing. The
// generator runs as a process of its own, so that its memory does not count
// in the peaks measured here.
QString cachedDatabase(const QString& dir, const Bench::DataSize& size, quint32 seed)
{
    const QString path = QDir(dir).filePath(QStringLiteral("%1-seed%2-v%3.MDB")
                                                .arg(size.name)
                                                .arg(seed)
                                                .arg(Bench::generatorVersion()));
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(dir);
    const QString generator =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lw_generate"));
    err() << "Generating " << path << " ..." << Qt::endl;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(generator, {QStringLiteral("--size"), size.name, QStringLiteral("--seed"),
                              QString::number(seed), QStringLiteral("--out"), path});
    const bool finished = process.waitForFinished(-1);
    err() << process.readAll() << Qt::flush;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !QFileInfo::exists(path))
        throw DbError(DbErrorCode::CouldNotOpen,
                      QStringLiteral("%1 did not write %2").arg(generator, path));
    return path;
}

// The offscreen platform's screen is 800 x 600 unless told otherwise; the
// main window opens maximised, so it would paint far less than on a desktop.
// A plain "offscreen" becomes one 1920 x 1080 screen at 96 dpi, written to a
// file in `dir` (which the started processes inherit through the variable).
void useDesktopSizedScreen(const QTemporaryDir& dir)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !dir.isValid())
        return;
    const QString path = dir.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer launched;
    launched.start();
    // Window operations need a GUI application; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString startupDir = Bench::startupChildDirectory(argc, argv);
    if (!startupDir.isEmpty())
        return Bench::startupChildMain(argc, argv, startupDir, launched);
    QTemporaryDir platformDir;
    useDesktopSizedScreen(platformDir);
    QApplication app(argc, argv);

    QStringList sizeNames;
    for (const Bench::DataSize& s : Bench::dataSizes())
        sizeNames << s.name;
    quint32 seed = 1;
    QString dataDir = QStringLiteral(LW_BENCH_DATA_DIR);
    QString filter;
    bool list = false;
    Bench::Settings settings;
    const QStringList args = app.arguments().mid(1);
    bool usage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--size") && hasValue)
            sizeNames = args[++i].split(u',', Qt::SkipEmptyParts);
        else if (a == QLatin1String("--seed") && hasValue)
            seed = args[++i].toUInt(&ok);
        else if (a == QLatin1String("--data") && hasValue)
            dataDir = args[++i];
        else if (a == QLatin1String("--filter") && hasValue)
            filter = args[++i];
        else if (a == QLatin1String("--budget-ms") && hasValue)
            settings.budgetNs = args[++i].toLongLong(&ok) * 1'000'000;
        else if (a == QLatin1String("--list"))
            list = true;
        else
            ok = false;
        usage = usage || !ok;
    }
    QList<Bench::DataSize> sizes;
    for (const QString& name : std::as_const(sizeNames)) {
        const Bench::DataSize* size = Bench::findDataSize(name);
        if (!size)
            usage = true;
        else
            sizes << *size;
    }
    if (usage) {
        err() << "usage: lw_bench [--size small,medium,large] [--seed N] [--data DIR] "
                 "[--filter TEXT] [--budget-ms N] [--list]\n";
        return 2;
    }

    Bench::Registry registry;
    Bench::addDatabaseOperations(registry);
    Bench::addWindowOperations(registry);
    Bench::addCatalogueOperations(registry);
    Bench::addStatisticsOperations(registry);
    Bench::addMeasurementOperations(registry);
    Bench::addRoutineOperations(registry);
    Bench::addReportOperations(registry);
    Bench::addGridOperations(registry);
    Bench::addDiaryOperations(registry);
    Bench::addImportOperations(registry);
    std::vector<const Bench::Operation*> operations;
    for (const Bench::Operation* op : registry.operations())
        if (filter.isEmpty() || op->name.contains(filter, Qt::CaseInsensitive))
            operations.push_back(op);
    if (list) {
        QTextStream out(stdout);
        for (const Bench::Operation* op : operations)
            out << op->name << '\n';
        return 0;
    }

    const bool peakResets = Bench::resetPeakMemory();
    std::vector<Bench::ResultRow> rows;
    bool failed = false;
    for (const Bench::DataSize& size : std::as_const(sizes)) {
        try {
            const QString cached = cachedDatabase(dataDir, size, seed);
            QTemporaryDir tmp;
            const QString path = tmp.filePath(QStringLiteral("bodybuild.MDB"));
            if (!tmp.isValid() || !QFile::copy(cached, path))
                throw DbError(DbErrorCode::CouldNotOpen, path);
            Bench::BenchContext context(size.name, path);
            err() << size.name << ": " << context.logRows << " log rows; trainee "
                  << context.trainee << ", exercise " << context.exercise << Qt::endl;
            for (const Bench::Operation* op : operations) {
                Bench::ResultRow row;
                row.operation = op->name;
                row.size = size.name;
                try {
                    if (op->prepare)
                        op->prepare(context);
                    Bench::resetPeakMemory();
                    context.reportedPeakKiB = -1;
                    const Bench::Measurement run = Bench::measure(op->run, context, settings);
                    row.peakKiB = context.reportedPeakKiB >= 0 ? context.reportedPeakKiB
                                                               : Bench::peakMemoryKiB();
                    const Bench::Measurement floor = Bench::measure(op->floor, context, settings);
                    row.timeNs = run.medianNs;
                    row.floorNs = floor.medianNs;
                    if (run.answer != floor.answer) {
                        row.note = QStringLiteral("answers differ: \"%1\" and \"%2\"")
                                       .arg(run.answer, floor.answer);
                        failed = true;
                    }
                } catch (const DbError& e) {
                    row.note = QStringLiteral("error: ") + e.text();
                    failed = true;
                }
                err() << "  " << op->name << ": " << Bench::formatTime(row.timeNs) << " / "
                      << Bench::formatTime(row.floorNs) << Qt::endl;
                rows.push_back(row);
            }
        } catch (const DbError& e) {
            err() << size.name << ": " << e.text() << Qt::endl;
            failed = true;
        }
    }

    // One line per operation and size, the sizes of an operation together.
    std::vector<Bench::ResultRow> ordered;
    for (const Bench::Operation* op : operations)
        for (const Bench::ResultRow& r : rows)
            if (r.operation == op->name)
                ordered.push_back(r);
    QTextStream out(stdout);
    out << Qt::endl << Bench::formatTable(ordered);
    out << "\ntime and floor: median per call; floor: one direct SQL query giving the same "
           "answer; peak memory: "
        << (peakResets ? "the process's peak resident size while the operation ran"
                       : "the process's peak resident size so far")
        << " (VmHWM; for start-up, the started process's own)" << Qt::endl;
    return failed ? 1 : 0;
}
