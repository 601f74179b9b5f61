/*
 * Listeners enter a shared registry when enabled and leave it when disabled; Find returns the one
 * at its front.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Registry.h"

REGISTER(AudioListener)

AudioListener* AudioListener::Find() {
    const auto& listeners = Registry<AudioListener>::All();
    return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() {
    Registry<AudioListener>::Add(*this);
}

void AudioListener::OnDisable() {
    Registry<AudioListener>::Remove(*this);
}
