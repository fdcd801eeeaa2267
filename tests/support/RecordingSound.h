#pragma once

#include "app/Sound.h"

#include <QStringList>

// A SoundPlayer for tests: plays nothing and records the path of every sound asked for.
class RecordingSound : public SoundPlayer
{
public:
    void play(const QString& path) override { played << path; }

    QStringList played;
};

// Installs a RecordingSound for the lifetime of this object.
class ScopedRecordingSound
{
public:
    ScopedRecordingSound();
    ~ScopedRecordingSound();
    RecordingSound* operator->() { return m_sound; }

private:
    RecordingSound* m_sound;
    std::unique_ptr<SoundPlayer> m_previous;
};
