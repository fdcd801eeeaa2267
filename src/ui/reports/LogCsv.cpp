/*
 * Moves exercise log rows between tables and CSV text. Write emits a heading of field names (with
 * unit suffixes when units are given), then one CRLF-ended line per row, quoting cells as needed
 * and guarding formula-like text with an apostrophe. Parse undoes that: it checks the size and
 * UTF-8, maps the headings back to fields, and turns each row into an Entry or a problem message.
 * PlanImport then compares the parsed entries with the log's existing rows, skips duplicates and
 * lists exercises and trainees it does not know. Dates as ISO text, the apostrophe guard and the
 * unit suffix are the conventions Write and Parse must agree on.
 */
#include "ui/reports/LogCsv.h"

#include "ui/main/LogEntry.h"

#include "import/CsvText.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>

namespace LogCsv {

namespace {

// Whether a spreadsheet would take `text` for a formula: it begins with one of
// = + - @ tab or carriage return, or with an apostrophe before such a text
// (so that the apostrophe the export adds can always be told from the user's).
bool formulaLike(QStringView text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    // The recursion makes "'=1" formula-like, so it is written as "''=1" and read back as "'=1";
    // "'abc" is not, and passes through unchanged both ways.
    case u'\'':
        return formulaLike(text.mid(1));
    default:
        return false;
    }
}

// A text cell a spreadsheet shows as text: an apostrophe before formula-like
// text, the common convention.
QString guarded(const QString& text)
{
    return formulaLike(text) ? u'\'' + text : text;
}

// The text of a cell written by guarded().
QString unguarded(const QString& cell)
{
    // Strips the apostrophe only when the rest is formula-like, so a user's own "'abc" survives.
    return cell.startsWith(u'\'') && formulaLike(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

QString cellText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back to the same double: 0.1 gives "0.1", not
        // "0.10000000000000001".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return guarded(value.toString());
    default:
        return value.toString();
    }
}

QString quoted(const QString& text)
{
    // Quotes a cell that holds a comma, a quote or a line break, or that has surrounding
    // whitespace; inner quotes are doubled, so He said "hi" becomes "He said ""hi""".
    const bool needs = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text != text.trimmed();
    if (!needs)
        return text;
    QString out = text;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// The text that tells two entries apart: every field's value as written.
QString entryKey(const QStringList& fields, const QHash<QString, QVariant>& values)
{
    QStringList parts;
    for (const QString& f : fields) {
        const QVariant v = values.value(f);
        parts << cellText(v);
    }
    // A control character as the separator keeps "a","b c" and "a b","c" apart.
    return parts.join(QChar(0x1f));
}

// The limits the log panel keeps, for an entry read from a file: sets,
// repetitions, weight and duration whole 16-bit numbers, time and distance
// up to 32767, none of them negative, and a date from 1900 to `today` (when
// given). The panel's words for what a box takes; empty when the entry keeps
// them.
QString limitProblem(const Entry& entry, const QDate& today)
{
    // A missing date gives an invalid QDate, which skips both date checks.
    const QDate date = entry.values.value(QStringLiteral("Date")).toDate();
    if (date.isValid() && date.year() < 1900)
        return QStringLiteral("the date %1 is before 1900.").arg(date.toString(Qt::ISODate));
    if (date.isValid() && today.isValid() && date > today)
        return QStringLiteral("the date %1 is after today.").arg(date.toString(Qt::ISODate));
    for (const char* column : {"Sets", "Reps", "Weight", "Duration", "Time", "Distance"}) {
        const QVariant value = entry.values.value(QLatin1String(column));
        if (value.isNull())
            continue;
        const double number = value.toDouble();
        const LogField box = LogFieldOfColumn(QLatin1String(column));
        if (number < 0)
            return QStringLiteral("Negative values are not allowed: the %1 box takes %2 or more.")
                .arg(LogFieldName(box))
                .arg(0);
        // Rounding decides the limit: 32767.4 passes, 32767.5 rounds to 32768 and is refused.
        // Infinity and NaN are refused here as well.
        if (!std::isfinite(number) || std::round(number) > 32767) {
            const bool whole = box != LogField::Time && box != LogField::Distance;
            return whole ? OutOfRangeText(box, number)
                         : QStringLiteral("The %1 box takes a number up to 32767.")
                               .arg(LogFieldName(box));
        }
    }
    return {};
}

} // namespace

QByteArray Write(const ExerciseLogTable& table, const std::optional<Units>& units)
{
    QString out;
    QStringList heading;
    for (const QString& f : table.fields) {
        QString name = f;
        // Parse strips this suffix again, so the file reads back with or without units.
        if (units && f == QLatin1String("Weight"))
            name += QStringLiteral(" (") + units->weight() + u')';
        else if (units && f == QLatin1String("Distance"))
            name += QStringLiteral(" (") + units->distance() + u')';
        heading << quoted(name);
    }
    out += heading.join(u',') + QStringLiteral("\r\n");
    for (const QVariantList& row : table.rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << quoted(cellText(v));
        out += cells.join(u',') + QStringLiteral("\r\n");
    }
    // UTF-8 without a byte order mark.
    return out.toUtf8();
}

Read Parse(const QByteArray& bytes, const QStringList& fields, const QStringList& numberFields,
           const QStringList& dateFields, const QDate& today)
{
    Read result;
    // Checked before decoding; the shift turns bytes into megabytes, so 5242880 reads as 5.
    if (bytes.size() > MaxBytes) {
        result.problems << QStringLiteral("The file is larger than %1 MB.").arg(MaxBytes >> 20);
        return result;
    }
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        result.problems << QStringLiteral("The file is not UTF-8 text.");
        return result;
    }
    // A leading byte order mark would otherwise stick to the first heading name.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    const QList<CsvText::Record> all = CsvText::Records(text);
    if (all.isEmpty()) {
        result.problems << QStringLiteral("The file is empty.");
        return result;
    }
    // The heading row: field names of the log, in any case and order.
    QStringList columns;
    // Strips one trailing parenthesised suffix: "Weight (kg)" becomes "Weight", and "Weight" stays
    // as it is.
    static const QRegularExpression unitSuffix(QStringLiteral("\\s*\\([^()]*\\)$"));
    for (const QString& name : all.first().fields) {
        // "Weight (kg)" is the Weight field: the unit only says what was written.
        const QString trimmed = QString(name.trimmed()).remove(unitSuffix);
        QString match;
        // Matches without regard to case and keeps the field's own spelling.
        for (const QString& f : fields)
            if (f.compare(trimmed, Qt::CaseInsensitive) == 0)
                match = f;
        // An unknown or repeated heading ends parsing with that single problem and no entries.
        if (match.isEmpty()) {
            result.problems
                << QStringLiteral("Line 1: \"%1\" is not a field of the log.").arg(trimmed);
            return result;
        }
        if (columns.contains(match)) {
            result.problems << QStringLiteral("Line 1: the field %1 is named twice.").arg(match);
            return result;
        }
        columns << match;
    }
    for (const char* required : {"LikesToBeCalled", "Date", "ExerciseNickName"}) {
        if (!columns.contains(QLatin1String(required))) {
            result.problems << QStringLiteral("Line 1: the heading row names no %1 column.")
                                   .arg(QLatin1String(required));
            return result;
        }
    }
    // Row 0 is the heading. `record.line` keeps the file's line numbers in messages even when
    // blank records are skipped.
    for (qsizetype r = 1; r < all.size(); ++r) {
        const CsvText::Record& record = all[r];
        if (CsvText::IsBlank(record))
            continue;
        auto problem = [&](const QString& why) {
            result.problems << QStringLiteral("Line %1: %2").arg(record.line).arg(why);
        };
        if (record.unclosed) {
            problem(QStringLiteral("a quoted text is not closed."));
            continue;
        }
        if (record.fields.size() != columns.size()) {
            problem(QStringLiteral("%1 values where the heading names %2.")
                        .arg(record.fields.size())
                        .arg(columns.size()));
            continue;
        }
        Entry entry;
        entry.line = record.line;
        bool ok = true;
        // Stops at the first bad cell, so a row reports at most one problem.
        for (qsizetype c = 0; c < columns.size() && ok; ++c) {
            const QString& field = columns[c];
            const QString cell = record.fields[c];
            // A blank cell is null whatever the field's type.
            if (cell.trimmed().isEmpty()) {
                entry.values.insert(field, QVariant());
                continue;
            }
            if (dateFields.contains(field)) {
                // The file takes only YYYY-MM-DD, unlike the grid, which also takes the locale's
                // short format.
                const QDate date = QDate::fromString(cell.trimmed(), Qt::ISODate);
                if (!date.isValid()) {
                    problem(QStringLiteral("%1 \"%2\" is not a date written YYYY-MM-DD.")
                                .arg(field, cell));
                    ok = false;
                }
                // Inserted even when invalid; `ok` drops the entry anyway.
                entry.values.insert(field, date);
            } else if (numberFields.contains(field)) {
                const std::optional<double> d = CsvText::Number(cell);
                if (!d) {
                    problem(QStringLiteral("%1 \"%2\" is not a number.").arg(field, cell));
                    ok = false;
                }
                entry.values.insert(field, d.value_or(0.0));
            } else {
                // Text cells lose only the export's apostrophe and are not trimmed.
                entry.values.insert(field, unguarded(cell));
            }
        }
        if (!ok)
            continue;
        for (const char* required : {"LikesToBeCalled", "Date", "ExerciseNickName"}) {
            if (entry.values.value(QLatin1String(required)).isNull()) {
                problem(QStringLiteral("the %1 is empty.").arg(QLatin1String(required)));
                ok = false;
                break;
            }
        }
        if (!ok)
            continue;
        // Only entries inside the log panel's limits are kept.
        if (const QString refused = limitProblem(entry, today); !refused.isEmpty()) {
            problem(refused);
            continue;
        }
        result.entries.append(entry);
    }
    return result;
}

Plan PlanImport(const QList<Entry>& entries, const ExerciseLogTable& existing,
                const QStringList& catalogue, const QStringList& trainees)
{
    Plan plan;
    QSet<QString> seen;
    // Builds the key of every existing row. The loop stops at the shorter of fields and row, so
    // missing values count as null, which writes as empty text.
    for (const QVariantList& row : existing.rows) {
        QHash<QString, QVariant> values;
        for (qsizetype i = 0; i < existing.fields.size() && i < row.size(); ++i)
            values.insert(existing.fields[i], row[i]);
        seen.insert(entryKey(existing.fields, values));
    }
    const QSet<QString> known(catalogue.cbegin(), catalogue.cend());
    const QSet<QString> people(trainees.cbegin(), trainees.cend());
    QSet<QString> listedExercises;
    QSet<QString> listedTrainees;
    for (const Entry& entry : entries) {
        // A field the file did not name is null here, so it matches an empty cell in the log.
        // Repeats within the file also count as already in the log, because each new key joins
        // `seen`.
        const QString key = entryKey(existing.fields, entry.values);
        if (seen.contains(key)) {
            ++plan.alreadyInLog;
            continue;
        }
        seen.insert(key);
        plan.toAdd.append(entry);
        const QString exercise = entry.values.value(QStringLiteral("ExerciseNickName")).toString();
        // Each unknown exercise or trainee is listed once, in first-seen order, and only for
        // entries that will be added.
        if (!known.contains(exercise) && !listedExercises.contains(exercise)) {
            listedExercises.insert(exercise);
            plan.unknownExercises << exercise;
        }
        const QString trainee = entry.values.value(QStringLiteral("LikesToBeCalled")).toString();
        if (!people.contains(trainee) && !listedTrainees.contains(trainee)) {
            listedTrainees.insert(trainee);
            plan.unknownTrainees << trainee;
        }
    }
    return plan;
}

} // namespace LogCsv
