/*
 * Resolves the program's folders. A single folder from setPath() or LIFTWISE_HOME serves as both
 * the program and the data folder. Otherwise program files come from ../share/liftwise beside the
 * executable (or the executable's own folder), and data comes from the generic data location.
 */
#include "app/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& overridePath()
{
    static QString path;
    return path;
}

// The one folder of LIFTWISE_HOME or setPath(); empty when there is none.
QString singleFolder()
{
    // setPath() takes precedence over the environment variable.
    if (!overridePath().isEmpty())
        return overridePath();
    const QString home = qEnvironmentVariable("LIFTWISE_HOME");
    // A relative LIFTWISE_HOME is resolved against the current directory at each call.
    return home.isEmpty() ? QString() : QDir(home).absolutePath();
}
} // namespace

QString ProgramDirectory::path()
{
    const QString single = singleFolder();
    if (!single.isEmpty())
        return single;
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir(executableFolder).absoluteFilePath(QStringLiteral("../share/liftwise"));
    // For example, an executable in /usr/bin gives /usr/share/liftwise once the path is cleaned.
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return executableFolder;
}

QString ProgramDirectory::file(const QString& name)
{
    return QDir(path()).filePath(name);
}

QString ProgramDirectory::dataPath()
{
    const QString single = singleFolder();
    if (!single.isEmpty())
        return single;
    // $XDG_DATA_HOME, or ~/.local/share when it is not set.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("liftwise"));
}

QString ProgramDirectory::dataFile(const QString& name)
{
    return QDir(dataPath()).filePath(name);
}

QString ProgramDirectory::fileNameFrom(const QString& text)
{
    QString name = text;
    // Characters not allowed in file names, and control characters, become '_': "a/b:c" gives
    // "a_b_c".
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|' || c.unicode() < 32)
            c = u'_';
    // A leading dot would hide the file, so ".profile" becomes "_.profile".
    if (name.startsWith(u'.'))
        name.prepend(u'_');
    return name;
}

bool ProgramDirectory::isSingleFolder()
{
    return !singleFolder().isEmpty();
}

void ProgramDirectory::setPath(const QString& path)
{
    // An empty path clears the override, and LIFTWISE_HOME applies again.
    overridePath() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}
