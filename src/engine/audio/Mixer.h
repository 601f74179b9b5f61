#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/audio/Voice.h"

/// Sums the playing voices into one stereo signal. The game starts and steers voices from the main thread while an
/// AudioOutput draws the signal, possibly from another.
class Mixer final {
public:
    static constexpr int SampleRate = Voice::OutputRate;

    /// Never used twice. Calls that name a voice which has ended do nothing.
    enum class VoiceId : std::uint64_t { None };

    VoiceId Start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings, float delaySeconds = 0);
    void Apply(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    /// True from Start until the voice ends or is stopped, also while it is delayed or paused.
    bool IsAlive(VoiceId id) const;

    /// Overwrites `output` with the next frames. A sum that would clip is turned down instead.
    void Mix(std::span<StereoFrame> output);

    /// Lets the voices run on unheard, at next to no cost.
    void Skip(std::size_t frameCount);

private:
    void Limit(std::span<StereoFrame> output);
    void DropEndedVoices();

    mutable std::mutex mutex;
    std::map<VoiceId, Voice> voices;
    std::uint64_t startCount = 0;
    float limiterGain = 1;
};
