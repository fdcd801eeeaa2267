#pragma once

#include <QString>
#include <memory>

// Plays wave files. The real player uses QSoundEffect and is silent when the
// file or the sound device is missing; tests install one that records.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;

    static SoundPlayer& current();
    static std::unique_ptr<SoundPlayer> install(std::unique_ptr<SoundPlayer> player);
};

// The real player: QSoundEffect, one per sound, kept alive until it has played.
class QtSoundPlayer : public SoundPlayer
{
public:
    void play(const QString& path) override;
};
