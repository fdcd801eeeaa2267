#include "data/Database.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

// Native SQLite result codes (the low byte of an extended code).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

constexpr int BusyTimeoutMs = 2000;

// The page cache of a connection, in KiB (SQLite's default is 2 MiB). Walking
// or requerying a large log reads the same pages again and again: kept in
// memory, each is not read from the file again, one system call per page.
constexpr int PageCacheKiB = 16000;

// Prepared statements kept per connection; past this many, all are let go and
// prepared again as they are needed.
constexpr qsizetype MaxPreparedStatements = 200;

// What running a statement may change, judged by its first word.
enum class StatementEffect
{
    None,
    Rows,
    Schema,
    Undo, // a roll back: it may undo any change, but writes nothing new
};

QStringView firstWord(const QString& sql)
{
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n && sql[i].isSpace())
        ++i;
    qsizetype j = i;
    while (j < n && sql[j].isLetter())
        ++j;
    return QStringView(sql).mid(i, j - i);
}

StatementEffect effectOf(const QString& sql)
{
    const QStringView word = firstWord(sql);
    auto is = [&](const char* w) {
        return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    if (is("SELECT") || is("SAVEPOINT") || is("RELEASE") || is("BEGIN") || is("COMMIT") ||
        is("END"))
        return StatementEffect::None;
    if (is("INSERT") || is("UPDATE") || is("DELETE") || is("REPLACE"))
        return StatementEffect::Rows;
    if (is("ROLLBACK"))
        return StatementEffect::Undo;
    // A pragma that only reads (PRAGMA user_version) changes nothing.
    if (is("PRAGMA") && !sql.contains(u'=') && !sql.contains(u'('))
        return StatementEffect::None;
    // CREATE, ALTER, DROP, a pragma that sets a value, and anything not recognised.
    return StatementEffect::Schema;
}

// A table name as SQLite compares names: ASCII letters folded, others as they are.
QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("liftwise-db-%1").arg(++counter);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Splits an SQL script into statements. A statement ends at a ';' outside
// quotes, brackets and comments; a CREATE TRIGGER body runs on to its END.
// Comments are dropped; empty statements are left out.
QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    QStringList leadingWords; // first words of the current statement, upper case
    QString lastWord;         // last word outside quotes, upper case
    const qsizetype n = script.size();

    auto isTrigger = [&] {
        // CREATE [TEMP|TEMPORARY] TRIGGER
        if (leadingWords.size() < 2 || leadingWords[0] != u"CREATE")
            return false;
        if (leadingWords[1] == u"TRIGGER")
            return true;
        return leadingWords.size() >= 3 &&
               (leadingWords[1] == u"TEMP" || leadingWords[1] == u"TEMPORARY") &&
               leadingWords[2] == u"TRIGGER";
    };
    auto finish = [&] {
        const QString text = current.trimmed();
        if (!text.isEmpty())
            statements << text;
        current.clear();
        leadingWords.clear();
        lastWord.clear();
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(script[i] == u'*' && script[i + 1] == u'/'))
                ++i;
            ++i; // onto the closing '/'
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            ++i;
            while (i < n) {
                current += script[i];
                if (script[i] == close) {
                    // A doubled quote stands for itself inside a quoted text.
                    if (close != u']' && i + 1 < n && script[i + 1] == close) {
                        current += script[++i];
                    } else {
                        break;
                    }
                }
                ++i;
            }
            lastWord.clear();
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(script[j]))
                ++j;
            const QString word = script.mid(i, j - i);
            current += word;
            lastWord = word.toUpper();
            if (leadingWords.size() < 3)
                leadingWords << lastWord;
            i = j - 1;
            continue;
        }
        if (c == u';') {
            if (isTrigger() && lastWord != u"END") {
                current += c;
                continue;
            }
            finish();
            continue;
        }
        current += c;
        if (!c.isSpace())
            lastWord.clear();
    }
    finish();
    return statements;
}

// Statements that manage the transaction themselves, or that cannot run inside one.
bool controlsTransaction(const QString& statement)
{
    static const QRegularExpression re(
        QStringLiteral("^(BEGIN|COMMIT|END|ROLLBACK|SAVEPOINT|RELEASE|VACUUM|ATTACH|DETACH)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

struct TypeName
{
    const char* name;
    FieldType type;
};

} // namespace

// ---------------------------------------------------------------------------
// FieldDef

QString FieldDef::declaredType() const
{
    switch (type) {
    case FieldType::Text:
        return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        return QStringLiteral("LONGTEXT");
    case FieldType::Integer16:
        return QStringLiteral("SMALLINT");
    case FieldType::Integer32:
        return QStringLiteral("INTEGER");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::Boolean:
        return QStringLiteral("BIT");
    case FieldType::Other:
        break;
    }
    return {}; // no declared type: values are kept as given
}

FieldDef FieldDef::fromDeclaredType(const QString& name, const QString& declared)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*([A-Za-z_][A-Za-z_ ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
    static const TypeName names[] = {
        {"TEXT", FieldType::Text},
        {"VARCHAR", FieldType::Text},
        {"CHAR", FieldType::Text},
        {"NVARCHAR", FieldType::Text},
        {"NCHAR", FieldType::Text},
        {"CHARACTER", FieldType::Text},
        {"VARYING CHARACTER", FieldType::Text},
        {"NATIVE CHARACTER", FieldType::Text},
        {"LONGTEXT", FieldType::Memo},
        {"MEMO", FieldType::Memo},
        {"CLOB", FieldType::Memo},
        {"MEDIUMTEXT", FieldType::Memo},
        {"SMALLINT", FieldType::Integer16},
        {"SHORT", FieldType::Integer16},
        {"INTEGER", FieldType::Integer32},
        {"INT", FieldType::Integer32},
        {"LONG", FieldType::Integer32},
        {"MEDIUMINT", FieldType::Integer32},
        {"DOUBLE", FieldType::Double},
        {"DOUBLE PRECISION", FieldType::Double},
        {"REAL", FieldType::Double},
        {"FLOAT", FieldType::Double},
        {"NUMERIC", FieldType::Double},
        {"DECIMAL", FieldType::Double},
        {"SINGLE", FieldType::Double},
        {"CURRENCY", FieldType::Double},
        {"DATE", FieldType::Date},
        {"DATETIME", FieldType::Date},
        {"TIMESTAMP", FieldType::Date},
        {"BIT", FieldType::Boolean},
        {"BOOLEAN", FieldType::Boolean},
        {"BOOL", FieldType::Boolean},
        {"YESNO", FieldType::Boolean},
    };

    FieldDef def;
    def.name = name;
    def.type = FieldType::Other;
    const QRegularExpressionMatch m = re.match(declared);
    if (!m.hasMatch())
        return def;
    const QString base = m.captured(1).simplified().toUpper();
    for (const TypeName& t : names) {
        if (base == QLatin1String(t.name)) {
            def.type = t.type;
            break;
        }
    }
    if (def.type == FieldType::Text && m.hasCaptured(2))
        def.size = m.captured(2).toInt();
    return def;
}

// ---------------------------------------------------------------------------
// Database

struct Database::Sql
{
    QSqlDatabase conn;
    // Statements run very often, by their text.
    QHash<QString, QSqlQuery> prepared;
};

Database::Database() = default;

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept
{
    *this = std::move(other);
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        m_path = std::move(other.m_path);
        m_connectionName = std::move(other.m_connectionName);
        m_sql = std::move(other.m_sql);
        m_mode = other.m_mode;
        m_depth = other.m_depth;
        m_writeGeneration = other.m_writeGeneration;
        m_opened = other.m_opened;
        m_damaged = other.m_damaged;
        m_damage = other.m_damage;
        m_tables = std::move(other.m_tables);
        m_tableIndex = std::move(other.m_tableIndex);
        m_tablesLoaded = other.m_tablesLoaded;
        other.forgetDefinitions();
        other.m_connectionName.clear();
        other.m_depth = 0;
        other.m_opened = false;
        other.m_damaged = false;
    }
    return *this;
}

Database Database::connect(const QString& path, Mode mode, bool create)
{
    Database db;
    db.m_path = path;
    db.m_mode = mode;
    db.m_connectionName = nextConnectionName();
    db.m_sql = std::make_unique<Sql>();
    QSqlDatabase& conn = db.m_sql->conn;
    conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db.m_connectionName);
    if (!conn.isValid())
        throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("the SQLite driver is missing"));
    conn.setDatabaseName(path);
    QStringList options{QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs)};
    if (mode == Mode::ReadOnly)
        options << QStringLiteral("QSQLITE_OPEN_READONLY");
    conn.setConnectOptions(options.join(u';'));
    if (!conn.open())
        throw db.errorFrom(conn.lastError());

    // SQLite reads the file lazily: reading the table definitions now finds a
    // file that is not a database, or one that another program holds locked,
    // now rather than later. The errors name no path: whoever opens the file
    // knows it.
    db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiB));
    if (create) {
        // Writes the file header, so the new file is a database at once.
        db.exec(QStringLiteral("PRAGMA user_version = 0"));
    }
    db.loadDefinitions();
    db.m_opened = true;
    return db;
}

Database Database::open(const QString& path, Mode mode)
{
    // The driver would create a missing file: look first.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw DbError(DbErrorCode::FileNotFound);
    if (!info.isFile())
        throw DbError(DbErrorCode::CouldNotOpen, QStringLiteral("it is a folder"));
    // The engine takes an empty file for a new database and would write one
    // into it: it is no database yet.
    if (info.size() == 0)
        throw DbError(DbErrorCode::UnrecognizedFormat, QStringLiteral("the file is empty"));
    return connect(path, mode, false);
}

Database Database::create(const QString& path)
{
    if (path.isEmpty())
        throw DbError(DbErrorCode::CouldNotOpen, QStringLiteral("no file name"));
    if (QFileInfo::exists(path))
        throw DbError(DbErrorCode::DatabaseExists);
    return connect(path, Mode::ReadWrite, true);
}

bool Database::isOpen() const
{
    return m_sql && !m_connectionName.isEmpty() && m_sql->conn.isOpen();
}

void Database::close()
{
    if (m_connectionName.isEmpty())
        return;
    m_sql->prepared.clear(); // no query may outlive the connection
    forgetDefinitions();
    m_sql->conn.close();
    m_sql.reset(); // the last handle goes before the connection is removed
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
    m_depth = 0;
    m_opened = false;
}

void Database::requireUndamaged() const
{
    if (m_damaged)
        throw m_damage;
}

void Database::requireOpen() const
{
    if (!isOpen())
        throw DbError(DbErrorCode::ObjectClosed, QStringLiteral("the database is not open"));
}

void Database::forgetDefinitions() const
{
    m_tables.clear();
    m_tableIndex.clear();
    m_tablesLoaded = false;
}

void Database::loadDefinitions() const
{
    forgetDefinitions();
    // Every table with its columns, in one statement.
    QSqlQuery q = select(QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master AS m "
                                        "JOIN pragma_table_info(m.name) AS p WHERE m.type = ? "
                                        "ORDER BY m.rowid, p.cid"),
                         {QStringLiteral("table")});
    QList<TableDef> tables;
    while (q.next()) {
        const QString table = q.value(0).toString();
        if (tables.isEmpty() || tables.constLast().name != table)
            tables.append({table, {}});
        tables.last().fields << FieldDef::fromDeclaredType(q.value(1).toString(),
                                                           q.value(2).toString());
    }
    endRead(q);
    m_tables = std::move(tables);
    for (qsizetype i = 0; i < m_tables.size(); ++i)
        m_tableIndex.insert(foldedName(m_tables[i].name), i);
    m_tablesLoaded = true;
}

const Database::TableDef* Database::findTable(const QString& table) const
{
    if (table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return nullptr;
    const QString key = foldedName(table);
    const bool fresh = !m_tablesLoaded;
    if (fresh)
        loadDefinitions();
    auto it = m_tableIndex.constFind(key);
    if (it == m_tableIndex.cend() && !fresh) {
        // Perhaps created through another connection since the definitions were read.
        loadDefinitions();
        it = m_tableIndex.constFind(key);
    }
    return it == m_tableIndex.cend() ? nullptr : &m_tables[*it];
}

QStringList Database::tableNames() const
{
    requireOpen();
    loadDefinitions(); // the full list: read afresh
    QStringList names;
    for (const TableDef& t : std::as_const(m_tables)) {
        if (!t.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            names << t.name;
    }
    return names;
}

QString Database::tableName(const QString& table) const
{
    requireOpen();
    const TableDef* def = findTable(table);
    return def ? def->name : QString();
}

bool Database::hasTable(const QString& table) const
{
    return !tableName(table).isEmpty();
}

QList<FieldDef> Database::fields(const QString& table) const
{
    requireOpen();
    const TableDef* def = findTable(table);
    if (!def)
        throw DbError(DbErrorCode::ItemNotFound, table);
    return def->fields;
}

FieldDef Database::field(const QString& table, const QString& name) const
{
    const QList<FieldDef> defs = fields(table);
    for (const FieldDef& def : defs) {
        if (def.name.compare(name, Qt::CaseInsensitive) == 0)
            return def;
    }
    throw DbError(DbErrorCode::ItemNotFound, table + u'.' + name);
}

void Database::createTable(const QString& table, const QList<FieldDef>& fields)
{
    if (hasTable(table))
        throw DbError(DbErrorCode::TableExists, table);
    QStringList columns;
    for (const FieldDef& def : fields) {
        const QString type = def.declaredType();
        columns << (type.isEmpty() ? quoteName(def.name) : quoteName(def.name) + u' ' + type);
    }
    exec(QStringLiteral("CREATE TABLE %1 (%2)")
             .arg(quoteName(table), columns.join(QStringLiteral(", "))));
    forgetDefinitions();
}

void Database::appendField(const QString& table, const FieldDef& field)
{
    const QString name = tableName(table);
    if (name.isEmpty())
        throw DbError(DbErrorCode::ItemNotFound, table);
    for (const FieldDef& def : fields(name)) {
        if (def.name.compare(field.name, Qt::CaseInsensitive) == 0)
            throw DbError(DbErrorCode::FieldExists, name + u'.' + field.name);
    }
    QString column = quoteName(field.name);
    const QString type = field.declaredType();
    if (!type.isEmpty())
        column += u' ' + type;
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(name), column));
    forgetDefinitions();
}

void Database::createIndex(const QString& index, const QString& table, const QStringList& fields)
{
    const QString name = tableName(table);
    if (name.isEmpty())
        throw DbError(DbErrorCode::ItemNotFound, table);
    QStringList columns;
    for (const QString& f : fields)
        columns << quoteName(f);
    exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
             .arg(quoteName(index), quoteName(name), columns.join(QStringLiteral(", "))));
}

void Database::noteStatement(const QString& sql) const
{
    switch (effectOf(sql)) {
    case StatementEffect::None:
        break;
    case StatementEffect::Rows:
        requireUndamaged();
        ++m_writeGeneration;
        break;
    case StatementEffect::Schema:
        requireUndamaged();
        [[fallthrough]];
    case StatementEffect::Undo:
        ++m_writeGeneration;
        forgetDefinitions();
        if (m_sql)
            m_sql->prepared.clear();
        break;
    }
}

QSqlQuery Database::run(const QString& sql, const QVariantList& values, bool forwardOnly) const
{
    requireOpen();
    noteStatement(sql);
    QSqlQuery q(m_sql->conn);
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        throw errorFrom(q.lastError());
    for (const QVariant& v : values)
        q.addBindValue(sqlValue(v));
    if (!q.exec())
        throw errorFrom(q.lastError());
    return q;
}

QSqlQuery& Database::prepared(const QString& sql, const QVariantList& values) const
{
    requireOpen();
    noteStatement(sql);
    QHash<QString, QSqlQuery>& kept = m_sql->prepared;
    auto it = kept.find(sql);
    if (it == kept.end()) {
        QSqlQuery q(m_sql->conn);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw errorFrom(q.lastError());
        if (kept.size() >= MaxPreparedStatements)
            kept.clear();
        it = kept.insert(sql, q);
    }
    QSqlQuery& q = *it;
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(static_cast<int>(i), sqlValue(values[i]));
    if (!q.exec()) {
        const DbError error = errorFrom(q.lastError());
        kept.erase(it); // prepared afresh next time
        throw error;
    }
    return q;
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& values) const
{
    return run(sql, values, false);
}

int Database::execRepeated(const QString& sql, const QVariantList& values) const
{
    QSqlQuery& q = prepared(sql, values);
    const int rows = q.numRowsAffected();
    q.finish();
    return rows;
}

void Database::endRead(QSqlQuery& query) const
{
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw errorFrom(error);
}

bool Database::nextRow(QSqlQuery& query) const
{
    if (query.next())
        return true;
    endRead(query);
    return false;
}

QSqlQuery Database::select(const QString& sql, const QVariantList& values) const
{
    return run(sql, values, true);
}

void Database::execScript(const QString& script) const
{
    requireOpen();
    const QStringList statements = splitStatements(script);
    // A script that ended the transaction part-way would leave the rest of it
    // outside, or a transaction open that a later commit only nests in.
    for (const QString& s : statements) {
        if (controlsTransaction(s))
            throw DbError(DbErrorCode::GeneralEngine,
                          QStringLiteral("a script may not begin or end a transaction: ") +
                              s.section(u'\n', 0, 0));
    }
    // One transaction for the whole script: all of it or none of it, and fast.
    DbTransaction transaction(const_cast<Database&>(*this));
    for (const QString& s : statements)
        run(s, {}, true);
    transaction.commit();
}

DbError Database::errorFrom(const QSqlError& error, const QString& doing) const
{
    QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    if (!doing.isEmpty())
        detail = detail.isEmpty() ? doing : detail + QStringLiteral(" (") + doing + u')';
    DbErrorCode code = DbErrorCode::GeneralEngine;
    bool ok = false;
    const int native = error.nativeErrorCode().toInt(&ok);
    if (ok) {
        switch (native & 0xff) { // extended codes keep the primary code in the low byte
        case SqliteReadOnly:
            code = DbErrorCode::ReadOnly;
            break;
        case SqliteBusy:
        case SqliteLocked:
            code = DbErrorCode::CouldNotLock;
            break;
        case SqliteNotADb:
            // Before the file was read at all: not a database. Once it was, a
            // page that no longer reads as one is damage.
            code = m_opened ? DbErrorCode::Damaged : DbErrorCode::UnrecognizedFormat;
            break;
        case SqliteCorrupt:
            code = DbErrorCode::Damaged;
            break;
        case SqliteCantOpen:
            code = DbErrorCode::CouldNotOpen;
            break;
        default:
            break;
        }
    }
    DbError result(code, detail);
    if (code == DbErrorCode::Damaged && !m_damaged) {
        m_damaged = true;
        m_damage = result;
    }
    return result;
}

QString Database::quoteName(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QVariant Database::sqlValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return QVariant();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(Qt::ISODate);
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return value;
    }
}

// ---------------------------------------------------------------------------
// DbTransaction

DbTransaction::DbTransaction(Database& db) : m_db(db)
{
    m_level = db.transactionDepth() + 1;
    m_name = QStringLiteral("lw_savepoint_%1").arg(m_level);
    // The outermost one begins a transaction, and fails if one is open already
    // (begun by hand): its commit would then write nothing. Inner ones nest.
    db.exec(m_level == 1 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT ") + m_name);
    db.transactionDepth() = m_level;
}

DbTransaction::~DbTransaction()
{
    try {
        rollback();
    } catch (...) {
        // Never throw from a destructor; a failed roll back leaves nothing to do.
    }
}

void DbTransaction::commit()
{
    if (!m_open || !m_db.isOpen() || m_db.transactionDepth() < m_level)
        throw DbError(DbErrorCode::TransactionFailed, m_name);
    if (m_db.transactionDepth() > m_level)
        throw DbError(DbErrorCode::TransactionFailed,
                      QStringLiteral("an inner transaction is still open"));
    m_db.requireUndamaged(); // nothing more is written into a damaged file
    // On failure the transaction stays open, and the destructor rolls it back.
    m_db.exec(m_level == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_name);
    m_open = false;
    m_db.transactionDepth() = m_level - 1;
}

void DbTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // Gone already when the database was closed or an outer transaction rolled back.
    if (!m_db.isOpen() || m_db.transactionDepth() < m_level)
        return;
    m_db.transactionDepth() = m_level - 1;
    try {
        if (m_level == 1) {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } else {
            m_db.exec(QStringLiteral("ROLLBACK TO ") + m_name);
            m_db.exec(QStringLiteral("RELEASE ") + m_name);
        }
    } catch (const DbError&) {
        // The engine rolled the whole transaction back itself (a full disk, an
        // I/O error, a statement's ON CONFLICT ROLLBACK): the outer levels are
        // gone too, and their commit reports it.
        m_db.transactionDepth() = 0;
    }
}
