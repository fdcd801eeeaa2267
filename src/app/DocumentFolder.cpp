/*
 * Offers a folder for files the user saves or opens: the remembered folder, else the documents
 * location, else home, each used only if it is a directory at the time of the call. remember()
 * writes a chosen file's folder to the store.
 */
#include "app/DocumentFolder.h"

#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DocumentFolder {

QString path()
{
    const QString last = Settings().DocumentFolder;
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString file(const QString& name)
{
    return QDir(path()).filePath(name);
}

void remember(const QString& chosenFile)
{
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (folder == Settings().DocumentFolder)
        return;
    // The value Settings() returns changes only when the store accepted the write, so both keep
    // the same folder.
    if (SaveSettingValue(QStringLiteral("DocumentFolder"), folder))
        Settings().DocumentFolder = folder;
}

} // namespace DocumentFolder
