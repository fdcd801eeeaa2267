// Writes the shipped bodybuild.MDB from the seed SQL.
//   lw_makedb PATH          creates PATH when it does not exist; an existing
//                           database holds a trainee's log and is left alone
//   lw_makedb --force PATH  replaces PATH with a fresh database; the old file
//                           stays until the new one is complete
#include "data/DbError.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: lw_makedb [--force] PATH\n";
        return 2;
    }
    const QString path = args.first();
    if (QFileInfo::exists(path) && !force)
        return 0;
    try {
        Schema::replaceDatabaseFile(path, Schema::createShippedDatabase);
    } catch (const DbError& e) {
        err << "Cannot create " << path << ": " << e.text() << "\n";
        return 1;
    }
    QTextStream(stdout) << "Created " << path << "\n";
    return 0;
}
