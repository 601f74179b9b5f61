/*
 * Plays a clip as one mixer voice, known here only by its id. That id may outlast its voice, since
 * the mixer ignores ids that it no longer holds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

REGISTER(AudioSource)

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::Play(float delaySeconds) {
    Stop();
    // Settings() reads this flag, so it is cleared before the new voice starts.
    isPaused = false;
    if (clip && IsActiveAndEnabled()) voice = Audio::GetMixer().Start(clip, Settings(), delaySeconds);
}

void AudioSource::Stop() {
    Audio::GetMixer().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return !isPaused && Audio::GetMixer().IsAlive(voice);
}

void AudioSource::OnEnable() {
    if (playsOnEnable) Play();
}

void AudioSource::UpdateVoice() {
    Audio::GetMixer().Apply(voice, Settings());
}
