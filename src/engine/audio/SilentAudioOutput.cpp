/*
 * Turns game time into whole mixer frames and carries the rounding error over to the next call.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

void SilentAudioOutput::Advance(double seconds) {
    if (isSuspended) return;

    owedFrames += seconds * Mixer::SampleRate;
    const auto frameCount = static_cast<std::size_t>(std::max(std::round(owedFrames), 0.0));
    // This may go negative: 4.6 owed frames mix 5 and leave -0.4.
    owedFrames -= static_cast<double>(frameCount);
    if (!isRecording) return mixer.Skip(frameCount);

    samples.resize(samples.size() + frameCount);
    mixer.Mix(std::span(samples).last(frameCount));
}

void SilentAudioOutput::Record() {
    samples.clear();
    isRecording = true;
}
