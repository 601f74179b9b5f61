#pragma once

#include <memory>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

enum class AudioRolloff { Logarithmic, Linear };
ENUM(AudioRolloff, Logarithmic, Linear)

/// How a source would be routed, and heard in space. The mix is flat stereo, so these are only kept.
struct Acoustics {
    std::optional<MixerGroup> group;
    int priority = 128;
    float spatialBlend = 0;
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float dopplerLevel = 1;
    float reverbZoneMix = 1;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    RECORD(Acoustics, group, priority, spatialBlend, spread, minDistance, maxDistance, rolloff, dopplerLevel,
           reverbZoneMix, bypassEffects, bypassListenerEffects, bypassReverbZones)
};

/// Plays one clip at a time, in real time whatever the time scale. Changes are heard at once; disabling it stops it.
class AudioSource final : public Component {
public:
    Acoustics acoustics;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Starts the clip from its beginning, unpaused. Does nothing without a clip or while disabled.
    void Play(float delaySeconds = 0);
    void Stop();
    void Pause() { Change(isPaused, true); }
    void Resume() { Change(isPaused, false); }
    /// True from Play on, the delay included, until the clip ends; false while paused.
    bool IsPlaying() const;

    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { Change(volume, value); }
    /// A ratio of frequencies.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { Change(pitch, value); }
    /// -1 is left only, 1 right only.
    float Pan() const { return pan; }
    void SetPan(float value) { Change(pan, value); }
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { Change(loop, value); }
    /// A muted source plays on unheard.
    bool IsMuted() const { return mute; }
    void SetMuted(bool value) { Change(mute, value); }
    bool PlaysOnEnable() const { return playsOnEnable; }
    void SetPlaysOnEnable(bool value) { playsOnEnable = value; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    template <class T>
    void Change(T& field, T value) {
        field = value;
        UpdateVoice();
    }
    void UpdateVoice();
    VoiceSettings Settings() const { return {mute ? 0 : volume, pitch, pan, loop, isPaused}; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    bool mute = false;
    bool playsOnEnable = false;

    bool isPaused = false;
    Mixer::VoiceId voice = Mixer::VoiceId::None;

    COMPONENT(AudioSource, Component, clip, volume, pitch, pan, loop, mute, playsOnEnable, acoustics)
};
