#pragma once

#include "data/DbError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// No QtSql header here: a window that includes this gets no SQL classes. Code
// under src/data that reads a QSqlQuery includes <QSqlQuery> itself.
class QSqlError;
class QSqlQuery;

// Field types as the program uses them. The physical SQLite column type of each
// is what the seed SQL declares; FieldDef::fromDeclaredType reads it back.
enum class FieldType
{
    Text,      // TEXT(n): text of at most `size` characters ("TEXT" alone: unlimited)
    Memo,      // LONGTEXT: long text
    Integer16, // SMALLINT: -32768..32767
    Integer32, // INTEGER: 32-bit signed
    Double,    // DOUBLE: any number
    Date,      // DATE: ISO text YYYY-MM-DD
    Boolean,   // BIT
    Other,     // anything else (values pass unchecked)
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // for Text: the largest number of characters, 0 for unlimited

    // The column type to declare for this field: TEXT(50), SMALLINT, ...
    QString declaredType() const;
    static FieldDef fromDeclaredType(const QString& name, const QString& declared);
};

// One open database file. Opening never creates a file: a missing file is
// DbErrorCode::FileNotFound, a file that is not a database (an empty file
// included) UnrecognizedFormat, a locked one CouldNotLock. Not copyable; movable.
//
// Every statement runs through this class, so that it knows what may have
// changed: there is no access to the connection underneath.
//
// A damaged file (a page the engine cannot read) is DbErrorCode::Damaged,
// whenever it shows; from then on the database refuses every write with that
// same error, so that nothing more is written into a damaged file.
class Database
{
public:
    enum class Mode
    {
        ReadWrite,
        ReadOnly
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens an existing file; throws DbError.
    static Database open(const QString& path, Mode mode = Mode::ReadWrite);
    // Creates a new, empty database file (used by the build and by tests).
    static Database create(const QString& path);

    bool isOpen() const;
    void close();
    QString path() const { return m_path; }
    bool isReadOnly() const { return m_mode == Mode::ReadOnly; }
    // True once the engine reported the file damaged; every write then throws
    // the error that said so.
    bool isDamaged() const { return m_damaged; }
    // Throws the damage error when the file was found damaged.
    void requireUndamaged() const;

    // Table definitions. Names match without regard to case. The definitions
    // are read once per connection and kept: changes made through this
    // connection (createTable, appendField, any statement run here that can
    // change the schema or undo a change) drop them, and a name not found reads
    // them again before the answer is "no such table".
    QStringList tableNames() const; // in creation order, system tables left out
    bool hasTable(const QString& table) const;
    // The table's name as stored, for a name in any case; empty when there is none.
    QString tableName(const QString& table) const;
    QList<FieldDef> fields(const QString& table) const;                    // throws ItemNotFound
    FieldDef field(const QString& table, const QString& name) const;       // throws ItemNotFound
    void createTable(const QString& table, const QList<FieldDef>& fields); // throws TableExists
    void appendField(const QString& table, const FieldDef& field);         // throws FieldExists
    void createIndex(const QString& index, const QString& table, const QStringList& fields);

    // Runs one statement with bound values (positional `?` placeholders); throws
    // DbError on failure. The statement text never holds a value.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {}) const;
    // As exec(), for a SELECT read once from front to back (a forward-only query:
    // no copy of the rows read is kept). Read its rows with next(), then call
    // endRead(): next() gives false both at the end and on an engine error.
    QSqlQuery select(const QString& sql, const QVariantList& values = {}) const;
    // Ends a read of a query's rows: releases the statement and throws the
    // engine error that ended the rows early, if one did (a damaged page).
    void endRead(QSqlQuery& query) const;
    // next() with that check: true on a row; at the end it calls endRead() and
    // gives false, and an engine error throws. `while (db.nextRow(q))` reads
    // every row safely; `if (!db.nextRow(q))` reads the first.
    bool nextRow(QSqlQuery& query) const;
    // As exec(), for a statement run many times with other values (a bulk
    // insert): prepared once and kept. Returns the rows it changed.
    int execRepeated(const QString& sql, const QVariantList& values = {}) const;
    // Runs a script of several statements, each ended by a ';' outside quotes
    // and comments, in one transaction: all of it or none of it, also inside a
    // DbTransaction. `--` and /* */ comments are skipped. A script that begins,
    // ends or names a transaction itself (BEGIN, COMMIT, SAVEPOINT, ...) is
    // refused before any of it runs.
    void execScript(const QString& script) const;

    // Turns a QSqlError of this connection into a DbError with a stable number
    // and the engine's own words. An error that says the file is damaged marks
    // the database damaged.
    DbError errorFrom(const QSqlError& error, const QString& doing = {}) const;

    // A table or field name quoted for SQL text ("name", inner quotes doubled).
    static QString quoteName(const QString& name);
    // The form in which a value is bound: a QDate as ISO text YYYY-MM-DD, a
    // QDateTime as that text when its time is midnight and as
    // YYYY-MM-DD HH:MM:SS otherwise; other values unchanged.
    static QVariant sqlValue(const QVariant& value);
    // A name as a bound value: the empty name is Null, so it matches no row
    // (as a name quoted by QuoteSqlText does).
    static QVariant nameValue(const QString& name)
    {
        return name.isEmpty() ? QVariant() : QVariant(name);
    }

    // Savepoint nesting depth, kept by DbTransaction.
    int& transactionDepth() { return m_depth; }

    // Goes up whenever a statement that may change rows runs on this
    // connection (anything but a SELECT or a transaction's begin and end): row
    // values read before are then no longer trusted.
    quint64 writeGeneration() const { return m_writeGeneration; }

private:
    struct TableDef
    {
        QString name; // as stored
        QList<FieldDef> fields;
    };

    QString m_path;
    QString m_connectionName;
    // The QtSql side: a handle on the named connection (released by close())
    // and the statements kept prepared.
    struct Sql;
    std::unique_ptr<Sql> m_sql; // null until connected, and after a move
    Mode m_mode = Mode::ReadWrite;
    int m_depth = 0;
    mutable quint64 m_writeGeneration = 0;
    bool m_opened = false; // the file was read as a database
    mutable bool m_damaged = false;
    mutable DbError m_damage{DbErrorCode::Damaged};

    // The table definitions, in creation order, and their index by name with
    // ASCII letters folded (SQLite's own rule for names).
    mutable QList<TableDef> m_tables;
    mutable QHash<QString, qsizetype> m_tableIndex;
    mutable bool m_tablesLoaded = false;

    // Statements run very often (a record set's keyset and row reads): prepared
    // once and kept until close() or a change of the schema. The caller reads
    // the result and then calls endRead(), so no statement stays active between
    // calls.
    friend class RecordSet;
    QSqlQuery& prepared(const QString& sql, const QVariantList& values) const;

    static Database connect(const QString& path, Mode mode, bool create);
    QSqlQuery run(const QString& sql, const QVariantList& values, bool forwardOnly) const;
    void requireOpen() const;
    // Called before a statement runs: what it may change, it invalidates; a
    // write to a damaged file is refused.
    void noteStatement(const QString& sql) const;
    void forgetDefinitions() const;
    void loadDefinitions() const;
    // The definition of a table named in any case; null when there is none.
    const TableDef* findTable(const QString& table) const;
};

// RAII transaction for a window action that writes several rows: all of it or
// none of it. The outermost one is a transaction of its own (it fails when one
// is already open on the connection, rather than nesting in it unseen); inner
// ones nest through savepoints. Rolls back unless commit() was called. A
// commit on a damaged database throws its damage error.
class DbTransaction
{
public:
    explicit DbTransaction(Database& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;
    void commit(); // throws DbError
    void rollback();

private:
    Database& m_db;
    QString m_name;
    bool m_open = true;
    int m_level = 0; // this savepoint's nesting level (1: the outermost)
};
