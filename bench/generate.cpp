// Writes a synthetic bodybuild.MDB for the benchmarks.
//   lw_generate --size small|medium|large [--seed N] --out PATH [--force]
// The same size and seed always give the same rows; --force replaces PATH.
#include "Generator.h"

#include "data/DbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // Dropping the first argument, the program name, leaves only the options to scan.
    const QStringList args = app.arguments().mid(1);
    QString sizeName;
    QString out;
    quint32 seed = 1;
    bool force = false;
    bool usage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but comes last fails this test and falls to the usage
        // branch, so "--out" alone is a usage error.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--size") && hasValue) {
            sizeName = args[++i];
        } else if (a == QLatin1String("--seed") && hasValue) {
            bool ok = false;
            seed = args[++i].toUInt(&ok);
            // A seed that does not parse as an unsigned number sets usage, so the run stops at the
            // usage check below.
            usage = usage || !ok;
        } else if (a == QLatin1String("--out") && hasValue) {
            out = args[++i];
        } else if (a == QLatin1String("--force")) {
            force = true;
        } else {
            usage = true;
        }
    }
    // An unknown or empty size name gives null, which also counts as a usage error.
    const Bench::DataSize* size = Bench::findDataSize(sizeName);
    if (usage || !size || out.isEmpty()) {
        err << "usage: lw_generate --size small|medium|large [--seed N] --out PATH [--force]\n";
        // Exit code 2 means bad arguments, and 1 means a file or database failure.
        return 2;
    }
    if (QFileInfo::exists(out) && !force) {
        err << out << " exists; --force replaces it\n";
        return 1;
    }

    // Written beside the target and renamed at the end, so PATH is never half made.
    const QString partial = out + QStringLiteral(".partial");
    // Any existing partial file is removed first, so generation starts from nothing.
    QFile::remove(partial);
    QElapsedTimer timer;
    timer.start();
    Bench::GeneratedCounts counts;
    try {
        counts = Bench::generateDatabase(partial, *size, seed);
    } catch (const DbError& e) {
        QFile::remove(partial);
        err << "Cannot create " << out << ": " << e.text() << "\n";
        return 1;
    }
    // QFile::rename does not overwrite, so the target is removed first; this is reached only if it
    // was absent or --force was given.
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        QFile::remove(partial);
        err << "Cannot create " << out << "\n";
        return 1;
    }
    // The elapsed time covers both generation and the rename.
    QTextStream(stdout) << "Wrote " << out << " (" << size->name << ", seed " << seed
                        << "): " << counts.trainees << " trainees, " << counts.logRows
                        << " log rows, " << counts.growthRows << " growth rows, "
                        << counts.exercises << " exercises, " << counts.programs << " programs and "
                        << counts.routines << " routines added, in " << timer.elapsed() << " ms\n";
    return 0;
}
