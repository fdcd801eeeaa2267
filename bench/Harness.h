#pragma once

#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/SharedTables.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// A plain timing harness: named operations, each timed against its floor (the
// same answer computed by one direct SQL query), on databases of several sizes.
namespace Bench {

// One database under measurement, with the values the operations look up.
class BenchContext
{
public:
    // `path` is a copy the operations may write to. Opens a connection of its
    // own for the floors and reads the values below with it. Throws DbError.
    BenchContext(const QString& size, const QString& path);
    ~BenchContext();
    BenchContext(const BenchContext&) = delete;
    BenchContext& operator=(const BenchContext&) = delete;

    const QString& size() const { return m_size; }
    const QString& path() const { return m_path; }

    // The shared tables the windows use, and their database.
    SharedTables& tables() { return SharedTables::instance(); }
    Database& database() { return tables().database(); }
    // Opens the database and every shared cursor unless they are open.
    void openTables();

    // The floors' connection, separate from the shared tables' one.
    QSqlDatabase direct() const { return m_direct; }
    // Prepares, binds and runs one statement on the floors' connection, as a
    // forward-only query. Throws DbError.
    QSqlQuery directQuery(const QString& sql, const QVariantList& values = {}) const;
    // The first column of the first row of directQuery(), or a null QVariant.
    QVariant directValue(const QString& sql, const QVariantList& values = {}) const;

    // Looked up once, in table order where it matters.
    QString trainee;      // the trainee with the most log rows
    QString firstTrainee; // first in the user table
    QString lastTrainee;  // last in the user table
    QString exercise;     // the trainee's most logged strength exercise
    QString lastExercise; // last in the exercises table
    qint64 logRows = 0;

    // Scratch state an operation carries from its set-up to its body and tear-down.
    std::unique_ptr<RecordSet> recordSet;
    std::unique_ptr<DbTransaction> transaction;

    // A body whose work runs in another process reports that process's own
    // figures here: reportedNs for the call (the harness then takes it in place
    // of its own clock; reset before every call) and reportedPeakKiB, the
    // highest peak resident size seen (shown in place of this process's peak;
    // reset before every operation).
    qint64 reportedNs = -1;
    qint64 reportedPeakKiB = -1;

private:
    QString m_size;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_direct;
};

// One side of an operation. begin and end run once around all of its samples,
// setUp and tearDown around every sample, all untimed; body is timed and
// returns the answer, which must match between the operation and its floor
// (compared as text, the answer of the first call). answer, when set, turns
// the body's return value into the answer, untimed, after the timed calls of
// a sample and before its tear-down (to read back what the body wrote, say).
struct Timed
{
    std::function<void(BenchContext&)> setUp;
    std::function<QVariant(BenchContext&)> body;
    std::function<QVariant(BenchContext&, const QVariant&)> answer;
    std::function<void(BenchContext&)> tearDown;
    std::function<void(BenchContext&)> begin;
    std::function<void(BenchContext&)> end;
};

struct Operation
{
    QString name;
    // Runs once before the operation is measured on a database, untimed.
    std::function<void(BenchContext&)> prepare;
    Timed run;
    Timed floor;
};

// The operations in the order they run and print. add() returns the new
// operation for its caller to fill in.
class Registry
{
public:
    Operation& add(const QString& name)
    {
        m_operations.push_back(std::make_unique<Operation>());
        m_operations.back()->name = name;
        return *m_operations.back();
    }
    std::vector<const Operation*> operations() const
    {
        std::vector<const Operation*> list;
        for (const auto& op : m_operations)
            list.push_back(op.get());
        return list;
    }

private:
    std::vector<std::unique_ptr<Operation>> m_operations;
};

struct Settings
{
    qint64 budgetNs = 300'000'000; // time spent sampling one side, once minSamples are taken
    int minSamples = 7;
    int maxSamples = 1000;
    qint64 batchNs = 200'000; // a body faster than this is repeated within one sample
};

struct Measurement
{
    double medianNs = 0;
    int samples = 0;
    QString answer;
};

// Warms up, then takes samples until the settings are satisfied; the result
// is the median. A body that throws propagates after its tear-down and end ran.
Measurement measure(const Timed& timed, BenchContext& context, const Settings& settings);

// The process's peak resident size in KiB (VmHWM), or -1 when unknown.
qint64 peakMemoryKiB();
// Starts a new peak at the current resident size; false where the system does
// not allow it (the peak then covers the whole run so far).
bool resetPeakMemory();

struct ResultRow
{
    QString operation;
    QString size;
    double timeNs = -1;
    double floorNs = -1;
    qint64 peakKiB = -1;
    QString note; // an error or a differing answer
};

// Prints the rows as an aligned table: operation, size, time, floor, ratio, peak memory.
QString formatTable(const std::vector<ResultRow>& rows);
QString formatTime(double ns);

} // namespace Bench
