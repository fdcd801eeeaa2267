#pragma once

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

// The open database and its shared table cursors: one record set per table,
// opened at start-up and kept for the whole run. Windows requery a cursor and
// move to its first row before relying on its position.
class SharedTables
{
public:
    // Reports progress: a label to show (empty: leave it) and a progress value
    // (negative: leave it).
    using Progress = std::function<void(const QString& label, int value)>;

    SharedTables() = default;
    SharedTables(const SharedTables&) = delete;
    SharedTables& operator=(const SharedTables&) = delete;

    struct Step
    {
        QString table;
        QString connectingText; // shown after "Connecting to "
        int progressAfter;
        bool needsLocationFeature;
    };
    // The cursors in the order they are opened.
    static const QList<Step>& steps();

    // Opens the database and every cursor. The location and course tables are
    // opened only with the location feature. Throws DbError (also for a file
    // that is no Liftwise database or a newer program's: CheckSchema); on
    // failure nothing stays open.
    void open(const QString& path, bool locationFeature, Database::Mode mode,
              const Progress& progress = {});
    // Closes every cursor, in opening order, then the database.
    void close();
    bool isOpen() const { return m_db.isOpen(); }

    Database& database() { return m_db; }
    bool locationFeature() const { return m_locationFeature; }
    bool readOnly() const { return m_db.isReadOnly(); }
    // The shared cursor of `table` (names match without regard to case);
    // throws ItemNotFound for a table without a cursor.
    RecordSet& cursor(const QString& table);

    // The process-wide instance the windows use.
    static SharedTables& instance();

private:
    Database m_db;
    bool m_locationFeature = false;
    std::vector<std::pair<QString, std::unique_ptr<RecordSet>>> m_cursors;
};

// Shorthands for the process-wide shared tables.
inline SharedTables& Tables()
{
    return SharedTables::instance();
}
inline RecordSet& Cursor(const QString& table)
{
    return SharedTables::instance().cursor(table);
}
