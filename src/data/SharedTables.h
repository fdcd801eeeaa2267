#pragma once

#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

// The open database and its shared table cursors: one record set per table,
// kept for the whole run. A cursor is opened when it is first asked for, and
// it refreshes itself: asked for after a write that did not go through it,
// it is read again (and stands on its first row). Nobody requeries a cursor
// by a table name; code that walks a cursor moves to its first row first.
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

    // Opens the database and checks that it has a table for every cursor (the
    // location and course tables only with the location feature); the cursors
    // open on first use. Throws DbError (also for a file that is no Liftwise
    // database or a newer program's: CheckSchema); on failure nothing stays
    // open.
    void open(const QString& path, bool locationFeature, Database::Mode mode,
              const Progress& progress = {});
    // Closes every cursor, in opening order, then the database.
    void close();
    bool isOpen() const { return m_db.isOpen(); }

    Database& database() { return m_db; }
    bool locationFeature() const { return m_locationFeature; }
    bool readOnly() const { return m_db.isReadOnly(); }
    // The shared cursor of `table` (names match without regard to case),
    // opened or read again when needed (not while it is being edited); throws
    // ItemNotFound for a table without a cursor, and the engine's error when
    // reading it fails.
    RecordSet& cursor(const QString& table);
    // How many cursors are open (tests).
    int openCursorCount() const;

    // The process-wide instance the windows use.
    static SharedTables& instance();

private:
    Database m_db;
    bool m_locationFeature = false;
    // Every cursor the database has, in opening order; null until first used.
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
