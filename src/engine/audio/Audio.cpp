/*
 * Keeps the mixer and its current output in a single object, built on first use. That object
 * passes frame time and visibility changes on to the output, which can be swapped while the mixer
 * and its voices stay.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/DeviceAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/host/Application.h"
#include "engine/scene/FrameLoop.h"

namespace {

struct Playback {
    Playback() {
        // Both handlers look the output up when they fire, so they reach the current one and not
        // one that SwitchTo has destroyed.
        FrameLoop::OnFrameEnd.Add([] { Get().output->Advance(Time::UnscaledDelta()); });
        Application::OnVisibilityChange.Add([](bool isVisible) { Get().output->SetSuspended(!isVisible); });
    }

    static Playback& Get() {
        static Playback playback;
        return playback;
    }

    template <class Output>
    Output& SwitchTo() {
        output.reset();  // Two outputs must never draw from the mixer at once.
        output = std::make_unique<Output>(mixer);
        return static_cast<Output&>(*output);
    }

    // Must stay declared before the output, which is built on it and has to be destroyed first.
    Mixer mixer;
    std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>(mixer);
};

}  // namespace

Mixer& Audio::GetMixer() {
    return Playback::Get().mixer;
}

void Audio::OpenDevice() {
    Playback::Get().SwitchTo<DeviceAudioOutput>();
}

SilentAudioOutput& Audio::UseSilence() {
    return Playback::Get().SwitchTo<SilentAudioOutput>();
}
