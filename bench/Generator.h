#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

// Writes realistic bodybuild.MDB files for the benchmarks: the shipped catalogue,
// a synthetic catalogue where the shipped one is thin, and trainees with years of
// workouts and monthly measurements.
namespace Bench {

struct DataSize
{
    QString name; // small, medium, large
    int trainees; // rows of the user table
    int logRows;  // rows of setsAndReps, over all trainees
};

// The sizes the harness runs, smallest first.
const QList<DataSize>& dataSizes();
// The size called `name`, or nullptr.
const DataSize* findDataSize(const QString& name);

// Every log ends on this day, so that a seed gives the same file on any day.
QDate lastLogDate();

// Changes whenever the generated content changes, so that cached files are rebuilt.
int generatorVersion();

struct GeneratedCounts
{
    int trainees = 0;
    int logRows = 0;
    int growthRows = 0;
    int exercises = 0;
    int programs = 0;
    int routines = 0;
};

// Writes a complete database at `path`, which must not exist yet. The same size
// and seed always give the same rows. Everything after the shipped catalogue is
// written in one transaction. Throws DbError.
GeneratedCounts generateDatabase(const QString& path, const DataSize& size, std::uint32_t seed);

} // namespace Bench
