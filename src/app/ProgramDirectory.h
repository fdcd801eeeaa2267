#pragma once

#include <QString>

// The program directory: the folder of the executable, or LIFTWISE_HOME when
// set. The database, diaries, templates, sounds, icons and help live there.
namespace ProgramDirectory {
QString path();
// A file of the program directory: the directory joined with `name`.
QString file(const QString& name);
// Points the program directory elsewhere (tests); an empty path restores the default.
void setPath(const QString& path);
} // namespace ProgramDirectory
