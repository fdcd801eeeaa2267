#include "ui/reports/ExerciseLogModel.h"

#include <QDate>
#include <QFont>
#include <QLocale>

ExerciseLogModel::ExerciseLogModel(Database& db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db)
{
}

void ExerciseLogModel::load(const QString& trainee, const QString& orderBy)
{
    ExerciseLogTable table = ExerciseLogRows(m_db, trainee, orderBy);
    beginResetModel();
    m_trainee = trainee;
    m_orderBy = orderBy;
    m_table = std::move(table);
    m_pendingRow = -1;
    m_pending.clear();
    endResetModel();
}

int ExerciseLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int ExerciseLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.fields.size());
}

QString ExerciseLogModel::fieldName(int column) const
{
    return m_table.fields.value(column);
}

QVariant ExerciseLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString field = fieldName(index.column());
    const bool pending = index.row() == m_pendingRow && m_pending.contains(field);
    QVariant value = pending ? m_pending.value(field) : m_table.rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (value.isNull())
            return QString();
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(Qt::ISODate);
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            return QString::number(d, 'g', 15);
        }
        return value.toString();
    case Qt::TextAlignmentRole:
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
            value.typeId() == QMetaType::LongLong)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (pending) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant ExerciseLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString field = fieldName(section);
    if (field == QLatin1String("ExerciseNickName"))
        return QStringLiteral("Exercise");
    if (field == QLatin1String("LikesToBeCalled"))
        return QStringLiteral("Trainee");
    if (field == QLatin1String("Time"))
        return QStringLiteral("Time (min)");
    if (field == QLatin1String("Duration"))
        return QStringLiteral("Duration (min)");
    return field;
}

Qt::ItemFlags ExerciseLogModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool ExerciseLogModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    if (m_pendingRow >= 0 && m_pendingRow != index.row())
        return false; // one row's edits at a time: apply or drop them first
    const QString text = value.toString();
    const QVariant stored = m_table.rows[index.row()][index.column()];
    const QString shown =
        stored.isNull() ? QString()
                        : data(this->index(index.row(), index.column()), Qt::EditRole).toString();
    if (m_pendingRow < 0 && text == shown)
        return false;
    m_pendingRow = index.row();
    // An emptied cell is Null; the rest is checked by the field's type on apply.
    m_pending.insert(fieldName(index.column()),
                     text.trimmed().isEmpty() ? QVariant() : QVariant(text));
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void ExerciseLogModel::apply()
{
    if (m_pendingRow < 0)
        return;
    const int row = m_pendingRow;
    UpdateExerciseLogRow(m_db, m_table.rowids[row], m_pending);
    const QVariantList stored = ExerciseLogRow(m_db, m_table.rowids[row]);
    if (!stored.isEmpty())
        m_table.rows[row] = stored;
    m_pendingRow = -1;
    m_pending.clear();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ExerciseLogModel::discard()
{
    if (m_pendingRow < 0)
        return;
    const int row = m_pendingRow;
    m_pendingRow = -1;
    m_pending.clear();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ExerciseLogModel::deleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    DeleteExerciseLogRow(m_db, m_table.rowids[row]);
    beginRemoveRows({}, row, row);
    m_table.rowids.removeAt(row);
    m_table.rows.removeAt(row);
    if (m_pendingRow == row) {
        m_pendingRow = -1;
        m_pending.clear();
    } else if (m_pendingRow > row) {
        --m_pendingRow;
    }
    endRemoveRows();
}
