/*
 * Supplies the personal-information form's combo entries and checks. The state, type, place and
 * level lists each begin with a blank or NoneItem entry, so entry 0 means nothing chosen and, for
 * type and place, an entry's index equals its stored code. EntryOfCode maps a stored code back to
 * an entry, IsDateText accepts locale and fixed date formats, and CheckWorkout turns the chosen
 * texts into codes, stopping at the first box left unchosen.
 */
#include "ui/trainees/PersonalInfo.h"

#include "app/NoneItem.h"
#include "data/Numeric.h"

#include <QDate>
#include <QLocale>
#include <QVariant>
#include <algorithm>

namespace PersonalInfo {

QStringList StateEntries()
{
    QStringList codes = {"AL", "AK", "AS", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL",
                         "GA", "HI", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD",
                         "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
                         "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN",
                         "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "PR"};
    // Sorted and deduplicated, then the blank entry is put first so index 0 means no state; the
    // list is built anew on each call.
    std::sort(codes.begin(), codes.end());
    codes.removeDuplicates();
    codes.prepend(QString());
    return codes;
}

const QStringList& TypeEntries()
{
    static const QStringList entries = {NoneItem(), QStringLiteral("cardiovascular"),
                                        QStringLiteral("overall conditioning"),
                                        QStringLiteral("bodybuilding")};
    return entries;
}

const QStringList& PlaceEntries()
{
    static const QStringList entries = {NoneItem(), QStringLiteral("home"), QStringLiteral("club"),
                                        QStringLiteral("both at home and a club")};
    return entries;
}

QStringList LevelEntries(const QStringList& descriptions)
{
    return QStringList{NoneItem()} + descriptions;
}

int EntryOfCode(const QVariant& code, int entryCount)
{
    bool ok = false;
    // Null, non-integer or out-of-range codes give -1; with the four type entries, code 2 gives
    // entry 2, "overall conditioning", and code 4 gives -1.
    const int n = code.isNull() ? -1 : code.toInt(&ok);
    return ok && n >= 0 && n < entryCount ? n : -1;
}

bool IsDateText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QLocale locale;
    // The system locale's short and long forms are tried first, then the fixed C-locale formats,
    // so ISO-like and US-style text is accepted whatever the locale.
    if (locale.toDate(t, QLocale::ShortFormat).isValid() ||
        locale.toDate(t, QLocale::LongFormat).isValid())
        return true;
    static const QStringList formats = {
        QStringLiteral("yyyy-M-d"),     QStringLiteral("M/d/yyyy"),
        QStringLiteral("M/d/yy"),       QStringLiteral("d.M.yyyy"),
        QStringLiteral("d.M.yy"),       QStringLiteral("d-M-yyyy"),
        QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMM d, yyyy"),
        QStringLiteral("d MMMM yyyy"),  QStringLiteral("d MMM yyyy")};
    const QLocale c = QLocale::c();
    return std::any_of(formats.begin(), formats.end(),
                       [&](const QString& f) { return c.toDate(t, f).isValid(); });
}

QString InvalidDateMessage()
{
    return QStringLiteral("Invalid date.");
}

WorkoutCheck CheckWorkout(const Workout& workout, const QStringList& levelDescriptions,
                          int levelEntry)
{
    WorkoutCheck check;
    const auto chosen = [](const QString& text) { return !text.isEmpty() && !IsNoneItem(text); };
    if (!chosen(workout.type)) {
        check.refused = WorkoutBox::Type;
        check.message = QStringLiteral("You need to select a workout type");
        return check;
    }
    if (!chosen(workout.place)) {
        check.refused = WorkoutBox::Place;
        check.message = QStringLiteral("You need to identify where you will workout.");
        return check;
    }
    qsizetype level = -1;
    if (chosen(workout.level)) {
        // The given entry counts the NoneItem at 0, hence the minus one; it is used only when its
        // description equals the text, otherwise the first equal description is taken.
        level = levelEntry >= 1 && levelEntry <= levelDescriptions.size() &&
                        levelDescriptions.at(levelEntry - 1) == workout.level
                    ? levelEntry - 1
                    : levelDescriptions.indexOf(workout.level);
    }
    if (level < 0) {
        check.refused = WorkoutBox::Level;
        check.message = QStringLiteral("You need to identify the level of expertise");
        return check;
    }
    // Any text other than the first two types gives 3, and any place other than home or club gives
    // 3.
    check.typeCode = workout.type == QLatin1String("cardiovascular")         ? 1
                     : workout.type == QLatin1String("overall conditioning") ? 2
                                                                             : 3;
    check.placeCode = workout.place == QLatin1String("home")   ? 1
                      : workout.place == QLatin1String("club") ? 2
                                                               : 3;
    check.levelCode = static_cast<int>(level) + 1;
    // Checked last, and unlike the other refusals this one still returns the codes filled in.
    if (!IsNumeric(workout.yearsOld)) {
        check.refused = WorkoutBox::YearsOld;
        check.message = QStringLiteral("Years old must be a number");
    }
    return check;
}

QString ApplyFailedMessage(const QString& reason)
{
    QString text = QStringLiteral("There was an error applying the trainee information.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

QString Caption(const QString& trainee)
{
    return QStringLiteral("Personal information - ") + trainee;
}

} // namespace PersonalInfo
