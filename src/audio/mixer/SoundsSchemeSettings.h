#pragma once

#include "audio/mixer/AudioClipSettings.h"
#include "frame/app/ScriptableSingleton.h"

/// The playback settings that the AudioMixerManager knows, by id.
struct SoundsSchemeSettings final : ScriptableSingleton<SoundsSchemeSettings> {
    AudioClipSettings defaultSettings;
    std::vector<AudioClipSettings> audioClipSettings;

    FIELDS(SoundsSchemeSettings, Object, defaultSettings, audioClipSettings)
};

/// Marks the object that holds a scene's sound set-up.
class SoundsSettings final : public Component {
    COMPONENT(SoundsSettings, Component)
};
