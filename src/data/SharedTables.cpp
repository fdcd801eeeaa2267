/*
 * Keeps one database connection and a lazily built record set per shared table for the whole
 * process. open closes anything already open, checks the schema, then walks steps() in order,
 * confirming each table exists and reserving an empty cursor slot for it while reporting progress;
 * cursor() later builds or refreshes that slot on demand. open must come before cursor, and a
 * failed open leaves nothing open.
 */
#include "data/SharedTables.h"

#include "data/SchemaUpgrade.h"

const QList<SharedTables::Step>& SharedTables::steps()
{
    // The order of this list is the order of m_cursors, and so the order cursors are closed in;
    // progressAfter is the value reported once that step's table is found.
    static const QList<Step> list = {
        {QStringLiteral("equipment"), QStringLiteral("equipment table..."), 2, false},
        {QStringLiteral("exercises"), QStringLiteral("exercise table..."), 3, false},
        {QStringLiteral("growth"), QStringLiteral("growth table..."), 4, false},
        {QStringLiteral("levels"), QStringLiteral("levels table..."), 5, false},
        {QStringLiteral("muscles"), QStringLiteral("muscles table..."), 6, false},
        {QStringLiteral("position"), QStringLiteral("position table..."), 7, false},
        {QStringLiteral("program"), QStringLiteral("program table..."), 8, false},
        {QStringLiteral("programNames"), QStringLiteral("program names table..."), 9, false},
        {QStringLiteral("routine"), QStringLiteral("routine table..."), 10, false},
        {QStringLiteral("routineNames"), QStringLiteral("routine names table..."), 11, false},
        {QStringLiteral("setsAndReps"), QStringLiteral("sets and reps table..."), 12, false},
        {QStringLiteral("sportSites"), QStringLiteral("sportsites table..."), 13, false},
        {QStringLiteral("startingSetsAndReps"), QStringLiteral("starting sets table..."), 14,
         false},
        {QStringLiteral("tips"), QStringLiteral("tips table..."), 15, false},
        {QStringLiteral("user"), QStringLiteral("user table..."), 16, false},
        {QStringLiteral("workoutWizard"), QStringLiteral("workout wizard table..."), 17, false},
        {QStringLiteral("Locations"), QStringLiteral("locations..."), 19, true},
        {QStringLiteral("Courses"), QStringLiteral("courses..."), 20, true},
    };
    return list;
}

void SharedTables::open(const QString& path, bool locationFeature, Database::Mode mode,
                        const Progress& progress)
{
    // Reopening drops the earlier cursors, so no record set outlives the connection it read
    // through.
    close();
    m_db = Database::open(path, mode);
    m_locationFeature = locationFeature;
    if (progress)
        progress(QString(), 1);
    try {
        CheckSchema(m_db); // a newer program's database is not read, nor written
        for (const Step& step : steps()) {
            // Without the location feature, Locations and Courses get no slot, so cursor() throws
            // ItemNotFound for them.
            if (step.needsLocationFeature && !locationFeature)
                continue;
            if (progress)
                progress(QStringLiteral("Connecting to ") + step.connectingText, -1);
            if (!m_db.hasTable(step.table))
                throw DbError(DbErrorCode::ItemNotFound, step.table);
            // Only the slot is reserved; the record set is built on the first cursor() call, so
            // opening reads no table rows.
            m_cursors.emplace_back(step.table, nullptr);
            if (progress)
                progress(QString(), step.progressAfter);
        }
    } catch (...) {
        // Any failure, the schema check included, leaves isOpen false and m_cursors empty before
        // the error is rethrown.
        close();
        throw;
    }
}

void SharedTables::close()
{
    // Cursors are closed before m_db because each record set reads through that connection.
    for (auto& [table, cursor] : m_cursors)
        if (cursor)
            cursor->close();
    m_cursors.clear();
    m_db.close();
}

RecordSet& SharedTables::cursor(const QString& table)
{
    for (auto& [name, cursor] : m_cursors) {
        // For example, cursor("LOCATIONS") returns the Locations cursor.
        if (name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        if (!cursor)
            cursor = std::make_unique<RecordSet>(m_db, name);
        else if (!cursor->upToDate() && !cursor->editing())
            cursor->requery();
        return *cursor;
    }
    throw DbError(DbErrorCode::ItemNotFound, table);
}

int SharedTables::openCursorCount() const
{
    int count = 0;
    for (const auto& entry : m_cursors)
        count += entry.second ? 1 : 0;
    return count;
}

SharedTables& SharedTables::instance()
{
    static SharedTables tables;
    return tables;
}
