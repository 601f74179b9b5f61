#pragma once

#include "audio/mixer/AudioClipSettings.h"

/// Gives its object back to the pool when the audio source on it has fallen silent; once only.
class AudioSourceHandler final : public Component {
public:
    void ApplySettings(const AudioClipSettings* settings) { AudioSourceExtention::ApplySettings(*source, settings); }

private:
    void Update() override;

    Ref<AudioSource> source;
    bool isInPool = false;

    COMPONENT(AudioSourceHandler, Component, source)
};
