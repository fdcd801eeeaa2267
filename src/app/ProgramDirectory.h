#pragma once

#include <QString>

// The program's two folders.
//  - The installation folder (read only at run time): the icons, help pages,
//    sounds, start page, shipped report templates and the pristine
//    bodybuild.MDB. It is the executable's folder in the build tree, or
//    ../share/liftwise beside the executable's folder once installed.
//  - The data folder: what the user's work writes, bodybuild.MDB, the diaries,
//    the report templates the user may adjust and the backups. By default
//    $XDG_DATA_HOME/liftwise (usually ~/.local/share/liftwise).
// LIFTWISE_HOME, or setPath(), names one folder that serves as both.
namespace ProgramDirectory {
// The installation folder, and a file in it (`name` joined to the folder).
QString path();
QString file(const QString& name);
// The data folder, and a file in it.
QString dataPath();
QString dataFile(const QString& name);
// A file name made of `text` (a title, a trainee's name): the characters a
// file name cannot hold become _, and it does not start with a dot.
QString fileNameFrom(const QString& text);
// True when one folder serves as both (LIFTWISE_HOME or setPath()).
bool isSingleFolder();
// Points both folders at `path` (tests); an empty path restores the default.
void setPath(const QString& path);
} // namespace ProgramDirectory
