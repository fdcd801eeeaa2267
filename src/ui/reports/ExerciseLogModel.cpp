/*
 * Presents one trainee's exercise log rows as an editable table model. load reads the rows, and
 * sortBy reorders them in memory with the database's ordering rules. Edits pass through setData
 * and check. Accepted values collect in m_pending for a single row, m_pendingRow, and data shows
 * them in italics in place of the stored cells. apply writes the pending values and reads the row
 * back; discard drops them. Every reset (load, sortBy) and every deletion must clear or shift
 * m_pendingRow, because it is a row index.
 */
#include "ui/reports/ExerciseLogModel.h"

#include "app/Clock.h"
#include "app/Units.h"
#include "data/Numeric.h"

#include <QDate>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The fields every entry needs.
const QStringList& requiredFields()
{
    // check refuses an empty value in any of these fields.
    static const QStringList fields = {QStringLiteral("LikesToBeCalled"), QStringLiteral("Date"),
                                       QStringLiteral("ExerciseNickName")};
    return fields;
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

ExerciseLogModel::ExerciseLogModel(Database& db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db)
{
}

void ExerciseLogModel::load(const QString& trainee, const QString& orderBy)
{
    // The rows are read before beginResetModel, so a thrown DbError leaves the model and its views
    // untouched.
    ExerciseLogTable table = ExerciseLogRows(m_db, trainee, orderBy);
    beginResetModel();
    m_trainee = trainee;
    m_orderBy = orderBy;
    m_table = std::move(table);
    // Pending edits are dropped because m_pendingRow indexes the old rows.
    m_pendingRow = -1;
    m_pending.clear();
    endResetModel();
}

namespace {

// The class of a value in the database's ordering: Null, number, text.
int orderClass(const QVariant& value)
{
    // Null ranks 0, the numeric types rank 1, and everything else (text, dates, other types) ranks
    // 2.
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return 1;
    default:
        return 2;
    }
}

// A text as the database holds it: dates as ISO text.
QString orderText(const QVariant& value)
{
    // ISO text has fixed-width year, month and day fields, so a plain text comparison orders the
    // dates by day.
    return value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                              : value.toString();
}

} // namespace

void ExerciseLogModel::sortBy(const QString& field)
{
    // For an unknown field nothing changes, and m_orderBy is kept.
    const qsizetype column = m_table.fields.indexOf(field);
    if (column < 0)
        return;
    // Each row's class, number or text is computed once so the comparator does no conversions.
    // `row` points back into m_table.
    struct Key
    {
        int kind;
        double number;
        QString text;
        qint64 rowid;
        qsizetype row;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(m_table.rows.size()));
    for (qsizetype r = 0; r < m_table.rows.size(); ++r) {
        const QVariant& value = m_table.rows[r][column];
        const int kind = orderClass(value);
        keys.push_back({kind, kind == 1 ? value.toDouble() : 0.0,
                        kind == 2 ? orderText(value) : QString(), m_table.rowids[r], r});
    }
    // Orders by class, then by number or by case-sensitive text, then by rowid. For example, null,
    // 12, 3, "abc" become null, 3, 12, "abc".
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.kind == 1 && a.number != b.number)
            return a.number < b.number;
        if (a.kind == 2) {
            const int order = a.text.compare(b.text);
            if (order != 0)
                return order < 0;
        }
        return a.rowid < b.rowid;
    });
    QList<qint64> rowids;
    QList<QVariantList> rows;
    rowids.reserve(m_table.rowids.size());
    rows.reserve(m_table.rows.size());
    // The rows are moved out of m_table, and the emptied originals are replaced inside the reset
    // below.
    for (const Key& key : keys) {
        rowids << m_table.rowids[key.row];
        rows << std::move(m_table.rows[key.row]);
    }
    beginResetModel();
    m_table.rowids = std::move(rowids);
    m_table.rows = std::move(rows);
    m_orderBy = field;
    m_pendingRow = -1;
    m_pending.clear();
    endResetModel();
}

int ExerciseLogModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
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
    // A cell shows its pending value only in the pending row and only for the fields edited there.
    const bool pending = index.row() == m_pendingRow && m_pending.contains(field);
    QVariant value = pending ? m_pending.value(field) : m_table.rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (value.isNull())
            return QString();
        if (value.typeId() == QMetaType::QDate)
            return shortDate(value.toDate());
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as "0.3", and 27.5 as
        // "27.5".
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            return QString::number(d, 'g', 15);
        }
        return value.toString();
    case Qt::TextAlignmentRole:
        // Only Double, Int and LongLong values are right-aligned.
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
    return columnCaption(fieldName(section));
}

QString ExerciseLogModel::columnCaption(const QString& field)
{
    if (field == QLatin1String("ExerciseNickName"))
        return QStringLiteral("Exercise");
    if (field == QLatin1String("LikesToBeCalled"))
        return QStringLiteral("Trainee");
    if (field == QLatin1String("Time"))
        return QStringLiteral("Time (min)");
    if (field == QLatin1String("Duration"))
        return QStringLiteral("Duration (min)");
    if (field == QLatin1String("Weight"))
        return QStringLiteral("Weight (%1)").arg(Units::current().weight());
    if (field == QLatin1String("Distance"))
        return QStringLiteral("Distance (%1)").arg(Units::current().distance());
    return field;
}

QDate ExerciseLogModel::readDate(const QString& text, const QDate& today)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    // YYYY-MM-DD is tried before the locale's format.
    const QDate iso = QDate::fromString(typed, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid())
        return iso;
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // A four-digit year in the format, or no two-digit one, needs no century rule.
    if (format.contains(QLatin1String("yyyy")) || !format.contains(QLatin1String("yy")))
        return locale.toDate(typed, format);
    // The format writes the year with two digits; four typed ones also do.
    const QDate twoDigits = locale.toDate(typed, format);
    if (twoDigits.isValid()) {
        // Takes today's century plus the typed two digits, and goes back a century when that lies
        // more than 20 years ahead. When today's year ends in 24, a typed 45 gives the previous
        // century (45 > 44), while a typed 30 stays in the current one.
        int year = today.year() / 100 * 100 + twoDigits.year() % 100;
        if (year > today.year() + 20)
            year -= 100;
        return QDate(year, twoDigits.month(), twoDigits.day());
    }
    QString fourDigits = format;
    // The two-digit format widened to four digits, for a typed full year; a year below 1000 is
    // refused.
    fourDigits.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QDate full = locale.toDate(typed, fourDigits);
    return full.isValid() && full.year() >= 1000 ? full : QDate();
}

ExerciseLogModel::Checked ExerciseLogModel::check(const QString& field, const QString& text) const
{
    // Dates are checked first, then emptiness, then numbers, then text length.
    const QString caption = columnCaption(field);
    const bool empty = text.trimmed().isEmpty();
    if (m_table.dateFields.contains(field)) {
        const QDate today = Clock::today();
        const QDate date = readDate(text, today);
        if (date.isValid())
            return {date, {}};
        // An empty optional date gives a null value and no refusal, which clears the cell.
        if (empty && !requiredFields().contains(field))
            return {};
        return {{},
                QStringLiteral("The %1 column needs a date, such as %2 or %3.")
                    .arg(caption, shortDate(today), today.toString(Qt::ISODate))};
    }
    if (empty) {
        if (field == QLatin1String("ExerciseNickName"))
            return {{}, QStringLiteral("The Exercise column needs the name of an exercise.")};
        if (requiredFields().contains(field))
            return {{}, QStringLiteral("The %1 column needs a name.").arg(caption)};
        return {}; // an emptied cell holds nothing
    }
    if (m_table.numberFields.contains(field)) {
        double number = 0;
        if (!ParseNumeric(text, &number))
            return {{},
                    QStringLiteral("The %1 column takes a number, such as 12 or %2, or nothing.")
                        .arg(caption, QLocale().toString(27.5))};
        // The rounded value must fit 16 bits: 32767.4 rounds to 32767 and passes, while 32767.6
        // rounds to 32768 and is refused.
        if (m_table.shortWholeFields.contains(field)) {
            const double whole = std::round(number);
            if (whole > 32767)
                return {
                    {},
                    QStringLiteral("The %1 column takes a whole number up to 32767.").arg(caption)};
            if (whole < -32768)
                return {{},
                        QStringLiteral("The %1 column takes a whole number down to -32768.")
                            .arg(caption)};
        }
        return {number, {}};
    }
    // A field missing from textSizes gives 0, meaning no limit; the length counts UTF-16 units.
    const int size = m_table.textSizes.value(field);
    if (size > 0 && text.size() > size)
        return {
            {},
            QStringLiteral("The %1 column takes at most %2 characters.").arg(caption).arg(size)};
    return {text, {}};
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
    // Edits to a second row are refused silently, without the refused signal.
    if (m_pendingRow >= 0 && m_pendingRow != index.row())
        return false; // one row's edits at a time: apply or drop them first
    const QString text = value.toString();
    const QVariant stored = m_table.rows[index.row()][index.column()];
    // A null stored cell compares as empty text. When no row is pending, committing the shown text
    // unchanged starts no pending row.
    const QString shown =
        stored.isNull() ? QString()
                        : data(this->index(index.row(), index.column()), Qt::EditRole).toString();
    if (m_pendingRow < 0 && text == shown)
        return false;
    const QString field = fieldName(index.column());
    const Checked checked = check(field, text);
    if (!checked.refusal.isEmpty()) {
        emit refused(checked.refusal);
        return false;
    }
    m_pendingRow = index.row();
    // A cleared cell is recorded as a pending null, which data shows as empty text in italics.
    m_pending.insert(field, checked.value);
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void ExerciseLogModel::apply()
{
    if (m_pendingRow < 0)
        return;
    const int row = m_pendingRow;
    // If the update throws, the lines below never run and the edits stay pending. The row is read
    // back afterwards, and an empty result keeps the old values.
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
    // The cells revert to their stored values, and the row is signalled so that views repaint
    // without italics.
    m_pendingRow = -1;
    m_pending.clear();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ExerciseLogModel::deleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The database delete comes first, so a thrown DbError leaves the model unchanged.
    DeleteExerciseLogRow(m_db, m_table.rowids[row]);
    beginRemoveRows({}, row, row);
    m_table.rowids.removeAt(row);
    m_table.rows.removeAt(row);
    // A pending row below the deleted one moves up: pending row 5 becomes 4 when row 2 is deleted.
    if (m_pendingRow == row) {
        m_pendingRow = -1;
        m_pending.clear();
    } else if (m_pendingRow > row) {
        --m_pendingRow;
    }
    endRemoveRows();
}
