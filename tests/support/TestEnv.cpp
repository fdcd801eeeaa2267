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
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

void createLegacyDatabase(const QString& path)
{
    Database legacy = Database::create(path);
    Schema::createLegacyTables(legacy);
    legacy.close();
}

// The databases a test starts from are built once per test program, the first
// time one is asked for, and copied for every test after that: running the
// seed SQL for each test would cost more than the test itself.
QString builtOnce(TestEnv::Db db)
{
    static QTemporaryDir folder;
    if (db == TestEnv::Db::Shipped) {
        static const QString shipped = [] {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("shipped.MDB"));
            Schema::createShippedDatabase(path);
            return path;
        }();
        return shipped;
    }
    static const QString legacy = [] {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("legacy.MDB"));
        createLegacyDatabase(path);
        return path;
    }();
    return legacy;
}

void createDatabase(TestEnv::Db db, const QString& path)
{
    if (QFile::copy(builtOnce(db), path))
        return;
    // A copy that cannot be made: the database is built in place.
    if (db == TestEnv::Db::Shipped)
        Schema::createShippedDatabase(path);
    else
        createLegacyDatabase(path);
}

} // namespace

TestEnv::TestEnv(Db db)
{
    ProgramDirectory::setPath(m_dir.path());
    SettingsStore::useFile(settingsFile());
    Settings() = DefaultSettings();
    // Files offered to the user (PDFs, CSV) stay in the test's folder too.
    Settings().DocumentFolder = m_dir.path();
    if (db != Db::None)
        createDatabase(db, dbPath());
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

int FileMode(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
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
