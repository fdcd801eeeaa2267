/*
 * Turns the bytes of a workout-history export into sets. ParseHistory decodes the text, picks the
 * delimiter from the first line and splits it into records, then hands the heading to detect.
 * detect tells the app apart by which column names the heading holds and maps each field to a
 * column index. Each later row is checked in a fixed order: field count, number columns, date,
 * time. A failure there is collected as a problem, while a row that passes but has an unknown unit
 * or no exercise becomes a refusal; one problem clears every set and refusal, so a file is read
 * whole or not at all.
 */
#include "import/HistoryFile.h"

#include "import/CsvText.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace HistoryImport {

// Every enumerator returns from the switch; the empty string is only reached for a value outside
// the enum.
QString FormatName(Format format)
{
    switch (format) {
    case Format::Strong:
        return QStringLiteral("Strong");
    case Format::Hevy:
        return QStringLiteral("Hevy");
    case Format::FitNotes:
        return QStringLiteral("FitNotes");
    }
    return {};
}

namespace {

// The columns a format is read from, each the index of its column in the
// heading (-1 when the file has none).
struct Columns
{
    int date = -1;
    int exercise = -1;
    int weight = -1;
    int weightUnit = -1; // Strong: a unit per row
    // The unit the heading gives the whole weight column (Hevy, FitNotes); a per-row unit read
    // through weightUnit replaces it.
    Unit weightColumnUnit = Unit::Unstated;
    int reps = -1;
    int distance = -1;
    int distanceUnit = -1; // a unit per row
    Unit distanceColumnUnit = Unit::Unstated;
    int seconds = -1;
    int time = -1;     // FitNotes: h:mm:ss
    int setOrder = -1; // Strong: "W" marks a warm-up set
    int setType = -1;  // Hevy: "warmup"
    int note = -1;
    QList<int> numbers; // the columns that must hold numbers
    // Parallel to numbers: the heading's spelling of each column, used in the message when its
    // cell is not a number.
    QStringList numberNames;
};

// The heading's names, trimmed and in lower case, by column.
QHash<QString, int> headingIndex(const QStringList& heading)
{
    QHash<QString, int> index;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QString name = heading[i].trimmed().toLower();
        // Only the first column of a name is kept, so a name the heading repeats maps to its
        // leftmost column.
        if (!index.contains(name))
            index.insert(name, int(i));
    }
    return index;
}

struct Detected
{
    // Empty when the heading matches none of the three apps; columns and missing then stay at
    // their defaults.
    std::optional<Format> format;
    Columns columns;
    QString missing; // a column the heading of the detected app lacks
};

Detected detect(const QStringList& heading)
{
    const QHash<QString, int> at = headingIndex(heading);
    // Looks a name up by its lower-case form, as the index holds lower-case keys; -1 when the
    // heading lacks it.
    auto col = [&](const char* name) { return at.value(QString::fromLatin1(name).toLower(), -1); };
    // A number the heading names in one of two units ("weight_kg" or
    // "weight_lbs"): the column it has, the metric one when it has neither.
    // Answers the name of that column.
    auto unitColumn = [&](const char* metric, const char* imperial, int& column, Unit& unit) {
        // The imperial name wins when both are present. A Hevy heading with only weight_lbs gives
        // that column and Unit::Imperial; one with neither gives column -1, Unit::Metric and the
        // name weight_kg, which the required check then reports as missing.
        const bool isImperial = col(imperial) >= 0;
        column = col(isImperial ? imperial : metric);
        unit = isImperial ? Unit::Imperial : Unit::Metric;
        return QString::fromLatin1(isImperial ? imperial : metric);
    };
    Detected d;
    Columns& c = d.columns;
    QStringList required;
    // Strong is tried first, then Hevy, then FitNotes, so a heading that holds the marks of
    // several is taken as the first that matches.
    if (at.contains(QStringLiteral("exercise name")) && at.contains(QStringLiteral("set order"))) {
        d.format = Format::Strong;
        required = {"Date", "Exercise Name", "Set Order", "Weight", "Reps"};
        c.date = col("date");
        c.exercise = col("exercise name");
        c.setOrder = col("set order");
        c.weight = col("weight");
        c.weightUnit = col("weight unit");
        c.reps = col("reps");
        c.distance = col("distance");
        c.distanceUnit = col("distance unit");
        c.seconds = col("seconds");
        c.note = col("notes");
        // col lowers each name, so the capitalised names serve for both lookup and messages. The
        // order fixes the positions ParseHistory reads: weight 0, reps 1, RPE 2, distance 3,
        // seconds 4.
        for (const char* n : {"Weight", "Reps", "RPE", "Distance", "Seconds"}) {
            c.numbers << col(n);
            c.numberNames << QLatin1String(n);
        }
    } else if (at.contains(QStringLiteral("exercise_title"))) {
        d.format = Format::Hevy;
        required = {"start_time", "exercise_title", "set_type", "reps"};
        c.date = col("start_time");
        c.exercise = col("exercise_title");
        c.setType = col("set_type");
        c.reps = col("reps");
        c.note = col("exercise_notes");
        c.seconds = col("duration_seconds");
        const QString weight = unitColumn("weight_kg", "weight_lbs", c.weight, c.weightColumnUnit);
        required << weight;
        const QString distance =
            unitColumn("distance_km", "distance_miles", c.distance, c.distanceColumnUnit);
        // ParseHistory reads weight at 0, reps at 1, distance at 2 and seconds at 3 of this list;
        // rpe and set_index are only checked to be numbers.
        c.numbers = {c.weight, c.reps, c.distance, c.seconds, col("rpe"), col("set_index")};
        c.numberNames = {weight,
                         QStringLiteral("reps"),
                         distance,
                         QStringLiteral("duration_seconds"),
                         QStringLiteral("rpe"),
                         QStringLiteral("set_index")};
    } else if (at.contains(QStringLiteral("exercise")) &&
               (at.contains(QStringLiteral("weight (kgs)")) ||
                at.contains(QStringLiteral("weight (lbs)")) ||
                at.contains(QStringLiteral("category")))) {
        d.format = Format::FitNotes;
        required = {"Date", "Exercise", "Reps"};
        c.date = col("date");
        c.exercise = col("exercise");
        const QString weight =
            unitColumn("Weight (kgs)", "Weight (lbs)", c.weight, c.weightColumnUnit);
        required << weight;
        c.reps = col("reps");
        c.distance = col("distance");
        c.distanceUnit = col("distance unit");
        c.time = col("time");
        c.note = col("comment");
        // FitNotes has no seconds number here; its seconds come from the h:mm:ss time column
        // instead.
        c.numbers = {c.weight, c.reps, c.distance};
        c.numberNames = {weight, QStringLiteral("Reps"), QStringLiteral("Distance")};
    }
    // Only the first absent required name is reported; each is looked up lowered, like the index.
    for (const QString& name : required)
        if (!at.contains(name.toLower())) {
            d.missing = name;
            break;
        }
    return d;
}

// The date of a time stamp: "2019-01-11 12:31:54", "2025-08-13T07:32:00Z",
// "2019-01-11" or "13 Aug 2025, 07:32".
QDate dateOf(const QString& cell)
{
    const QString text = cell.trimmed();
    // The pattern takes the first ten characters as the date and drops whatever follows a space or
    // T, so "2025-08-13T07:32:00Z" gives 13 Aug 2025 and the time and zone are ignored.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})([ T].*)?$"));
    const QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch())
        return QDate::fromString(m.captured(1), Qt::ISODate);
    // Otherwise the text before the first comma is read with English month names in the C locale,
    // the short form first, then the long one: "13 Aug 2025, 07:32" reads as "d MMM yyyy". Text
    // that fits neither gives an invalid date.
    const QString day = text.section(u',', 0, 0).trimmed();
    QDate date = QLocale::c().toDate(day, QStringLiteral("d MMM yyyy"));
    if (!date.isValid())
        date = QLocale::c().toDate(day, QStringLiteral("d MMMM yyyy"));
    return date;
}

// Seconds of "h:mm:ss", "mm:ss" or a number of seconds; nothing for other text.
std::optional<double> secondsOf(const QString& cell)
{
    // More than three parts, or any part that is negative or not a number, gives nothing; an empty
    // cell fails the same way.
    const QStringList parts = cell.trimmed().split(u':');
    if (parts.size() > 3)
        return std::nullopt;
    double total = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok || v < 0)
            return std::nullopt;
        // Each part shifts the total by a factor of 60: "1:02:03" gives (1*60+2)*60+3 = 3723,
        // "2:30" gives 150 and "45" gives 45.
        total = total * 60 + v;
    }
    return total;
}

// The unit a cell names: kg/kgs, lb/lbs; km, mi/miles (metres, feet and yards
// are scaled into kilometres and miles by `scale`).
std::optional<Unit> weightUnitOf(const QString& cell)
{
    const QString u = cell.trimmed().toLower();
    // An empty cell leaves the unit unstated rather than refusing the row; any spelling other than
    // kg, kgs, lb or lbs gives nothing.
    if (u.isEmpty())
        return Unit::Unstated;
    if (u == u"kg" || u == u"kgs")
        return Unit::Metric;
    if (u == u"lb" || u == u"lbs")
        return Unit::Imperial;
    return std::nullopt;
}

std::optional<Unit> distanceUnitOf(const QString& cell, double& scale)
{
    const QString u = cell.trimmed().toLower();
    // Reset first so a caller's value never survives. The scale multiplies the distance into the
    // unit returned: 400 m times 0.001 is 0.4 km, and 1320 ft divided by 5280 is 0.25 mi.
    scale = 1.0;
    if (u.isEmpty())
        return Unit::Unstated;
    if (u == u"km" || u == u"kms" || u == u"kilometers" || u == u"kilometres")
        return Unit::Metric;
    if (u == u"m" || u == u"meters" || u == u"metres") {
        scale = 0.001;
        return Unit::Metric;
    }
    if (u == u"mi" || u == u"mile" || u == u"miles")
        return Unit::Imperial;
    if (u == u"ft" || u == u"feet") {
        scale = 1.0 / 5280.0;
        return Unit::Imperial;
    }
    if (u == u"yd" || u == u"yards") {
        scale = 1.0 / 1760.0;
        return Unit::Imperial;
    }
    return std::nullopt;
}

// The whole file's refusal: the first line that cannot be read, and how many
// more there are.
QString fileError(const QStringList& problems)
{
    QString text = problems.first();
    if (problems.size() > 1)
        text += QStringLiteral(" %1 more lines cannot be read either.").arg(problems.size() - 1);
    return text + QStringLiteral(" Nothing was imported.");
}

} // namespace

HistoryFile ParseHistory(const QByteArray& bytes)
{
    HistoryFile out;
    const CsvText::Decoded decoded = CsvText::Decode(bytes);
    // A decoding problem ends the parse with its text as the error, before any line is looked at.
    if (!decoded.problem.isEmpty()) {
        out.error = decoded.problem + QStringLiteral(" Nothing was imported.");
        return out;
    }
    const QString& text = decoded.text;
    // Only the first line decides the delimiter, and a blank first line counts as an empty file
    // even when later lines hold text.
    const qsizetype firstEnd = text.indexOf(u'\n');
    const QStringView firstLine =
        firstEnd < 0 ? QStringView(text) : QStringView(text).first(firstEnd);
    if (firstLine.trimmed().isEmpty()) {
        out.error = QStringLiteral("The file is empty. Nothing was imported.");
        return out;
    }
    // Semicolons where the heading holds more of them than commas (Strong in
    // locales that write decimal commas).
    const QChar delimiter = firstLine.count(u';') > firstLine.count(u',') ? u';' : u',';
    const QList<CsvText::Record> records = CsvText::Records(text, delimiter);
    if (records.isEmpty()) {
        out.error = QStringLiteral("The file is empty. Nothing was imported.");
        return out;
    }
    const QStringList& heading = records.first().fields;
    const Detected d = detect(heading);
    if (!d.format) {
        out.error = QStringLiteral("Line 1: the heading row is not that of a Strong, Hevy or "
                                   "FitNotes export. Nothing was imported.");
        return out;
    }
    out.format = *d.format;
    // Set before the missing-column check, so a caller can tell a recognised app with an
    // incomplete heading from an unknown file.
    out.detected = true;
    if (!d.missing.isEmpty()) {
        out.error = QStringLiteral("Line 1: the heading row of this %1 export names no %2 column. "
                                   "Nothing was imported.")
                        .arg(FormatName(out.format), d.missing);
        return out;
    }
    const Columns& c = d.columns;
    // Problems refuse the whole file; entries added to out.refused drop only their own row.
    QStringList problems;
    out.sets.reserve(records.size());
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvText::Record& record = records[r];
        if (CsvText::IsBlank(record))
            continue;
        auto problem = [&](const QString& why) {
            problems << QStringLiteral("Line %1: %2").arg(record.line).arg(why);
        };
        if (record.unclosed) {
            problem(QStringLiteral("a quoted text is not closed; the line is cut short."));
            continue;
        }
        // A row must hold exactly as many fields as the heading, which keeps every column index
        // from detect in range for cell.
        if (record.fields.size() != heading.size()) {
            problem(QStringLiteral("%1 values where the heading names %2; the line is cut short "
                                   "or has values too many.")
                        .arg(record.fields.size())
                        .arg(heading.size()));
            continue;
        }
        auto cell = [&](int column) {
            // A column of -1, one this heading lacks, reads as an empty cell.
            return column < 0 ? QString() : record.fields[column].trimmed();
        };
        bool readable = true;
        QList<std::optional<double>> numbers;
        for (qsizetype i = 0; i < c.numbers.size(); ++i) {
            const QString value = cell(c.numbers[i]);
            // An empty cell becomes nullopt so positions stay aligned with c.numbers; the first
            // non-number stops the row with a single problem naming its column.
            if (value.isEmpty()) {
                numbers << std::nullopt;
                continue;
            }
            const std::optional<double> n = CsvText::Number(value, true);
            if (!n) {
                problem(QStringLiteral("%1 \"%2\" is not a number.").arg(c.numberNames[i], value));
                readable = false;
                break;
            }
            numbers << n;
        }
        if (!readable)
            continue;
        ForeignSet set;
        set.line = record.line;
        set.date = dateOf(cell(c.date));
        if (!set.date.isValid()) {
            problem(QStringLiteral("\"%1\" is not a date.").arg(cell(c.date)));
            continue;
        }
        // Only FitNotes has a time column, and the FitNotes branch below sets only distance, so
        // these seconds are kept.
        if (c.time >= 0 && !cell(c.time).isEmpty()) {
            set.seconds = secondsOf(cell(c.time));
            if (!set.seconds) {
                problem(
                    QStringLiteral("Time \"%1\" is not a time written h:mm:ss.").arg(cell(c.time)));
                continue;
            }
        }
        set.exercise = cell(c.exercise);
        // Each position is filled, with nullopt for an empty cell, so a missing value reads as
        // absent.
        set.weight = numbers.value(0);
        set.reps = numbers.value(1);
        if (out.format == Format::Strong) {
            set.distance = numbers.value(3);
            set.seconds = numbers.value(4);
        } else if (out.format == Format::Hevy) {
            set.distance = numbers.value(2);
            set.seconds = numbers.value(3);
        } else {
            set.distance = numbers.value(2);
        }
        set.note = cell(c.note);
        // Only Strong has a set order column and only Hevy a set type column, so at most one of
        // these two tests sets warmup.
        if (c.setOrder >= 0)
            set.warmup = cell(c.setOrder).compare(u"W", Qt::CaseInsensitive) == 0;
        if (c.setType >= 0)
            set.warmup = cell(c.setType).compare(u"warmup", Qt::CaseInsensitive) == 0;

        set.weightUnit = c.weightColumnUnit;
        // A per-row unit replaces the column's. A row whose unit cell names something else is
        // refused on its own, not the file.
        if (c.weightUnit >= 0) {
            const std::optional<Unit> unit = weightUnitOf(cell(c.weightUnit));
            if (!unit) {
                out.refused.append({record.line, QStringLiteral("the weight unit \"%1\" is not "
                                                                "kg or lbs.")
                                                     .arg(cell(c.weightUnit))});
                continue;
            }
            set.weightUnit = *unit;
        }
        set.distanceUnit = c.distanceColumnUnit;
        if (c.distanceUnit >= 0) {
            double scale = 1.0;
            const std::optional<Unit> unit = distanceUnitOf(cell(c.distanceUnit), scale);
            if (!unit) {
                out.refused.append({record.line, QStringLiteral("the distance unit \"%1\" is not "
                                                                "km, m, mi, ft or yd.")
                                                     .arg(cell(c.distanceUnit))});
                continue;
            }
            set.distanceUnit = *unit;
            // Scaling applies only when there is a distance: FitNotes "800" with unit "m" becomes
            // 0.8 in Metric.
            if (set.distance)
                *set.distance *= scale;
        }
        // Checked after the units, so a row with both an unknown unit and no exercise is refused
        // for its unit.
        if (set.exercise.isEmpty()) {
            out.refused.append({record.line, QStringLiteral("the exercise is empty.")});
            continue;
        }
        out.sets.append(std::move(set));
    }
    if (!problems.isEmpty()) {
        // Problems outrank everything: the sets and refusals gathered so far are dropped, leaving
        // only the error.
        out.sets.clear();
        out.refused.clear();
        out.error = fileError(problems);
    }
    return out;
}

HistoryFile ReadHistory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        HistoryFile out;
        out.error = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return out;
    }
    // The size is checked before reading, and the read is bounded to one byte over the limit;
    // MaxBytes >> 20 gives the limit in whole mebibytes, rounded down.
    if (file.size() > CsvText::MaxBytes) {
        HistoryFile out;
        out.error = QStringLiteral("The file is larger than %1 MB. Nothing was imported.")
                        .arg(CsvText::MaxBytes >> 20);
        return out;
    }
    return ParseHistory(file.read(CsvText::MaxBytes + 1));
}

} // namespace HistoryImport
