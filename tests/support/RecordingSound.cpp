/*
 * Installs a RecordingSound as the program's SoundPlayer and reinstalls the previous player on
 * destruction.
 */
#include "support/RecordingSound.h"

ScopedRecordingSound::ScopedRecordingSound()
{
    auto sound = std::make_unique<RecordingSound>();
    m_sound = sound.get();
    m_previous = SoundPlayer::install(std::move(sound));
}

ScopedRecordingSound::~ScopedRecordingSound()
{
    SoundPlayer::install(std::move(m_previous));
}
