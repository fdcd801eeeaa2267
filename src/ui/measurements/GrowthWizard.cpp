/*
 * Holds the texts and value handling of the measurement wizard. The pages run from the
 * introduction, through one page per value plus a notes page, to a closing page. PageText gives
 * each page's lines, and kPages supplies the heading and prompt of pages Height to Notes. The
 * value helpers check, step and format the entry texts. ReadValues turns them into one GrowthRow
 * dated today, or names the first field that failed.
 */
#include "ui/measurements/GrowthWizard.h"

#include "data/Numeric.h"

#include <QLocale>

namespace GrowthWizard {

namespace {
struct PageWords
{
    const char* heading;
    const char* prompt;
};
// Pages 2 to 11.
const PageWords kPages[] = {
    {"Height", "Enter the new height value..."},
    {"Weight", "Enter the new weight value..."},
    {"Chest", "Enter the new chest measurement value..."},
    {"Waist", "Enter the new waist measurement value..."},
    {"Hips", "Enter the new hips measurement value..."},
    {"Thigh", "Enter the new thigh measurement value..."},
    {"Calf", "Enter the new calf measurement value..."},
    {"Upper arm", "Enter the new upper arm measurement value..."},
    {"Forearm", "Enter the new forearm measurement value..."},
    {"Notes", "Enter a note about this set of measurements..."},
};
} // namespace

QString ValueName(int i)
{
    // Indexes outside 0..ValueCount-1 give an empty name instead of reading past kPages.
    return i >= 0 && i < ValueCount ? QString::fromLatin1(kPages[i].heading) : QString();
}

QString MeasurementUnit(int i, const Units& units)
{
    // Any name other than Weight, including the empty name of a bad index, gets the length unit.
    return ValueName(i) == QLatin1String("Weight") ? units.weight() : units.length();
}

QStringList PageText(int n, const QString& trainee, const std::optional<QDate>& latest)
{
    if (n == Introduction) {
        QStringList lines{
            QStringLiteral("Personal body measurements should be recorded on a"),
            QStringLiteral("regular basis, like each week or once a month."),
            QString(),
            QStringLiteral("The values shown for each body part are "),
            QStringLiteral("the ones most recently recorded."),
            QString(),
        };
        // The sentence about the last measurement appears only when a latest date is known. For a
        // trainee with no records the page skips it.
        if (latest) {
            lines << QString()
                  << QStringLiteral("The last measurement for ") + trainee +
                         QStringLiteral(" was ");
            lines << QStringLiteral("logged ") + QLocale().toString(*latest, QLocale::ShortFormat);
        }
        lines << QString() << QStringLiteral("Press the Next button to continue...");
        return lines;
    }
    if (n >= Height && n <= Notes) {
        const PageWords& words = kPages[n - Height];
        return {QString::fromLatin1(words.heading), QString(), QString::fromLatin1(words.prompt)};
    }
    if (n == Closing)
        return {QStringLiteral("You are finished. "), QString(),
                QStringLiteral("Press the Finish button to save the measurements.")};
    // Page numbers outside the known pages get no lines.
    return {};
}

bool IsValueIncomplete(const QString& text)
{
    // Only the exact text "0" counts as zero here; "0.0" passes this test because it is numeric.
    return text.isEmpty() || text == QLatin1String("0") || !IsNumeric(text);
}

QString SpinValue(const QString& text, bool up)
{
    double value = 0;
    // Text that cannot be parsed steps from 0. For example, "abc" stepped up gives the text of
    // 0.25.
    if (!ParseNumeric(text, &value))
        value = 0;
    return NumberText(up ? value + 0.25 : value - 0.25);
}

QString ValueText(const std::optional<double>& value)
{
    if (!value)
        return QStringLiteral("0");
    // A stored -0.0 compares equal to 0 and is shown as "0". Fifteen significant digits keep
    // values such as 72.25 from showing rounding noise.
    return QString::number(*value == 0 ? 0.0 : *value, 'g', 15);
}

Values ReadValues(const QStringList& texts, const QString& note, const QDate& today)
{
    GrowthRow row;
    row.date = today;
    row.note = note;
    for (int i = 0; i < ValueCount; ++i) {
        double value = 0;
        // The first field that is missing or not a number stops the reading. Its index comes back
        // with no row, so the caller can name it through NotANumberMessage; -1 marks success.
        if (i >= texts.size() || !ParseNumeric(texts.at(i), &value))
            return {std::nullopt, i};
        row.values << value;
    }
    return {row, -1};
}

QString NoMeasurementsMessage(const QString& trainee)
{
    return QStringLiteral("There are no measurements logged for ") + trainee +
           QStringLiteral(". \n\nThe values for each measurement will be initially set to zero.");
}

QString SameDayQuestion()
{
    return QStringLiteral("There is already an entry for today. Do you want to add another one?");
}

QString SameDayTitle()
{
    return QStringLiteral("Save measurements?");
}

QString NotANumberMessage(int i)
{
    return QStringLiteral("The ") + ValueName(i).toLower() +
           QStringLiteral(" value needs to be a number. Enter 0 for a value not measured.");
}

QString SaveErrorMessage(const QString& engineText)
{
    return QStringLiteral("There was an error saving the values.\n\n") + engineText;
}

QString LoadErrorMessage(const QString& engineText)
{
    return QStringLiteral("An error occurred loading the measurements.\n\n") + engineText;
}

} // namespace GrowthWizard
