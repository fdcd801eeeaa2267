#include "data/RecordSet.h"

#include "data/Numeric.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The most rows one read ahead takes.
constexpr int MaxReadAhead = 256;

// --- Reading a SELECT text -------------------------------------------------

struct Token
{
    enum Kind
    {
        Word,
        Name,
        Text,
        Punct
    } kind;
    qsizetype start;
    qsizetype end;
    QString upper; // Word: the word in upper case; Name: the unquoted name
    int depth;     // parenthesis depth
};

// Splits a SELECT text into words, quoted names ([..], "..", `..`), quoted
// texts and punctuation. Returns false on an unterminated quote.
bool tokenize(const QString& sql, QList<Token>& tokens)
{
    const qsizetype n = sql.size();
    int depth = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isLetterOrNumber() || c == u'_') {
            qsizetype j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            tokens.append({Token::Word, i, j, sql.mid(i, j - i).toUpper(), depth});
            i = j;
            continue;
        }
        if (c == u'[' || c == u'"' || c == u'`' || c == u'\'') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString inner;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (sql[j] == close) {
                    if (close != u']' && j + 1 < n && sql[j + 1] == close) {
                        inner += close;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                inner += sql[j++];
            }
            if (!closed)
                return false;
            tokens.append({c == u'\'' ? Token::Text : Token::Name, i, j, inner, depth});
            i = j;
            continue;
        }
        if (c == u'(')
            ++depth;
        tokens.append({Token::Punct, i, i + 1, QString(c), depth});
        if (c == u')')
            --depth;
        ++i;
    }
    return true;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.depth == 0 && t.upper == QLatin1String(word);
}

bool isIdentifier(const Token& t)
{
    return t.kind == Token::Name || (t.kind == Token::Word && !t.upper.front().isDigit());
}

QString identifierText(const QString& sql, const Token& t)
{
    return t.kind == Token::Name ? t.upper : sql.mid(t.start, t.end - t.start);
}

DbError unsupported(const QString& source)
{
    return DbError(DbErrorCode::GeneralEngine,
                   QStringLiteral("a record set reads SELECT * From <table> [Where ...] "
                                  "[Order by ...]: ") +
                       source);
}

// --- Values -----------------------------------------------------------------

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

QString numberText(double d)
{
    return QString::number(d, 'g', 15);
}

QString dateTimeText(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The number written by `count` ASCII digits at `p`, or -1.
int digits(const QChar* p, int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// A date or date and time given as text, in ISO form.
QVariant parseDateText(const QString& text)
{
    const QString s = text.trimmed();
    // YYYY-MM-DD, the form every date is stored in: read by hand, as dates are
    // read on every row of a walk.
    if (s.size() == 10 && s[4] == u'-' && s[7] == u'-') {
        const int y = digits(s.constData(), 4);
        const int m = digits(s.constData() + 5, 2);
        const int d = digits(s.constData() + 8, 2);
        if (y >= 0 && m >= 0 && d >= 0) {
            const QDate date(y, m, d);
            return date.isValid() ? QVariant(date) : QVariant(); // 2023-02-29 is no day
        }
    }
    if (s.size() < 16)
        return {};
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid())
        return dt;
    return {};
}

} // namespace

RecordSet::RecordSet(Database& db, const QString& source, const QVariantList& values)
    : m_db(&db), m_values(values)
{
    buildKeysetQuery(source);
    requery();
}

void RecordSet::buildKeysetQuery(const QString& source)
{
    QString sql = source.trimmed();
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();

    QList<Token> tokens;
    if (!tokenize(sql, tokens))
        throw unsupported(source);

    QString tableText;
    QString where;
    QString orderBy;
    QList<Token> selectList;

    if (!tokens.isEmpty() && isWord(tokens.front(), "SELECT") && tokens.size() > 1) {
        qsizetype from = -1;
        for (qsizetype i = 1; i < tokens.size(); ++i) {
            if (isWord(tokens[i], "FROM")) {
                from = i;
                break;
            }
        }
        if (from < 2 || from + 1 >= tokens.size() || !isIdentifier(tokens[from + 1]))
            throw unsupported(source);
        selectList = tokens.mid(1, from - 1);
        tableText = identifierText(sql, tokens[from + 1]);

        qsizetype i = from + 2;
        qsizetype whereStart = -1;
        qsizetype orderStart = -1;
        if (i < tokens.size()) {
            if (isWord(tokens[i], "WHERE")) {
                whereStart = i + 1;
            } else if (isWord(tokens[i], "ORDER") && i + 1 < tokens.size() &&
                       isWord(tokens[i + 1], "BY")) {
                orderStart = i + 2;
            } else {
                throw unsupported(source); // joins, aliases, several tables
            }
        }
        for (qsizetype k = i; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            if (isWord(t, "GROUP") || isWord(t, "HAVING") || isWord(t, "LIMIT") ||
                isWord(t, "UNION") || isWord(t, "EXCEPT") || isWord(t, "INTERSECT") ||
                isWord(t, "WINDOW"))
                throw unsupported(source);
            if (whereStart >= 0 && orderStart < 0 && k > whereStart && isWord(t, "ORDER") &&
                k + 1 < tokens.size() && isWord(tokens[k + 1], "BY"))
                orderStart = k + 2;
        }
        if (whereStart >= 0) {
            const qsizetype end = orderStart >= 0 ? tokens[orderStart - 2].start : sql.size();
            if (whereStart >= tokens.size())
                throw unsupported(source);
            where = sql.mid(tokens[whereStart].start, end - tokens[whereStart].start).trimmed();
        }
        if (orderStart >= 0) {
            if (orderStart >= tokens.size())
                throw unsupported(source);
            orderBy = sql.mid(tokens[orderStart].start).trimmed();
        }
        if (where.isEmpty() && whereStart >= 0)
            throw unsupported(source);
    } else {
        tableText = sql;
        if (tableText.startsWith(u'[') && tableText.endsWith(u']'))
            tableText = tableText.mid(1, tableText.size() - 2);
    }

    m_table = m_db->tableName(tableText);
    if (m_table.isEmpty())
        throw DbError(DbErrorCode::ItemNotFound, tableText);
    const QList<FieldDef> all = m_db->fields(m_table);

    // The select list: * for every field, or a list of field names.
    const bool star =
        selectList.isEmpty() || (selectList.size() == 1 && selectList[0].kind == Token::Punct &&
                                 selectList[0].upper == u"*");
    if (star) {
        m_fields = all;
    } else {
        if (selectList.size() % 2 == 0)
            throw unsupported(source); // a list ending in a comma
        m_fields.clear();
        for (qsizetype k = 0; k < selectList.size(); ++k) {
            const Token& t = selectList[k];
            if (k % 2 == 1) {
                if (t.kind != Token::Punct || t.upper != u",")
                    throw unsupported(source);
                continue;
            }
            if (!isIdentifier(t))
                throw unsupported(source);
            const QString name = identifierText(sql, t);
            const auto it = std::find_if(all.begin(), all.end(), [&](const FieldDef& def) {
                return def.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (it == all.end())
                throw DbError(DbErrorCode::ItemNotFound, m_table + u'.' + name);
            m_fields << *it;
        }
    }
    m_where = where;

    static const QRegularExpression byRowid(QStringLiteral("^(rowid|_rowid_|oid)(\\s+asc)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    m_orderedByRowid = orderBy.isEmpty() || byRowid.match(orderBy).hasMatch();

    const QString table = Database::quoteName(m_table);
    m_keysetSql = QStringLiteral("SELECT rowid FROM ") + table;
    if (!where.isEmpty())
        m_keysetSql += QStringLiteral(" WHERE (") + where + u')';
    // rowid last in the order keeps rows that tie in a stable order.
    m_keysetSql += m_orderedByRowid
                       ? QStringLiteral(" ORDER BY rowid")
                       : QStringLiteral(" ORDER BY ") + orderBy + QStringLiteral(", rowid");
    m_wanted.fill(false, m_fields.size());
}

// --- Keyset and position -----------------------------------------------------

void RecordSet::checkOpen() const
{
    if (m_closed)
        throw DbError(DbErrorCode::ObjectClosed, QStringLiteral("the record set is closed"));
}

// The keyset of a whole table in rowid order, read without carrying every
// rowid through a result row where the rowids mostly run without gaps: the
// count, the smallest and the largest rowid tell whether rows are missing from
// the run between them (deleted rows leave gaps); when none are, the run is the
// keyset. When a few are, counting the rows of each chunk of the run finds the
// chunks with gaps, and only their rowids are read. Returns false when gaps are
// too many for this to pay; the caller then reads every rowid.
bool RecordSet::readRowidRuns(QVector<qint64>& keys) const
{
    constexpr qint64 Chunk = 1024;
    const QString table = Database::quoteName(m_table);
    const QString boundsSql = QStringLiteral("SELECT (SELECT count(*) FROM %1), "
                                             "(SELECT min(rowid) FROM %1), "
                                             "(SELECT max(rowid) FROM %1)")
                                  .arg(table);
    qint64 count = 0;
    qint64 lo = 0;
    qint64 hi = 0;
    // The rowids between lo and hi that hold no row. Rowids may lie anywhere in
    // the 64-bit range (an outside tool may set any): the span is taken
    // without sign, where hi - lo cannot overflow.
    quint64 gaps = 0;
    auto readBounds = [&] {
        QSqlQuery& q = m_db->prepared(boundsSql, {});
        const bool ok = q.next();
        count = ok ? q.value(0).toLongLong() : 0;
        lo = ok ? q.value(1).toLongLong() : 0;
        hi = ok ? q.value(2).toLongLong() : 0;
        m_db->endRead(q);
        const quint64 span = static_cast<quint64>(hi) - static_cast<quint64>(lo); // hi - lo
        gaps = count > 0 && span >= static_cast<quint64>(count - 1)
                   ? span - static_cast<quint64>(count - 1)
                   : 0;
    };
    // Worth it when the gaps are few: at most one per 2 * Chunk rows.
    auto worthIt = [&] {
        return count > 0 && count <= std::numeric_limits<int>::max() &&
               gaps <= static_cast<quint64>(count / (2 * Chunk));
    };
    // The rowids first, first + 1, ..., last (last >= first, no gaps).
    auto appendRun = [&keys](qint64 first, qint64 last) {
        const quint64 n = static_cast<quint64>(last) - static_cast<quint64>(first) + 1;
        for (quint64 i = 0; i < n; ++i)
            keys.append(static_cast<qint64>(static_cast<quint64>(first) + i));
    };

    keys.clear();
    readBounds(); // one statement: a snapshot of its own
    if (count == 0)
        return true;
    if (!worthIt())
        return false;
    if (gaps == 0) {
        keys.reserve(count);
        appendRun(lo, hi);
        return true;
    }

    // Several statements: they read one snapshot of the table. The snapshot
    // writes nothing, so its commit is a plain end; on a damaged file, where
    // commits are refused, the roll back ends it.
    DbTransaction snapshot(*m_db);
    auto endSnapshot = [&] {
        if (!m_db->isDamaged())
            snapshot.commit(); // a roll back would drop every record set's rows read ahead
    };
    readBounds();
    if (count <= 0 || !worthIt()) {
        endSnapshot();
        return count == 0;
    }
    keys.reserve(count);

    // Rows per chunk, for chunks starting at lo, lo + Chunk, ... up to hi.
    QVector<std::pair<qint64, qint64>> chunks; // first rowid, rows
    {
        QSqlQuery& c = m_db->prepared(
            QStringLiteral("SELECT start, (SELECT count(*) FROM %1 WHERE rowid BETWEEN start "
                           "AND start + ? - 1) FROM (WITH RECURSIVE chunk(start) AS (SELECT ? "
                           "UNION ALL SELECT start + ? FROM chunk WHERE start + ? <= ?) "
                           "SELECT start FROM chunk) ORDER BY start")
                .arg(table),
            {Chunk, lo, Chunk, Chunk, hi});
        while (c.next())
            chunks.append({c.value(0).toLongLong(), c.value(1).toLongLong()});
        m_db->endRead(c);
    }
    for (const auto& [first, rows] : std::as_const(chunks)) {
        const qint64 last = hi - first < Chunk ? hi : first + Chunk - 1;
        if (rows == last - first + 1) {
            appendRun(first, last);
        } else if (rows > 0) {
            QSqlQuery& r = m_db->prepared(QStringLiteral("SELECT rowid FROM %1 WHERE rowid "
                                                         "BETWEEN ? AND ? ORDER BY rowid")
                                              .arg(table),
                                          {first, last});
            while (r.next())
                keys.append(r.value(0).toLongLong());
            m_db->endRead(r);
        }
    }
    endSnapshot();
    if (keys.size() != count) // cannot be, in one snapshot; read every rowid then
        return false;
    return true;
}

namespace {
std::function<void(const QString&)>& RequeryFault()
{
    static std::function<void(const QString&)> fault;
    return fault;
}
} // namespace

void RecordSet::setRequeryFault(std::function<void(const QString& table)> fault)
{
    RequeryFault() = std::move(fault);
}

bool RecordSet::upToDate() const
{
    return m_syncedGeneration == m_db->writeGeneration();
}

void RecordSet::requery()
{
    checkOpen();
    if (const auto& fault = RequeryFault())
        fault(m_table);
    QVector<qint64> keys;
    if (m_where.isEmpty() && m_orderedByRowid && readRowidRuns(keys)) {
        m_keysSorted = true;
    } else {
        keys.clear();
        QSqlQuery& q = m_db->prepared(m_keysetSql, m_values);
        while (q.next())
            keys.append(q.value(0).toLongLong());
        m_db->endRead(q);
        m_keysSorted = std::is_sorted(keys.cbegin(), keys.cend());
    }
    m_keys = std::move(keys);
    m_syncedGeneration = m_db->writeGeneration();
    dropReadAhead();
    m_noMatch = false;
    moveTo(0); // the first row, or EOF when there is none
}

void RecordSet::moveTo(int pos)
{
    m_pos = pos;
    m_onDeleted = false;
    clearPending();
}

void RecordSet::clearPending()
{
    m_editMode = EditMode::None;
    m_pending.clear();
}

bool RecordSet::eof() const
{
    return !m_onDeleted && (m_keys.isEmpty() || m_pos >= m_keys.size());
}

bool RecordSet::bof() const
{
    return !m_onDeleted && (m_keys.isEmpty() || m_pos < 0);
}

void RecordSet::moveFirst()
{
    checkOpen();
    if (m_keys.isEmpty())
        throw DbError(DbErrorCode::NoCurrentRecord);
    moveTo(0);
}

void RecordSet::moveLast()
{
    checkOpen();
    if (m_keys.isEmpty())
        throw DbError(DbErrorCode::NoCurrentRecord);
    moveTo(static_cast<int>(m_keys.size()) - 1);
}

void RecordSet::moveNext()
{
    checkOpen();
    if (m_onDeleted) {
        // m_pos already indexes the row that followed the deleted one.
        moveTo(m_pos);
        return;
    }
    if (eof())
        throw DbError(DbErrorCode::NoCurrentRecord);
    moveTo(m_pos + 1);
}

void RecordSet::movePrevious()
{
    checkOpen();
    if (m_onDeleted) {
        moveTo(m_pos - 1);
        return;
    }
    if (bof())
        throw DbError(DbErrorCode::NoCurrentRecord);
    moveTo(std::min(m_pos, static_cast<int>(m_keys.size())) - 1);
}

void RecordSet::requireCurrent() const
{
    checkOpen();
    if (m_onDeleted)
        throw DbError(DbErrorCode::RecordDeleted);
    if (m_pos < 0 || m_pos >= m_keys.size())
        throw DbError(DbErrorCode::NoCurrentRecord);
}

int RecordSet::keyIndex(qint64 rowid) const
{
    if (m_keysSorted) {
        const auto it = std::lower_bound(m_keys.cbegin(), m_keys.cend(), rowid);
        return it != m_keys.cend() && *it == rowid ? static_cast<int>(it - m_keys.cbegin()) : -1;
    }
    return static_cast<int>(m_keys.indexOf(rowid));
}

qint64 RecordSet::bookmark() const
{
    requireCurrent();
    return m_keys[m_pos];
}

void RecordSet::setBookmark(qint64 rowid)
{
    checkOpen();
    const int i = keyIndex(rowid);
    if (i < 0)
        throw DbError(DbErrorCode::NoCurrentRecord);
    moveTo(i);
}

void RecordSet::close()
{
    m_closed = true;
    m_keys.clear();
    m_keys.squeeze();
    dropReadAhead();
    m_ahead = ReadAhead();
    clearPending();
}

// --- Finding -------------------------------------------------------------------

bool RecordSet::findFirst(const QString& field, const QVariant& value)
{
    return find(field, value, false);
}

bool RecordSet::findLast(const QString& field, const QVariant& value)
{
    return find(field, value, true);
}

bool RecordSet::find(const QString& field, const QVariant& value, bool last)
{
    checkOpen();
    const int idx = fieldIndex(field);
    m_noMatch = true;
    const QVariant v = Database::sqlValue(value);
    // Null equals nothing, not even Null.
    if (isNullValue(v) || (v.typeId() == QMetaType::QString && v.toString().isNull()))
        return false;
    if (m_keys.isEmpty())
        return false;

    // The candidates: every row of the table whose field equals the value
    // exactly (binary compare: case and blanks count). The answer is the first
    // (last) of them in the keyset's order, as a walk through the set finds it.
    const QString sql = QStringLiteral("SELECT rowid FROM ") + Database::quoteName(m_table) +
                        QStringLiteral(" WHERE ") + Database::quoteName(m_fields[idx].name) +
                        QStringLiteral(" = ? COLLATE BINARY ORDER BY rowid") +
                        (last ? QStringLiteral(" DESC") : QString());
    int found = -1;
    {
        QSqlQuery& q = m_db->prepared(sql, {v});
        const auto finish = qScopeGuard([&] { q.finish(); });
        if (m_orderedByRowid && m_keysSorted) {
            // Keyset order is rowid order: the first candidate that belongs to
            // the set is the answer. Candidates outside it are rows added
            // elsewhere since the last requery, or rows the set's condition leaves out.
            while (found < 0 && q.next())
                found = keyIndex(q.value(0).toLongLong());
            m_db->endRead(q);
        } else {
            QSet<qint64> candidates;
            while (q.next())
                candidates.insert(q.value(0).toLongLong());
            m_db->endRead(q);
            if (!candidates.isEmpty()) {
                const int n = static_cast<int>(m_keys.size());
                for (int k = 0; k < n && found < 0; ++k) {
                    const int i = last ? n - 1 - k : k;
                    if (candidates.contains(m_keys[i]))
                        found = i;
                }
            }
        }
    }
    if (found < 0)
        return false;
    moveTo(found);
    m_noMatch = false;
    return true;
}

// --- Field values ----------------------------------------------------------------

int RecordSet::fieldIndex(const QString& field) const
{
    // A walk asks for the same few names on every row: the answers are kept.
    const auto known = m_fieldLookup.constFind(field);
    if (known != m_fieldLookup.cend())
        return *known;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0) {
            m_fieldLookup.insert(field, i);
            return i;
        }
    }
    throw DbError(DbErrorCode::ItemNotFound, m_table + u'.' + field);
}

void RecordSet::dropReadAhead() const
{
    m_ahead.first = 0;
    m_ahead.count = 0;
}

const QVariant& RecordSet::currentValue(int field) const
{
    m_wanted[field] = true;
    if (m_ahead.count > 0 && m_ahead.generation != m_db->writeGeneration())
        dropReadAhead(); // rows may have changed since they were read
    int row = m_pos - m_ahead.first;
    if (m_ahead.count == 0 || row < 0 || row >= m_ahead.count || m_ahead.slot[field] < 0) {
        readAhead(field);
        row = m_pos - m_ahead.first;
    }
    if (!m_ahead.present[row])
        throw DbError(DbErrorCode::RecordDeleted); // deleted elsewhere
    return m_ahead.values[row * m_ahead.width + m_ahead.slot[field]];
}

// Reads the rows around the current position into m_ahead. A cursor stepping
// on from the span read last, in either direction, reads twice as many rows as
// then, with the fields read so far; any other move reads the one row, with all
// of its fields.
void RecordSet::readAhead(int field) const
{
    const int size = static_cast<int>(m_keys.size());
    const int nFields = static_cast<int>(m_fields.size());
    int count = 1;
    bool backward = false;
    if (m_ahead.count > 0) {
        const int grown = std::min(2 * m_ahead.count, MaxReadAhead);
        if (m_pos == m_ahead.first + m_ahead.count) {
            count = grown;
        } else if (m_pos == m_ahead.first - 1) {
            count = grown;
            backward = true;
        } else if (m_pos >= m_ahead.first && m_pos < m_ahead.first + m_ahead.count) {
            // A field not read for the span: read the span again from here on.
            count = m_ahead.count;
            backward = m_ahead.backward;
        }
    }
    int first = m_pos;
    if (backward) {
        first = std::max(0, m_pos - count + 1);
        count = m_pos - first + 1;
    } else {
        count = std::min(count, size - m_pos);
    }

    // The fields to read, and where each goes in a row of m_ahead.values.
    QVector<int> slot(nFields, -1);
    int width = 0;
    QStringList columns{QStringLiteral("rowid")};
    for (int i = 0; i < nFields; ++i) {
        if (count == 1 || m_wanted[i] || i == field) {
            slot[i] = width++;
            columns << Database::quoteName(m_fields[i].name);
        }
    }

    // The span's rowids; a run without gaps is read as a range.
    const qint64* keys = m_keys.constData() + first;
    bool run = true;
    for (int i = 1; i < count && run; ++i)
        run = keys[i] == keys[0] + i;
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + Database::quoteName(m_table);
    QVariantList values;
    if (count == 1) {
        sql += QStringLiteral(" WHERE rowid = ?");
        values << keys[0];
    } else if (run) {
        sql += QStringLiteral(" WHERE rowid BETWEEN ? AND ?");
        values << keys[0] << keys[count - 1];
    } else {
        // As many marks as the next power of two, so that few statement texts
        // serve every span; the extra marks repeat the last rowid.
        int marks = 2;
        while (marks < count)
            marks *= 2;
        QString list(marks * 2 - 1, u',');
        for (int i = 0; i < marks; ++i)
            list[i * 2] = u'?';
        sql += QStringLiteral(" WHERE rowid IN (") + list + u')';
        values.reserve(marks);
        for (int i = 0; i < marks; ++i)
            values << keys[std::min(i, count - 1)];
    }

    // Where each rowid sits in the span.
    QVector<std::pair<qint64, int>> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = {keys[i], i};
    if (!run)
        std::sort(order.begin(), order.end());

    m_ahead.count = 0; // nothing held while reading
    m_ahead.values.fill(QVariant(), count * width);
    m_ahead.present.fill(false, count);
    QSqlQuery& q = m_db->prepared(sql, values);
    while (q.next()) {
        const qint64 rowid = q.value(0).toLongLong();
        const auto it =
            std::lower_bound(order.cbegin(), order.cend(), std::pair<qint64, int>(rowid, -1));
        if (it == order.cend() || it->first != rowid)
            continue;
        const int row = it->second;
        m_ahead.present[row] = true;
        QVariant* out = m_ahead.values.data() + row * width;
        for (int c = 0; c < width; ++c) {
            QVariant v = q.value(c + 1);
            if (!v.isNull())
                out[c] = std::move(v);
        }
    }
    m_db->endRead(q); // releases the statement's read lock at once
    m_ahead.first = first;
    m_ahead.count = count;
    m_ahead.backward = backward;
    m_ahead.generation = m_db->writeGeneration();
    m_ahead.slot = std::move(slot);
    m_ahead.width = width;
}

QVariant RecordSet::value(const QString& field) const
{
    checkOpen();
    if (m_editMode == EditMode::AddNew) {
        // The new row: the values set so far, Null for the others.
        const int idx = fieldIndex(field);
        return readValue(m_fields[idx], m_pending.value(idx));
    }
    requireCurrent();
    const int idx = fieldIndex(field);
    if (m_editMode == EditMode::Edit && m_pending.contains(idx))
        return readValue(m_fields[idx], m_pending.value(idx));
    return readValue(m_fields[idx], currentValue(idx));
}

bool RecordSet::isNull(const QString& field) const
{
    return !value(field).isValid();
}

QString RecordSet::text(const QString& field) const
{
    const QVariant v = value(field);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        throw DbError(DbErrorCode::InvalidUseOfNull, field);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return dateTimeText(v.toDateTime());
    case QMetaType::Double:
        return numberText(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

double RecordSet::number(const QString& field) const
{
    const QVariant v = value(field);
    if (!v.isValid())
        throw DbError(DbErrorCode::InvalidUseOfNull, field);
    if (isIntegral(v) || isFloating(v))
        return v.toDouble();
    double d = 0;
    if (v.typeId() == QMetaType::QString && ParseNumeric(v.toString(), &d))
        return d;
    throw DbError(DbErrorCode::TypeConversion, field);
}

// The value as read: Date fields give QDate (QDateTime when a time of day is
// stored), integer fields int, Double double, text QString, Null a null QVariant.
// A stored value that does not fit the field's type comes back as stored.
QVariant RecordSet::readValue(const FieldDef& def, const QVariant& raw) const
{
    if (isNullValue(raw))
        return {};
    switch (def.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (raw.typeId() == QMetaType::Double)
            return numberText(raw.toDouble());
        return raw.toString();
    case FieldType::Integer16:
    case FieldType::Integer32:
        if (isIntegral(raw)) {
            const qlonglong i = raw.toLongLong();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
            return i;
        }
        return raw;
    case FieldType::Double:
        return isIntegral(raw) || isFloating(raw) ? QVariant(raw.toDouble()) : raw;
    case FieldType::Date:
        if (raw.typeId() == QMetaType::QString) {
            const QVariant d = parseDateText(raw.toString());
            if (d.isValid())
                return d;
        }
        return raw;
    case FieldType::Boolean:
        return isIntegral(raw) || isFloating(raw) ? QVariant(raw.toDouble() != 0) : raw;
    case FieldType::Other:
        break;
    }
    return raw;
}

// The value to store for `value` in the field, or a refusal: Overflow for a
// number outside an integer field's range, TypeConversion for a value of the
// wrong kind (a text that is not numeric into a number field, a text that is
// not an ISO date into a date field), FieldTooSmall for a text longer than the
// field's size. Fractions written to an integer field round half away from
int RecordSet::fieldSize(const QString& field) const
{
    for (const FieldDef& def : m_fields) {
        if (def.name.compare(field, Qt::CaseInsensitive) == 0)
            return def.type == FieldType::Text ? def.size : 0;
    }
    return 0;
}

// zero (2.5 gives 3, -2.5 gives -3).
QVariant RecordSet::checkedValue(const FieldDef& def, const QVariant& value) const
{
    if (isNullValue(value))
        return {};
    const QString name = m_table + u'.' + def.name;
    switch (def.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        QString s;
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            s = Database::sqlValue(value).toString();
        else if (value.typeId() == QMetaType::Bool)
            s = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else if (isFloating(value))
            s = numberText(value.toDouble());
        else if (value.canConvert<QString>())
            s = value.toString();
        else
            throw DbError(DbErrorCode::TypeConversion, name);
        if (s.isNull())
            s = QLatin1String(""); // an empty text is stored as such, not as Null
        if (def.type == FieldType::Text && def.size > 0 && s.size() > def.size)
            throw DbError(DbErrorCode::FieldTooSmall, name);
        return s;
    }
    case FieldType::Integer16:
    case FieldType::Integer32:
    case FieldType::Double: {
        qlonglong i = 0;
        double d = 0;
        bool integral = false;
        if (isIntegral(value)) {
            i = value.toLongLong();
            integral = true;
        } else if (value.typeId() == QMetaType::ULongLong) {
            const qulonglong u = value.toULongLong();
            if (u > static_cast<qulonglong>(std::numeric_limits<qlonglong>::max()))
                d = static_cast<double>(u);
            else {
                i = static_cast<qlonglong>(u);
                integral = true;
            }
        } else if (isFloating(value)) {
            d = value.toDouble();
        } else if (value.typeId() == QMetaType::QString ||
                   value.typeId() == QMetaType::QByteArray) {
            if (!ParseNumeric(value.toString(), &d))
                throw DbError(DbErrorCode::TypeConversion, name);
        } else {
            throw DbError(DbErrorCode::TypeConversion, name);
        }
        if (def.type == FieldType::Double) {
            if (integral)
                return static_cast<double>(i);
            if (!std::isfinite(d))
                throw DbError(DbErrorCode::Overflow, name);
            return d;
        }
        const qlonglong lo =
            def.type == FieldType::Integer16 ? -32768 : std::numeric_limits<qint32>::min();
        const qlonglong hi =
            def.type == FieldType::Integer16 ? 32767 : std::numeric_limits<qint32>::max();
        if (!integral) {
            if (!std::isfinite(d))
                throw DbError(DbErrorCode::Overflow, name);
            const double r = std::round(d);
            if (r < static_cast<double>(lo) || r > static_cast<double>(hi))
                throw DbError(DbErrorCode::Overflow, name);
            i = static_cast<qlonglong>(r);
        }
        if (i < lo || i > hi)
            throw DbError(DbErrorCode::Overflow, name);
        return i;
    }
    case FieldType::Date: {
        QVariant v = value;
        if (v.typeId() == QMetaType::QString)
            v = parseDateText(v.toString());
        if (v.typeId() == QMetaType::QDate && v.toDate().isValid())
            return Database::sqlValue(v);
        if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid())
            return Database::sqlValue(v);
        throw DbError(DbErrorCode::TypeConversion, name);
    }
    case FieldType::Boolean: {
        if (isIntegral(value) || isFloating(value))
            return value.toDouble() != 0 ? 1 : 0;
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            double d = 0;
            if (ParseNumeric(s, &d))
                return d != 0 ? 1 : 0;
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
                return 1;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
                s.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
                return 0;
        }
        throw DbError(DbErrorCode::TypeConversion, name);
    }
    case FieldType::Other:
        break;
    }
    return Database::sqlValue(value);
}

// --- Editing -----------------------------------------------------------------------

void RecordSet::addNew()
{
    checkOpen();
    m_db->requireUndamaged();
    clearPending();
    m_editMode = EditMode::AddNew;
}

void RecordSet::edit()
{
    requireCurrent();
    m_db->requireUndamaged();
    clearPending();
    m_editMode = EditMode::Edit;
}

void RecordSet::setValue(const QString& field, const QVariant& value)
{
    checkOpen();
    if (m_editMode == EditMode::None)
        throw DbError(DbErrorCode::UpdateWithoutAddNewOrEdit);
    const int idx = fieldIndex(field);
    m_pending.insert(idx, checkedValue(m_fields[idx], value));
}

void RecordSet::cancelUpdate()
{
    clearPending();
}

void RecordSet::update()
{
    checkOpen();
    if (m_editMode == EditMode::None)
        throw DbError(DbErrorCode::UpdateWithoutAddNewOrEdit);
    m_db->requireUndamaged();
    const bool synced = upToDate();

    const QString table = Database::quoteName(m_table);
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        const auto it = m_pending.constFind(i);
        if (it == m_pending.cend())
            continue;
        columns << Database::quoteName(m_fields[i].name);
        values << *it;
    }

    if (m_editMode == EditMode::AddNew) {
        // Fields not set keep the column's default: Null unless declared otherwise.
        QString sql = QStringLiteral("INSERT INTO ") + table;
        if (columns.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            marks.fill(QStringLiteral("?"), columns.size());
            sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')';
        }
        qint64 rowid = 0;
        {
            QSqlQuery q = m_db->exec(sql, values);
            rowid = q.lastInsertId().toLongLong();
        }
        // The new row joins the end of the keyset; the position stays where it was.
        const bool atEof = !m_onDeleted && m_pos >= m_keys.size();
        if (!m_keys.isEmpty() && rowid <= m_keys.constLast())
            m_keysSorted = false;
        m_keys.append(rowid);
        if (atEof)
            m_pos = static_cast<int>(m_keys.size());
        m_lastModified = rowid;
    } else {
        requireCurrent();
        const qint64 key = m_keys[m_pos];
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& c : std::as_const(columns))
                sets << c + QStringLiteral(" = ?");
            values << key;
            QSqlQuery q =
                m_db->exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                               sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                           values);
            if (q.numRowsAffected() == 0)
                throw DbError(DbErrorCode::RecordDeleted); // deleted elsewhere
        }
        m_lastModified = key;
    }
    if (synced) // the write was this set's own, and the keyset follows it
        m_syncedGeneration = m_db->writeGeneration();
    dropReadAhead(); // the row changed, or the keyset grew
    clearPending();
}

void RecordSet::remove()
{
    requireCurrent();
    m_db->requireUndamaged();
    clearPending();
    const qint64 key = m_keys[m_pos];
    const bool synced = upToDate();
    int affected = 0;
    {
        QSqlQuery q = m_db->exec(QStringLiteral("DELETE FROM ") + Database::quoteName(m_table) +
                                     QStringLiteral(" WHERE rowid = ?"),
                                 {key});
        affected = q.numRowsAffected();
    }
    // The row leaves the keyset; the cursor stays "on" it until the next move,
    // and m_pos now indexes the row that followed it.
    m_keys.remove(m_pos);
    m_onDeleted = true;
    if (synced)
        m_syncedGeneration = m_db->writeGeneration();
    dropReadAhead(); // the positions after the row have moved
    if (affected == 0)
        throw DbError(DbErrorCode::RecordDeleted); // deleted elsewhere already
}
