#include "app/Settings.h"

#include "app/NoneItem.h"
#include "app/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>
#include <optional>

namespace {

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
    {"LastTrainee", "(none)", &AssignText<&CurrentSettings::LastTrainee>},
    {"DocumentFolder", "", &AssignText<&CurrentSettings::DocumentFolder>},
    {"ShowLastSessions", "Y", &AssignText<&CurrentSettings::ShowLastSessions>},
    {"ShowSuggestion", "Y", &AssignText<&CurrentSettings::ShowSuggestion>},
    {"ShowPlates", "Y", &AssignText<&CurrentSettings::ShowPlates>},
    {"RestTimer", "Y", &AssignText<&CurrentSettings::RestTimer>},
    {"ProgressionStep", "", &AssignText<&CurrentSettings::ProgressionStep>},
    {"BarWeight", "", &AssignText<&CurrentSettings::BarWeight>},
    {"Plates", "", &AssignText<&CurrentSettings::Plates>},
    {"DefaultRest", "90", &AssignText<&CurrentSettings::DefaultRest>},
    {"RestTimes", "", &AssignText<&CurrentSettings::RestTimes>},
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
    if (stored == NoneItem() && defaultValue != NoneItem())
        return QString();
    return stored;
}

QString& OverridePath()
{
    static QString path;
    return path;
}

// A fresh QSettings for each operation, so that the error state of one (a write
// that failed) never colours the next.
std::unique_ptr<QSettings> OpenStore()
{
    if (OverridePath().isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("LW"));
    return std::make_unique<QSettings>(OverridePath(), QSettings::IniFormat);
}

// Whether the store's file can be read as a whole (a missing file can: it holds
// nothing). QSettings reads the file when it is made and keeps the outcome in
// its status: a folder in the file's place or a file without read permission
// gives an access error, a file that is no INI file a format error.
bool StoreReadable(const QSettings& store)
{
    if (store.status() != QSettings::NoError)
        return false;
    const QFileInfo file(store.fileName());
    return !file.exists() || (file.isFile() && file.isReadable());
}

// The text stored under `key`, `defaultValue` when nothing is; nothing when the
// value cannot be read as text.
std::optional<QString> StoredText(const QSettings& store, const QString& key,
                                  const QString& defaultValue)
{
    const QVariant value = store.value(kGroup + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    // An INI value with unquoted commas (DefaultCourse=treadmill, manual, typed by
    // hand) comes back as a list of its parts; joined again it is the text as
    // written. What Liftwise writes is a single text: Qt quotes its commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

// What reading `key` from `store` gives, as ValueAsRead. A value that cannot be
// read (or a store that cannot, given as null) is reported by its key and gives
// the default.
QString ReadKey(const QSettings* store, const QString& key, const QString& defaultValue)
{
    std::optional<QString> value = store ? StoredText(*store, key, defaultValue) : std::nullopt;
    if (!value) {
        ShowExclamation(nullptr, QStringLiteral("Error in reading '") + key +
                                     QStringLiteral("' from INI file / registry"));
        value = defaultValue;
    }
    return ValueAsRead(*value, defaultValue);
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

bool SaveSettingValue(const QString& key, const QString& value)
{
    const auto store = OpenStore();
    // Checked before the value is set: Qt keeps a value it could not write in its
    // cache of the file, and a later read would give it as if it were saved.
    if (!store->isWritable())
        return false;
    store->setValue(kGroup + QLatin1Char('/') + key, value.isEmpty() ? NoneItem() : value);
    store->sync();
    // The settings name the user's sites and places: theirs alone to read.
    QFile::setPermissions(store->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A format error is the old content's, which the write has replaced.
    return store->status() == QSettings::NoError || store->status() == QSettings::FormatError;
}

QString ReadSettingValue(const QString& key, const QString& defaultValue)
{
    const auto store = OpenStore();
    return ReadKey(StoreReadable(*store) ? store.get() : nullptr, key, defaultValue);
}

void ReadAllSettings()
{
    CurrentSettings& settings = Settings();
    const auto store = OpenStore();
    if (!StoreReadable(*store)) {
        settings = DefaultSettings();
        ShowExclamation(nullptr, QStringLiteral("Liftwise could not read its settings from %1. "
                                                "The default settings are used.")
                                     .arg(QDir::toNativeSeparators(store->fileName())));
        return;
    }
    for (const SettingEntry& entry : kSettingTable) {
        const QString defaultValue = QLatin1String(entry.defaultValue);
        entry.assign(settings, ReadKey(store.get(), QLatin1String(entry.key), defaultValue),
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

bool ChangeSetting(QWidget* parent, const QString& key, const QString& value)
{
    if (!SaveSettingValue(key, value)) {
        ShowError(parent, QStringLiteral("Liftwise could not save your settings to %1. Check that "
                                         "you may write to that file and its folder.")
                              .arg(QDir::toNativeSeparators(SettingsStore::fileName())));
        return false;
    }
    if (const SettingEntry* entry = FindEntry(key)) {
        const QString defaultValue = QLatin1String(entry->defaultValue);
        entry->assign(Settings(), ValueAsRead(value.isEmpty() ? NoneItem() : value, defaultValue),
                      defaultValue);
    }
    return true;
}

void SettingsStore::useFile(const QString& path)
{
    OverridePath() = path;
}

QString SettingsStore::fileName()
{
    return OpenStore()->fileName();
}
