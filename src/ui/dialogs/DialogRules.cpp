#include "ui/dialogs/DialogRules.h"

#include "app/NoneItem.h"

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
    if (routine.isEmpty() || IsNoneItem(routine))
        return QStringLiteral("You need to set the 'Default wizard routine'.");
    return std::nullopt;
}

QList<SettingValue> SettingsTabValues(const SettingsTabChoices& choices)
{
    QList<SettingValue> values;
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

std::optional<TipChoice> ChooseTip(qint16 nextTip, int count)
{
    if (count <= 0)
        return std::nullopt;
    const int position = nextTip < 0 || nextTip >= count ? 0 : nextTip;
    return TipChoice{position, static_cast<qint16>(position + 1)};
}

QString SavedNextTip(qint16 nextTip, int count)
{
    return QString::number(nextTip >= 0 && nextTip < count ? nextTip : 0);
}

DiskSpace DiskSpaceOf(const QString& path)
{
    const QStorageInfo storage(path);
    DiskSpace space;
    if (!storage.isValid() || !storage.isReady())
        return space;
    space.free = storage.bytesFree();
    space.total = storage.bytesTotal();
    space.used = space.total - space.free;
    space.valid = true;
    return space;
}

QString FormatByteCount(qint64 bytes)
{
    return QLocale().toString(bytes);
}

QString PlatformText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (version ") +
           QSysInfo::kernelVersion() + QStringLiteral(")");
}

QString FindSystemInfoProgram()
{
    for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}
