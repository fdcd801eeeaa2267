#pragma once

#include "data/ExerciseLogQueries.h"

#include <QAbstractTableModel>

class Database;

// The exercise log grid's rows: one trainee's setsAndReps rows with every
// field. Dates show in the short date format. Cells are edited in place: a
// typed value is checked against its column as it is entered (a refusal says
// what the column takes), and the edits of one row are held until apply()
// writes them.
class ExerciseLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ExerciseLogModel(Database& db, QObject* parent = nullptr);

    // Reads the trainee's rows, in table order or ascending by `orderBy`;
    // drops unapplied edits. Throws DbError.
    void load(const QString& trainee, const QString& orderBy = {});
    QString orderBy() const { return m_orderBy; }
    // Orders the rows read ascending by `field`, as the database orders it
    // (empty cells, then numbers, then texts; dates by their day; ties in
    // table order), without reading them again; drops unapplied edits.
    void sortBy(const QString& field);
    // The table's rowid of a row.
    qint64 rowid(int row) const { return m_table.rowids.value(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QString fieldName(int column) const;
    // The heading of a field's column: "Exercise" for ExerciseNickName.
    static QString columnCaption(const QString& field);
    // A date as typed: in the short date format (a four-digit year also
    // does), or as YYYY-MM-DD. A two-digit year is the one of its century
    // that lies at most 20 years after `today`. Invalid for anything else.
    static QDate readDate(const QString& text, const QDate& today);
    // The row whose edits are not applied yet; -1 for none.
    int pendingRow() const { return m_pendingRow; }
    // Writes the pending row's edits and reads the row back. Throws DbError;
    // the edits are then kept, to be corrected or dropped.
    void apply();
    void discard();
    // Deletes a row from the log. Throws DbError.
    void deleteRow(int row);

signals:
    // A typed value was refused; `message` says what the column takes.
    void refused(const QString& message);

private:
    // The value `text` gives the field, or the reason it is refused.
    struct Checked
    {
        QVariant value;
        QString refusal;
    };
    Checked check(const QString& field, const QString& text) const;

    Database& m_db;
    QString m_trainee;
    QString m_orderBy;
    ExerciseLogTable m_table;
    int m_pendingRow = -1;
    QHash<QString, QVariant> m_pending;
};
