#pragma once

#include "app/Startup.h"
#include "support/ScriptedPrompt.h"

#include <QByteArray>
#include <QString>

#include <QTemporaryDir>

// A throw-away program directory for one test: its own bodybuild.MDB, its own
// settings file and a scripted prompt. Everything is put back on destruction.
class TestEnv
{
public:
    enum class Db
    {
        Shipped, // the database the build ships: upgraded, with the reference rows
        Legacy,  // the tables as before the location and course upgrade, no rows
        None,    // no database file
    };

    explicit TestEnv(Db db = Db::Shipped);
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString dir() const { return m_dir.path(); }
    QString dbPath() const;
    QString settingsFile() const;
    ScriptedPrompt& prompt() { return *m_prompt; }

private:
    QTemporaryDir m_dir;
    ScopedScriptedPrompt m_prompt;
};

// The bytes of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
// The permission bits of a file or folder itself (0600, 0755, ...), not
// following a link; -1 when there is nothing of that name.
int FileMode(const QString& path);
// Start-up options of a test: the main window is built but not shown.
Startup::Options HiddenStartup();
// The objectName of the control that has the keyboard focus; the typing part
// of a combo box answers for its combo box.
QString FocusName();
