#include "app/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString ProgramDirectory::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    const QString home = qEnvironmentVariable("LIFTWISE_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString ProgramDirectory::file(const QString& name)
{
    return QDir(path()).filePath(name);
}

void ProgramDirectory::setPath(const QString& path)
{
    overridePath() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}
