#pragma once

#include "support/ScriptedPrompt.h"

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
