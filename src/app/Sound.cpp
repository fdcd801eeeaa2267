#include "app/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
std::unique_ptr<SoundPlayer>& slot()
{
    static std::unique_ptr<SoundPlayer> player = std::make_unique<QtSoundPlayer>();
    return player;
}
} // namespace

SoundPlayer& SoundPlayer::current()
{
    return *slot();
}

std::unique_ptr<SoundPlayer> SoundPlayer::install(std::unique_ptr<SoundPlayer> player)
{
    auto previous = std::move(slot());
    slot() = player ? std::move(player) : std::make_unique<QtSoundPlayer>();
    return previous;
}

void QtSoundPlayer::play(const QString& path)
{
    // Nothing to play, or nothing to play it on: stay silent.
    if (!QCoreApplication::instance() || !QFileInfo(path).isFile() ||
        QMediaDevices::audioOutputs().isEmpty())
        return;

    // The effect belongs to the application until it has finished (or failed to
    // load), so the caller never waits for the sound.
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect->play();
}
