/*
 * Times named operations against a direct-SQL floor on generated databases, and formats the
 * results. BenchContext owns a second SQLite connection, separate from the shared tables, and uses
 * it to look up the trainee and exercise names the operations query. measure() runs begin and end
 * once around measureSamples(). measureSamples() does a warm-up call, picks how many body calls to
 * batch per sample, and then collects samples until the settings are met. sample() wraps setUp and
 * tearDown around the timed loop. The peak-memory helpers read and reset Linux's /proc counters,
 * and formatTable() lays out aligned columns.
 */
#include "Harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>

#include <algorithm>
#include <atomic>

namespace Bench {

// --- BenchContext -------------------------------------------------------------------

BenchContext::BenchContext(const QString& size, const QString& path) : m_size(size), m_path(path)
{
    // The counter gives each context its own connection name, so two contexts can be alive at once
    // without one addDatabase() replacing the other's connection.
    static std::atomic<int> counter{0};
    m_connectionName = QStringLiteral("lw-bench-direct-%1").arg(++counter);
    m_direct = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_direct.setDatabaseName(path);
    if (!m_direct.open())
        throw DbError(DbErrorCode::CouldNotOpen, path + u' ' + m_direct.lastError().text());

    // Ordering by rowid makes first and last mean table order rather than whatever order SQLite
    // happens to scan.
    firstTrainee =
        directValue(QStringLiteral("SELECT LikesToBeCalled FROM user ORDER BY rowid LIMIT 1"))
            .toString();
    lastTrainee =
        directValue(QStringLiteral("SELECT LikesToBeCalled FROM user ORDER BY rowid DESC LIMIT 1"))
            .toString();
    // Ties in row count go to the trainee whose first row comes earliest, so the same file always
    // yields the same trainee.
    trainee = directValue(QStringLiteral("SELECT LikesToBeCalled FROM setsAndReps "
                                         "GROUP BY LikesToBeCalled "
                                         "ORDER BY count(*) DESC, min(rowid) LIMIT 1"))
                  .toString();
    // Needs `trainee` to be set already. The muscle group is compared lower-cased, so "General"
    // and "GENERAL" are excluded as well.
    exercise = directValue(QStringLiteral("SELECT s.ExerciseNickName FROM setsAndReps s "
                                          "JOIN exercises e ON e.ExerciseNickName = "
                                          "s.ExerciseNickName "
                                          "WHERE s.LikesToBeCalled = ? AND "
                                          "lower(e.MuscleGroup) <> ? "
                                          "GROUP BY s.ExerciseNickName "
                                          "ORDER BY count(*) DESC, min(s.rowid) LIMIT 1"),
                           {trainee, QStringLiteral("general")})
                   .toString();
    lastExercise =
        directValue(QStringLiteral("SELECT ExerciseNickName FROM exercises ORDER BY rowid DESC "
                                   "LIMIT 1"))
            .toString();
    logRows = directValue(QStringLiteral("SELECT count(*) FROM setsAndReps")).toLongLong();
}

// The record set and transaction are released before the shared tables close, because they work on
// that database. m_direct is emptied before removeDatabase() because Qt warns and keeps the
// connection while any QSqlDatabase still refers to it.
BenchContext::~BenchContext()
{
    recordSet.reset();
    transaction.reset();
    tables().close();
    m_direct.close();
    m_direct = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void BenchContext::openTables()
{
    // Skipping the open when the tables are already open lets every operation's prepare call this
    // without reopening the file.
    if (!tables().isOpen())
        tables().open(m_path, true, Database::Mode::ReadWrite);
}

QSqlQuery BenchContext::directQuery(const QString& sql, const QVariantList& values) const
{
    QSqlQuery q(m_direct);
    q.setForwardOnly(true);
    // Prepare and exec errors both carry the SQL text, so a failing floor can be traced to its
    // statement.
    if (!q.prepare(sql))
        throw DbError(DbErrorCode::GeneralEngine,
                      q.lastError().text() + QStringLiteral(": ") + sql);
    // Values bind by position, in the order of the `?` placeholders.
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(static_cast<int>(i), values[i]);
    if (!q.exec())
        throw DbError(DbErrorCode::GeneralEngine,
                      q.lastError().text() + QStringLiteral(": ") + sql);
    return q;
}

QVariant BenchContext::directValue(const QString& sql, const QVariantList& values) const
{
    QSqlQuery q = directQuery(sql, values);
    // Yields a null QVariant when the query returns no row, for example a name that does not
    // exist.
    return q.next() ? q.value(0) : QVariant();
}

// --- Measuring ------------------------------------------------------------------------

namespace {

// One sample: set-up, `inner` timed runs of the body, tear-down. Returns the
// nanoseconds of the timed part.
qint64 sample(const Timed& timed, BenchContext& context, int inner, QVariant& answer)
{
    if (timed.setUp)
        timed.setUp(context);
    qint64 ns = 0;
    try {
        qint64 reported = 0;
        bool selfTimed = false;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < inner; ++i) {
            // Resetting before each call means a body that does not report leaves -1. If any call
            // reports, only the reported figures are summed and the harness's own clock is
            // ignored.
            context.reportedNs = -1;
            answer = timed.body(context);
            if (context.reportedNs >= 0) {
                selfTimed = true;
                reported += context.reportedNs;
            }
        }
        ns = selfTimed ? reported : timer.nsecsElapsed();
        // answer() runs after the clock is read, so reading back what the body wrote is never
        // timed.
        if (timed.answer)
            answer = timed.answer(context, answer);
    } catch (...) {
        if (timed.tearDown)
            timed.tearDown(context);
        throw;
    }
    if (timed.tearDown)
        timed.tearDown(context);
    return ns;
}

Measurement measureSamples(const Timed& timed, BenchContext& context, const Settings& settings)
{
    Measurement m;
    QVariant answer;
    // The answer comes from this first untimed call, and it is the one compared with the floor's.
    sample(timed, context, 1, answer); // warm-up: statements, page cache
    m.answer = answer.toString();

    int inner = 1;
    // Batching happens only without setUp or tearDown, because those run once per sample. With
    // them, several body calls would share a single set-up.
    if (!timed.setUp && !timed.tearDown) {
        const qint64 once = std::max<qint64>(1, sample(timed, context, 1, answer));
        if (once < settings.batchNs)
            inner = static_cast<int>(std::clamp<qint64>(settings.batchNs / once, 1, 100'000));
    }

    std::vector<double> samples;
    QElapsedTimer wall;
    wall.start();
    // minSamples are always taken, whatever the budget. After that, sampling continues only while
    // time is left in the budget and maxSamples has not been reached. Each sample is divided by
    // inner, giving nanoseconds per call.
    while (static_cast<int>(samples.size()) < settings.minSamples ||
           (wall.nsecsElapsed() < settings.budgetNs &&
            static_cast<int>(samples.size()) < settings.maxSamples))
        samples.push_back(static_cast<double>(sample(timed, context, inner, answer)) / inner);

    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // With n = 7 the median is samples[3]. With n = 8 it is the mean of samples[3] and samples[4].
    m.medianNs = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    m.samples = static_cast<int>(n);
    return m;
}

} // namespace

Measurement measure(const Timed& timed, BenchContext& context, const Settings& settings)
{
    // begin and end bracket every sample, including the warm-up and calibration calls, and end
    // runs on a throw too.
    if (timed.begin)
        timed.begin(context);
    Measurement m;
    try {
        m = measureSamples(timed, context, settings);
    } catch (...) {
        if (timed.end)
            timed.end(context);
        throw;
    }
    if (timed.end)
        timed.end(context);
    return m;
}

qint64 peakMemoryKiB()
{
    // A /proc file reports no size: read it whole rather than testing atEnd().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:")) {
            // "VmHWM:\t   51234 kB"
            const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
            bool ok = false;
            const qint64 kib = parts.value(0).toLongLong(&ok);
            return ok ? kib : -1;
        }
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly))
        return false;
    return clear.write("5") == 1; // 5: reset the peak resident size
}

// --- The table ------------------------------------------------------------------------

QString formatTime(double ns)
{
    // A negative time means no measurement and prints as "-". For example, 1234567 ns prints as
    // "1.23 ms".
    if (ns < 0)
        return QStringLiteral("-");
    if (ns < 1e3)
        return QStringLiteral("%1 ns").arg(ns, 0, 'f', 0);
    if (ns < 1e6)
        return QStringLiteral("%1 us").arg(ns / 1e3, 0, 'f', 1);
    if (ns < 1e9)
        return QStringLiteral("%1 ms").arg(ns / 1e6, 0, 'f', 2);
    return QStringLiteral("%1 s").arg(ns / 1e9, 0, 'f', 2);
}

QString formatTable(const std::vector<ResultRow>& rows)
{
    const QStringList header = {QStringLiteral("operation"), QStringLiteral("size"),
                                QStringLiteral("time"),      QStringLiteral("floor"),
                                QStringLiteral("ratio"),     QStringLiteral("peak memory")};
    std::vector<QStringList> cells;
    for (const ResultRow& r : rows) {
        QString ratio = QStringLiteral("-");
        // Ratio is time over floor. 0.005 prints as "<0.01x", 3.456 as "3.46x" and 12.34 as
        // "12.3x".
        if (r.timeNs >= 0 && r.floorNs > 0) {
            const double x = r.timeNs / r.floorNs;
            ratio = x < 0.01 ? QStringLiteral("<0.01x")
                             : QStringLiteral("%1x").arg(x, 0, 'f', x < 10 ? 2 : 1);
        }
        const QString peak =
            r.peakKiB < 0
                ? QStringLiteral("-")
                : QStringLiteral("%1 MB").arg(static_cast<double>(r.peakKiB) / 1024.0, 0, 'f', 1);
        QStringList line = {r.operation,           r.size, formatTime(r.timeNs),
                            formatTime(r.floorNs), ratio,  peak};
        if (!r.note.isEmpty())
            line << r.note;
        cells.push_back(line);
    }
    // Widths cover only the six header columns, so a note appended as a seventh cell never widens
    // them.
    std::vector<qsizetype> width(header.size());
    for (qsizetype c = 0; c < header.size(); ++c) {
        width[c] = header[c].size();
        for (const QStringList& line : cells)
            width[c] = std::max(width[c], line[c].size());
    }
    // Text columns to the left, numbers to the right.
    auto render = [&](const QStringList& line) {
        QString out;
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (c > 0)
                out += QStringLiteral("  ");
            if (c >= header.size())
                out += line[c]; // a note, unaligned
            else if (c < 2)
                out += line[c].leftJustified(width[c]);
            else
                out += line[c].rightJustified(width[c]);
        }
        while (out.endsWith(u' '))
            out.chop(1);
        return out + u'\n';
    };
    QString text = render(header);
    // The rule spans every column width plus two spaces for each gap between columns.
    qsizetype total = 2 * (header.size() - 1);
    for (qsizetype w : width)
        total += w;
    text += QString(total, u'-') + u'\n';
    QString previous;
    for (size_t i = 0; i < cells.size(); ++i) {
        // A blank line separates runs of different operations. This relies on rows and cells
        // sharing indices.
        if (i > 0 && rows[i].operation != previous)
            text += u'\n';
        previous = rows[i].operation;
        text += render(cells[i]);
    }
    return text;
}

} // namespace Bench
