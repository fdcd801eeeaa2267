/*
 * Turns the log panel's box texts into one setsAndReps row or into a refusal. ValidateLogSave
 * checks the boxes in a fixed order, appends each accepted column to a name/value list, and stops
 * at the first problem with a message and the box to focus. Dates travel as English "weekday, Mon
 * d yyyy" strings: LogDateText writes them and LogDateFromEntry reads them back without the
 * weekday. The spin helpers step a box's number by one and refuse to step down from zero.
 * Database-style errors carry a DbErrorCode number through SaveErrorText.
 */
#include "ui/main/LogEntry.h"

#include "app/Helpers.h"
#include "data/DbError.h"
#include "data/Numeric.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

const QString kBothSetsAndReps = QStringLiteral("You must enter both sets and repetitions.");

// One fixed English (United States) locale, built on first use, so day and month names are written
// and parsed alike whatever the system locale is.
const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A number rounded to a 16-bit whole number, half away from zero as the
// database layer rounds a fraction written to a 16-bit field (2.5 gives 3);
// nothing when the result lies outside -32768..32767.
std::optional<int> roundToInt16(double value)
{
    // NaN and infinity are rejected first, because std::round would pass them through. Example:
    // 32767.4 rounds to 32767 and is kept, while 32767.5 rounds to 32768 and gives nothing.
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::round(value);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

// A refusal sets only the message and the box to focus; it sets no error number.
LogSaveResult refuse(const QString& message, LogField focus)
{
    LogSaveResult result;
    result.message = message;
    result.focus = focus;
    return result;
}

// The message opens with the code's number, and `detail` follows after a blank line when it is not
// empty.
LogSaveResult engineError(DbErrorCode code, LogField box, const QString& detail)
{
    LogSaveResult result;
    result.errorNumber = static_cast<int>(code);
    result.message = SaveErrorText(result.errorNumber, detail);
    result.focus = box;
    return result;
}

// Sets, Repetitions, Weight or Duration out of the 16-bit range.
LogSaveResult outOfRange(LogField box, double value)
{
    return engineError(DbErrorCode::Overflow, box, OutOfRangeText(box, value));
}

// "A number is required", and which box wants it.
LogSaveResult numberRequired(LogField box)
{
    return refuse(QStringLiteral("A number is required\n\nType a number in the ") +
                      LogFieldName(box) + QStringLiteral(" box."),
                  box);
}

} // namespace

// --- Dates ----------------------------------------------------------------------

QString LogDateText(const QDate& date)
{
    // An invalid date gives an empty string, which LogDateFromEntry then reads back as an invalid
    // date.
    if (!date.isValid())
        return QString();
    return english().toString(date, QStringLiteral("dddd, MMM d yyyy"));
}

QStringList LogDateEntries(const QDate& today)
{
    QStringList entries;
    entries.reserve(31);
    // Index 0 is today and index 30 is thirty days back, 31 entries in all, matching the reserve
    // above.
    for (int back = 0; back <= 30; ++back)
        entries << LogDateText(today.addDays(-back));
    return entries;
}

QDate LogDateFromEntry(const QString& entry)
{
    // The weekday is dropped by cutting at the first blank. An entry without a blank, or with a
    // rest that does not match "MMM d yyyy", gives an invalid QDate.
    const qsizetype blank = entry.indexOf(u' ');
    if (blank < 0)
        return QDate();
    const QString rest = entry.mid(blank + 1).trimmed();
    return english().toDate(rest, QStringLiteral("MMM d yyyy"));
}

// --- Spin buttons ---------------------------------------------------------------

QString SpinUp(const QString& text)
{
    // Adds one to the value LeadingNumber reads from the text.
    return NumberText(LeadingNumber(text) + 1);
}

SpinDownResult SpinDown(const QString& text, LogField field)
{
    SpinDownResult result;
    const double value = LeadingNumber(text);
    // Only an exact zero is refused, and the text is then left unchanged. A refused Sets step also
    // asks the caller to reset repetitions and weight; the Reps message differs only in wording.
    if (value == 0) {
        result.refused = true;
        result.message = field == LogField::Reps
                             ? QStringLiteral("Negative values not allowed")
                             : QStringLiteral("Negative values are not allowed");
        result.newText = text;
        result.resetRepsAndWeight = field == LogField::Sets;
        return result;
    }
    result.newText = NumberText(value - 1);
    return result;
}

// --- Most-recent label ------------------------------------------------------------

QString NoSetsLoggedText()
{
    return QStringLiteral("No sets logged for this exercise.");
}

QString MostRecentLogText(const QString& exercise, const QDate& date)
{
    return QStringLiteral("Last log for ") + exercise + QStringLiteral("...") + LogDateText(date);
}

// --- Save -------------------------------------------------------------------------

QVariant LogSaveResult::value(const QString& field) const
{
    // Names are matched case-insensitively, and the first match wins. A column that is not written
    // gives a null QVariant.
    for (const auto& [name, v] : fields) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return v;
    }
    return QVariant();
}

bool LogSaveResult::writes(const QString& field) const
{
    for (const auto& entry : fields) {
        if (entry.first.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString SaveErrorText(int errorNumber, const QString& detail)
{
    QString text = QStringLiteral("There was an error in saving the information. The error is ") +
                   QString::number(errorNumber);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text;
}

QString LogFieldName(LogField field)
{
    switch (field) {
    case LogField::Date:
        return QStringLiteral("Date");
    case LogField::Location:
        return QStringLiteral("Location");
    case LogField::Duration:
        return QStringLiteral("Duration");
    case LogField::Sets:
        return QStringLiteral("Sets");
    case LogField::Reps:
        return QStringLiteral("Repetitions");
    case LogField::Weight:
        return QStringLiteral("Weight");
    case LogField::Time:
        return QStringLiteral("Time");
    case LogField::Distance:
        return QStringLiteral("Distance");
    case LogField::Course:
        return QStringLiteral("Course");
    case LogField::Description:
        return QStringLiteral("Description");
    case LogField::None:
        break;
    }
    return QString();
}

LogField LogFieldOfColumn(const QString& column)
{
    static const struct
    {
        const char* column;
        LogField field;
    } columns[] = {{"Date", LogField::Date},         {"Location", LogField::Location},
                   {"Duration", LogField::Duration}, {"Sets", LogField::Sets},
                   {"Reps", LogField::Reps},         {"Weight", LogField::Weight},
                   {"Time", LogField::Time},         {"Distance", LogField::Distance},
                   {"Course", LogField::Course},     {"Description", LogField::Description}};
    // Unknown columns map to LogField::None, for which LogFieldName returns an empty string.
    for (const auto& c : columns) {
        if (column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
            return c.field;
    }
    return LogField::None;
}

QString TooLongText(LogField box, int size)
{
    return TooLongText(LogFieldName(box), size);
}

QString OutOfRangeText(LogField box, double value)
{
    // The sign picks which limit is named: -40000 gives "down to -32768." and 40000 gives "up to
    // 32767."
    return QStringLiteral("The ") + LogFieldName(box) +
           QStringLiteral(" box takes a whole number ") +
           (value < 0 ? QStringLiteral("down to -32768.") : QStringLiteral("up to 32767."));
}

bool IsCardioGroup(const QString& muscleGroup)
{
    // Only the muscle group "general", in any letter case, counts as cardio; every other group
    // takes the strength boxes.
    return muscleGroup.toLower() == QLatin1String("general");
}

LogSaveResult ValidateLogSave(const LogSaveInput& input)
{
    // Each refusal returns a fresh result, so a partly filled list is dropped. The order of the
    // checks decides which message the user sees first.
    QList<QPair<QString, QVariant>> fields;

    // 1-3. The trainee, the date without its weekday, the exercise.
    fields.append({QStringLiteral("LikesToBeCalled"), input.trainee});
    const QDate date = LogDateFromEntry(input.dateEntry);
    if (!date.isValid())
        return engineError(DbErrorCode::TypeConversion, LogField::Date, QString()); // no date
    fields.append({QStringLiteral("Date"), date});
    fields.append({QStringLiteral("ExerciseNickName"), input.exercise});

    if (IsCardioGroup(input.muscleGroup)) {
        // 4. Cardio: time and distance.
        double time = 0;
        if (!ParseNumeric(input.time, &time))
            return numberRequired(LogField::Time);
        fields.append({QStringLiteral("Time"), time});
        double distance = 0;
        if (!ParseNumeric(input.distance, &distance))
            return numberRequired(LogField::Distance);
        fields.append({QStringLiteral("Distance"), distance});
        // Both values are rounded before the zero test. Time 0.4 and distance 0.3 both round to 0
        // and are refused, while 0.5 rounds to 1 and passes.
        if (std::round(time) == 0 && std::round(distance) == 0)
            return refuse(QStringLiteral("You need to enter either time or distance"),
                          LogField::Time);
        // Course is written only when the location feature is on.
        if (input.locationFeature)
            fields.append({QStringLiteral("Course"), input.course});
    } else {
        // 5. Strength: sets, repetitions and weight.
        const struct
        {
            const QString& text;
            const char* field;
            LogField box;
        } boxes[] = {{input.sets, "Sets", LogField::Sets},
                     {input.reps, "Reps", LogField::Reps},
                     {input.weight, "Weight", LogField::Weight}};
        double values[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (!ParseNumeric(boxes[i].text, &values[i]))
                return numberRequired(boxes[i].box);
            // The parsed value, not the rounded one, is written. Rounding below serves only the
            // range and zero checks.
            fields.append({QString::fromLatin1(boxes[i].field), values[i]});
        }
        // Range checks run only after all three boxes have parsed, so a missing number is reported
        // before an out-of-range one.
        const std::optional<int> s = roundToInt16(values[0]);
        const std::optional<int> r = roundToInt16(values[1]);
        const std::optional<int> w = roundToInt16(values[2]);
        const std::optional<int>* rounded[] = {&s, &r, &w};
        for (int i = 0; i < 3; ++i) {
            if (!*rounded[i])
                return outOfRange(boxes[i].box, values[i]);
        }
        // Trace: sets 0 is refused on Sets whatever the other boxes hold. Sets 3, reps 0, weight
        // 100 matches the first test, so focus goes to Sets. Sets 3, reps 0, weight 0 reaches the
        // second test, so focus goes to Reps.
        if ((*w > 0 && *r <= 0) || *s <= 0)
            return refuse(kBothSetsAndReps, LogField::Sets);
        if (*s > 0 && *r <= 0)
            return refuse(kBothSetsAndReps, LogField::Reps);
    }

    // 6. The description.
    if (input.description.size() > 254)
        return refuse(QStringLiteral("The description is too long.\n\n") +
                          TooLongText(LogField::Description, 254),
                      LogField::Description);
    fields.append({QStringLiteral("Description"), input.description});

    // 7. The length of the workout and its place.
    if (input.locationFeature) {
        double duration = 0;
        if (!ParseNumeric(input.duration, &duration))
            return numberRequired(LogField::Duration);
        // Unlike the strength values, Duration is written as the rounded whole number of minutes.
        const std::optional<int> minutes = roundToInt16(duration);
        if (!minutes) // the 16-bit Duration field refuses it
            return outOfRange(LogField::Duration, duration);
        fields.append({QStringLiteral("Duration"), *minutes});
        // Location is written only together with Duration, both under the location feature.
        fields.append({QStringLiteral("Location"), input.location});
    }

    LogSaveResult result;
    // This is the only path that sets ok; every early return above leaves the list unwritten.
    result.ok = true;
    result.fields = fields;
    return result;
}
