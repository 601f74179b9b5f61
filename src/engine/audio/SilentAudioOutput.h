#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

/// Runs a mixer on the game's own clock, with no sound device: sounds take their time and end as if they were heard.
/// It can record what would have been heard.
class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(Mixer& initialMixer) : mixer(initialMixer) {}

    void Advance(double seconds) override;
    void SetSuspended(bool value) override { isSuspended = value; }

    /// Starts a new recording, at Mixer::SampleRate. Until the first call nothing is mixed.
    void Record();
    const std::vector<StereoFrame>& Samples() const { return samples; }

private:
    Mixer& mixer;
    std::vector<StereoFrame> samples;
    double owedFrames = 0;
    bool isRecording = false;
    bool isSuspended = false;
};
