#pragma once

#include "data/Database.h"

#include <QHash>
#include <QVector>

#include <functional>

// An updatable record set over one table, or over a SELECT text on one table
// ("SELECT * From SetsAndReps Where [LikesToBeCalled] = ? Order by [Date]"),
// with its values bound.
//
// It is a keyset: the ordered list of the rows' rowids, read by requery(); the
// current row's fields are fetched when the cursor stands on it. No SELECT stays
// open between calls. Rows added through the set are appended to the keyset;
// rows added or deleted elsewhere are seen after requery().
//
// Reading a row reads ahead: when the cursor moves on from the rows read last
// into the next ones, in either direction, the next read takes twice as many
// rows (up to a limit) in one statement, with the fields read so far. Rows read
// ahead are dropped by requery(), by remove(), and by any statement that may
// change rows run on the same database (an update through any record set
// included), so a value read is never older than the last change made through
// this connection. A change made through another connection shows when the row
// is read again.
//
// Positions: BOF (before the first row), a row, or EOF (after the last row).
// A new or requeried set stands on its first row, or at EOF when it is empty.
class RecordSet
{
public:
    // `source` is a table name or a SELECT text; `values` are bound to its `?`s.
    RecordSet(Database& db, const QString& source, const QVariantList& values = {});
    // A record set stands for one position in one keyset: a copy would be a
    // second cursor that the first one's edits do not move. Not copyable; movable.
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;
    RecordSet(RecordSet&&) = default;
    RecordSet& operator=(RecordSet&&) = default;

    const QString& table() const { return m_table; }
    QList<FieldDef> fields() const { return m_fields; }
    // The size of a text field (0 for unlimited, another type, or no such field).
    int fieldSize(const QString& field) const;

    // Navigation. moveFirst/moveLast on an empty set and moveNext at EOF /
    // movePrevious at BOF throw NoCurrentRecord.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool eof() const;
    bool bof() const;
    int recordCount() const { return static_cast<int>(m_keys.size()); }
    void requery();
    // True while the keyset holds every change made through this connection:
    // since the last requery nothing was written but through this set itself.
    bool upToDate() const;

    // Tests: `fault` runs at the start of every requery with the set's table
    // and may throw, as an engine error would (nullptr removes it).
    static void setRequeryFault(std::function<void(const QString& table)> fault);

    // Moves to the first / last row of the set (in the set's order) whose field
    // equals `value` exactly; noMatch() tells whether one was found. On no match
    // the position is left unchanged. Answered by indexed queries, not a walk.
    bool findFirst(const QString& field, const QVariant& value);
    bool findLast(const QString& field, const QVariant& value);
    bool noMatch() const { return m_noMatch; }

    // Field access on the current row; throws NoCurrentRecord at BOF/EOF,
    // RecordDeleted on a deleted row, ItemNotFound for an unknown field.
    QVariant value(const QString& field) const; // Null is a null QVariant
    bool isNull(const QString& field) const;
    QString text(const QString& field) const;  // throws InvalidUseOfNull on Null
    double number(const QString& field) const; // throws InvalidUseOfNull on Null

    // Editing: addNew() or edit(), then setValue() for each field, then update().
    // setValue checks the value against the field's type and throws Overflow,
    // FieldTooSmall or TypeConversion; a null QVariant sets Null. On a database
    // found damaged, addNew, edit, update and remove throw its damage error.
    void addNew();
    void edit();
    void setValue(const QString& field, const QVariant& value);
    void update(); // writes the pending row; after addNew the new row joins the keyset
    void cancelUpdate();
    void remove(); // deletes the current row; the position stays on it until the next move
    bool editing() const { return m_editMode != EditMode::None; }

    // rowid of the current row, and of the row last added or changed by update().
    qint64 bookmark() const;
    void setBookmark(qint64 rowid); // throws NoCurrentRecord when the rowid is not in the set
    qint64 lastModified() const { return m_lastModified; }

    void close();

private:
    enum class EditMode
    {
        None,
        AddNew,
        Edit
    };

    // Rows read ahead: a span of keyset positions, with the values of the
    // fields read for it.
    struct ReadAhead
    {
        int first = 0;            // keyset position of the span's first row
        int count = 0;            // rows in the span; 0 when nothing is held
        bool backward = false;    // read towards the start of the set
        quint64 generation = 0;   // the database's write generation when read
        QVector<int> slot;        // per field: its place in a row of values, -1 if not read
        int width = 0;            // fields read per row
        QVector<bool> present;    // per row: the row was found
        QVector<QVariant> values; // count rows of `width` raw values
    };

    void buildKeysetQuery(const QString& source);
    bool readRowidRuns(QVector<qint64>& keys) const;
    // The current row's raw value of a field, read ahead when not held.
    const QVariant& currentValue(int field) const;
    void readAhead(int field) const;
    void dropReadAhead() const;
    void requireCurrent() const;
    int fieldIndex(const QString& field) const;
    QVariant checkedValue(const FieldDef& def, const QVariant& value) const;
    QVariant readValue(const FieldDef& def, const QVariant& raw) const;
    bool find(const QString& field, const QVariant& value, bool last);
    void checkOpen() const;
    void moveTo(int pos);
    int keyIndex(qint64 rowid) const; // position of a rowid in the keyset, -1 if absent
    void clearPending();

    Database* m_db;
    QString m_table;       // the table the set reads and writes
    QString m_keysetSql;   // SELECT rowid ... in the set's order
    QString m_where;       // the source's condition, empty for a whole table
    QVariantList m_values; // the source's bound values
    bool m_orderedByRowid = true;
    QList<FieldDef> m_fields;
    QVector<qint64> m_keys;
    int m_pos = -1;           // -1 BOF, size() EOF
    bool m_onDeleted = false; // standing on a row removed by remove()
    bool m_noMatch = false;
    EditMode m_editMode = EditMode::None;
    QHash<int, QVariant> m_pending; // field index -> value
    qint64 m_lastModified = 0;
    quint64 m_syncedGeneration = 0; // the write generation the keyset was read at, or kept up to
    mutable ReadAhead m_ahead;
    mutable QVector<bool> m_wanted; // per field: read through value() since the set was opened
    mutable QHash<QString, int> m_fieldLookup; // field name as asked -> index
    bool m_keysSorted = true;                  // the keyset is in ascending rowid order
    bool m_closed = false;
};
