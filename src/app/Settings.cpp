#include "app/Settings.h"

#include "app/Prompt.h"

#include <QSettings>
#include <memory>

namespace {

const QString kNone = QStringLiteral("(none)");
const QString kGroup = QStringLiteral("MAIN");

// Stores the text read for a key into its member of CurrentSettings.
using Assign = void (*)(CurrentSettings&, const QString& value, const QString& defaultValue);

template <QString CurrentSettings::*Member>
void AssignText(CurrentSettings& settings, const QString& value, const QString&)
{
    settings.*Member = value;
}

// NextTip and ExerciseView are 16-bit integers. A stored text that is not a
// whole number in -32768..32767 (someone edited the file, or saved it empty)
// gives the key's default instead of stopping the start-up.
template <qint16 CurrentSettings::*Member>
void AssignInt16(CurrentSettings& settings, const QString& value, const QString& defaultValue)
{
    bool ok = false;
    const qint16 number = value.trimmed().toShort(&ok);
    settings.*Member = ok ? number : defaultValue.toShort();
}

template <int N>
void AssignSportSite(CurrentSettings& settings, const QString& value, const QString&)
{
    settings.SportSite[N - 1] = value;
}

struct SettingEntry
{
    const char* key;
    const char* defaultValue;
    Assign assign;
};

// The one table of keys and defaults, in the order they are read.
constexpr SettingEntry kSettingTable[] = {
    {"USWeights", "Y", &AssignText<&CurrentSettings::USWeights>},
    {"USMeasures", "Y", &AssignText<&CurrentSettings::USMeasures>},
    {"ToolBar", "Y", &AssignText<&CurrentSettings::ToolBar>},
    {"StatusBar", "Y", &AssignText<&CurrentSettings::StatusBar>},
    {"LocationBar", "Y", &AssignText<&CurrentSettings::LocationBar>},
    {"ShowTips", "Y", &AssignText<&CurrentSettings::ShowTips>},
    {"NextTip", "0", &AssignInt16<&CurrentSettings::NextTip>},
    {"ExerciseView", "0", &AssignInt16<&CurrentSettings::ExerciseView>},
    {"UseWordForSpellCheck", "N", &AssignText<&CurrentSettings::UseWordForSpellCheck>},
    {"DefaultWizardRoutine", "(none)", &AssignText<&CurrentSettings::DefaultWizardRoutine>},
    {"SportSite1", "NFL", &AssignSportSite<1>},
    {"SportSite2", "NBA", &AssignSportSite<2>},
    {"SportSite3", "Total baseball", &AssignSportSite<3>},
    {"SportSite4", "Sports World", &AssignSportSite<4>},
    {"SportSite5", "World Wellness on the Web", &AssignSportSite<5>},
    {"SportSite6", "Health Promotion on the Internet", &AssignSportSite<6>},
    {"SportSite7", "National Bodybuilding and Fitness", &AssignSportSite<7>},
    {"SportSite8", "American Bodybuilding", &AssignSportSite<8>},
    {"SportSite9", "SI online", &AssignSportSite<9>},
    {"SportSite10", "NBC Sports", &AssignSportSite<10>},
    {"GetStarted", "Y", &AssignText<&CurrentSettings::GetStarted>},
    {"DefaultLocation", "(none)", &AssignText<&CurrentSettings::DefaultLocation>},
    {"DefaultCourse", "(none)", &AssignText<&CurrentSettings::DefaultCourse>},
};

const SettingEntry* FindEntry(const QString& key)
{
    for (const SettingEntry& entry : kSettingTable)
        if (key == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

// What reading gives for a stored text: "(none)" is the empty text, except
// for the keys whose default is "(none)" themselves.
QString ValueAsRead(const QString& stored, const QString& defaultValue)
{
    if (stored == kNone && defaultValue != kNone)
        return QString();
    return stored;
}

QString& OverridePath()
{
    static QString path;
    return path;
}

// One QSettings for the whole run (reopened when the file changes). Qt caches a
// parsed INI file and reports a format error only to the object that parsed
// it, so a fresh object per read would report a broken file for the first key
// only; this one keeps reporting it for every key read.
std::unique_ptr<QSettings>& Store()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

QSettings& OpenStore()
{
    auto& store = Store();
    if (!store) {
        if (OverridePath().isEmpty())
            store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("LW"));
        else
            store = std::make_unique<QSettings>(OverridePath(), QSettings::IniFormat);
    }
    return *store;
}

} // namespace

const QList<SettingKey>& SettingKeys()
{
    static const QList<SettingKey> keys = [] {
        QList<SettingKey> list;
        for (const SettingEntry& entry : kSettingTable)
            list.append({QLatin1String(entry.key), QLatin1String(entry.defaultValue)});
        return list;
    }();
    return keys;
}

QString SettingDefault(const QString& key)
{
    const SettingEntry* entry = FindEntry(key);
    return entry ? QLatin1String(entry->defaultValue) : QString();
}

QString SportSiteKey(int n)
{
    return QStringLiteral("SportSite%1").arg(n);
}

void SaveSettingValue(const QString& key, const QString& value)
{
    QSettings& store = OpenStore();
    store.setValue(kGroup + QLatin1Char('/') + key, value.isEmpty() ? kNone : value);
    store.sync();
    // The write replaced the whole file; a format error of the old content no
    // longer applies, so the next read starts afresh.
    if (store.status() == QSettings::FormatError)
        Store().reset();
}

QString ReadSettingValue(const QString& key, const QString& defaultValue)
{
    QSettings& store = OpenStore();
    QString value = store.value(kGroup + QLatin1Char('/') + key, defaultValue).toString();
    if (store.status() != QSettings::NoError) {
        ShowExclamation(nullptr, QStringLiteral("Error in reading '") + key +
                                     QStringLiteral("' from INI file / registry"));
        value = defaultValue;
    }
    return ValueAsRead(value, defaultValue);
}

void ReadAllSettings()
{
    CurrentSettings& settings = Settings();
    for (const SettingEntry& entry : kSettingTable) {
        const QString defaultValue = QLatin1String(entry.defaultValue);
        entry.assign(settings, ReadSettingValue(QLatin1String(entry.key), defaultValue),
                     defaultValue);
    }
}

CurrentSettings& Settings()
{
    static CurrentSettings settings = DefaultSettings();
    return settings;
}

CurrentSettings DefaultSettings()
{
    CurrentSettings settings;
    for (const SettingEntry& entry : kSettingTable)
        entry.assign(settings, QLatin1String(entry.defaultValue),
                     QLatin1String(entry.defaultValue));
    return settings;
}

void ChangeSetting(const QString& key, const QString& value)
{
    if (const SettingEntry* entry = FindEntry(key)) {
        const QString defaultValue = QLatin1String(entry->defaultValue);
        entry->assign(Settings(), ValueAsRead(value.isEmpty() ? kNone : value, defaultValue),
                      defaultValue);
    }
    SaveSettingValue(key, value);
}

void SettingsStore::useFile(const QString& path)
{
    if (Store())
        Store()->sync();
    Store().reset();
    OverridePath() = path;
}

QString SettingsStore::fileName()
{
    return OpenStore().fileName();
}
