#pragma once

#include <QString>

// The program's version, from the build.
constexpr int AppMajor = LW_VERSION_MAJOR;
constexpr int AppMinor = LW_VERSION_MINOR;
constexpr int AppRevision = LW_VERSION_REVISION;

// "2.00.0002" for 2, 0, 2; without a revision (negative) "2.00".
QString FormatVersion(int major, int minor, int revision = -1);
