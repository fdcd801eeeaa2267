/*
 * Turns what the preferences, tip and about windows show into values to store or text to display.
 * Settings tab choices become key/value pairs in save order. Training tab entries are checked one
 * box at a time, and the first failure is returned with the box it concerns. Tip helpers pick
 * which tip to show and wrap the counter. The disk-space, byte-count, platform and system-program
 * helpers read Qt's storage, locale, system and path information.
 */
#include "ui/dialogs/DialogRules.h"

#include "app/NoneItem.h"
#include "app/Units.h"
#include "data/Numeric.h"
#include "ui/main/Toolbox.h"

#include <QLocale>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

QString YesNo(bool yes)
{
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

std::optional<QString> DefaultRoutineRefusal(const QString& routine)
{
    // An empty routine and the "(none)" item are refused alike.
    if (routine.isEmpty() || IsNoneItem(routine))
        return QStringLiteral("You need to set the 'Default wizard routine'.");
    return std::nullopt;
}

QList<SettingValue> SettingsTabValues(const SettingsTabChoices& choices)
{
    QList<SettingValue> values;
    // Without the location feature, neither location key is in the list, so the stored values stay
    // as they were.
    if (choices.locationFeature) {
        values.append({QStringLiteral("DefaultLocation"), choices.defaultLocation});
        values.append({QStringLiteral("DefaultCourse"), choices.defaultCourse});
    }
    values.append({QStringLiteral("GetStarted"), YesNo(choices.getStarted)});
    values.append({QStringLiteral("ToolBar"), YesNo(choices.toolBar)});
    values.append({QStringLiteral("LocationBar"), YesNo(choices.locationBar)});
    values.append({QStringLiteral("StatusBar"), YesNo(choices.statusBar)});
    values.append({QStringLiteral("ShowTips"), YesNo(choices.tips)});
    values.append({QStringLiteral("ExerciseView"), QString::number(choices.startupView)});
    values.append({QStringLiteral("DefaultWizardRoutine"), choices.defaultRoutine});
    return values;
}

QList<SettingValue> InternationalValues(bool usWeights, bool usMeasures)
{
    return {{QStringLiteral("USWeights"), YesNo(usWeights)},
            {QStringLiteral("USMeasures"), YesNo(usMeasures)}};
}

TrainingTabResult TrainingTabValues(const TrainingTabChoices& choices, bool pounds)
{
    TrainingTabResult result;
    // Records the message and the box, then returns the result, which holds no values.
    const auto refuse = [&result](TrainingBox box, const QString& text) {
        result.refusal = text;
        result.box = box;
        return result;
    };
    double step = 0;
    // Written as !(step > 0) so that a NaN step fails as well as 0 or a negative number.
    if (!ParseNumeric(choices.step, &step) || !(step > 0))
        return refuse(TrainingBox::Step, QStringLiteral("The weight step must be a number greater "
                                                        "than 0."));
    double bar = 0;
    if (!ParseNumeric(choices.barWeight, &bar) || bar < 0)
        return refuse(TrainingBox::BarWeight,
                      QStringLiteral("The bar weight must be a number of 0 or more."));
    const std::optional<QList<double>> plates = Toolbox::ParsePlates(choices.plateList);
    if (!plates)
        return refuse(TrainingBox::Plates,
                      QStringLiteral("Type the plates as numbers greater than 0, with commas "
                                     "between them."));
    bool whole = false;
    // The text is trimmed first. toInt refuses "12.5" or "", so `whole` is false and the box is
    // refused. "3600" passes, "3601" does not.
    const int rest = choices.defaultRest.trimmed().toInt(&whole);
    if (!whole || rest < 0 || rest > 3600)
        return refuse(TrainingBox::DefaultRest,
                      QStringLiteral("The default rest must be a whole number of seconds from 0 "
                                     "to 3600."));

    const Toolbox::PlateSetup unit = Toolbox::DefaultPlateSetup(pounds);
    // The unit's own values are kept empty: they follow the unit.
    const auto unless = [](bool isDefault, const QString& text) {
        return isDefault ? QString() : text;
    };
    result.values = {
        {QStringLiteral("ShowLastSessions"), YesNo(choices.lastSessions)},
        {QStringLiteral("ShowSuggestion"), YesNo(choices.suggestion)},
        {QStringLiteral("ShowPlates"), YesNo(choices.plates)},
        {QStringLiteral("RestTimer"), YesNo(choices.restTimer)},
        {QStringLiteral("ProgressionStep"),
         unless(step == Toolbox::DefaultStep(pounds), ShortNumber(step))},
        {QStringLiteral("BarWeight"), unless(bar == unit.bar, ShortNumber(bar))},
        {QStringLiteral("Plates"), unless(*plates == unit.plates, Toolbox::PlatesText(*plates))},
        {QStringLiteral("DefaultRest"), QString::number(rest)},
    };
    return result;
}

std::optional<TipChoice> ChooseTip(qint16 nextTip, int count)
{
    if (count <= 0)
        return std::nullopt;
    // A counter outside 0 to count − 1 restarts at the first tip. For example, nextTip 7 with 5
    // tips shows position 0 and gives 1, while nextTip 4 shows position 4 and gives 5, which the
    // next call wraps to 0.
    const int position = nextTip < 0 || nextTip >= count ? 0 : nextTip;
    return TipChoice{position, static_cast<qint16>(position + 1)};
}

QString SavedNextTip(qint16 nextTip, int count)
{
    // For example, with 5 tips a counter of 5 is stored as "0" and a counter of 3 as "3".
    return QString::number(nextTip >= 0 && nextTip < count ? nextTip : 0);
}

DiskSpace DiskSpaceOf(const QString& path)
{
    const QStorageInfo storage(path);
    DiskSpace space;
    // A path whose file system is invalid or not ready gives all zeros and valid = false.
    if (!storage.isValid() || !storage.isReady())
        return space;
    space.free = storage.bytesFree();
    space.total = storage.bytesTotal();
    // Used space is derived as total − free rather than read separately.
    space.used = space.total - space.free;
    space.valid = true;
    return space;
}

QString FormatByteCount(qint64 bytes)
{
    // Uses the default locale's digit grouping.
    return QLocale().toString(bytes);
}

QString PlatformText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (version ") +
           QSysInfo::kernelVersion() + QStringLiteral(")");
}

QString FindSystemInfoProgram()
{
    // Searched in this order on PATH, and the first one found is returned.
    for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}
