#pragma once

#include "engine/audio/AudioSource.h"

/// How the AudioMixerManager plays the sound with this id.
struct AudioClipSettings {
    std::string settingsID;
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = true;
    bool loop = false;
    std::optional<MixerGroup> mixerGroup;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    int spread = 1;
    AudioRolloff audioRolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    RECORD(AudioClipSettings, settingsID, mute, bypassEffects, bypassListenerEffects, bypassReverbZones, playOnAwake,
           loop, mixerGroup, priority, volume, pitch, pan, reverbZoneMix, dopplerLevel, spread, audioRolloffMode,
           minDistance, maxDistance)
};

/// Pairs a clip with its settings.
struct AudioClipDesc {
    std::string settingsID;
    std::string audioClipID;

    RECORD(AudioClipDesc, settingsID, audioClipID)
};

namespace AudioSourceExtention {

/// All but `mute` and `priority`; nothing when there are no settings.
void ApplySettings(AudioSource& source, const AudioClipSettings* settings);

}  // namespace AudioSourceExtention
