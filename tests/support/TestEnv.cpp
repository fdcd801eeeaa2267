#include "support/TestEnv.h"

#include "app/ProgramDirectory.h"
#include "app/Settings.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

TestEnv::TestEnv(Db db)
{
    ProgramDirectory::setPath(m_dir.path());
    SettingsStore::useFile(settingsFile());
    Settings() = DefaultSettings();
    switch (db) {
    case Db::Shipped:
        Schema::createShippedDatabase(dbPath());
        break;
    case Db::Legacy: {
        Database legacy = Database::create(dbPath());
        Schema::createLegacyTables(legacy);
        legacy.close();
        break;
    }
    case Db::None:
        break;
    }
}

TestEnv::~TestEnv()
{
    SettingsStore::useFile(QString());
    ProgramDirectory::setPath(QString());
}

QString TestEnv::dbPath() const
{
    return QDir(m_dir.path()).filePath(Schema::databaseFileName());
}

QString TestEnv::settingsFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("LW.ini"));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Startup::Options HiddenStartup()
{
    Startup::Options options;
    options.showMainWindow = false;
    return options;
}

QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QString();
    if (auto* list = qobject_cast<QComboBox*>(w->parentWidget()); list && list->lineEdit() == w)
        return list->objectName();
    return w->objectName();
}
