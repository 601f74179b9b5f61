#pragma once

#include <optional>
#include <span>

#include "engine/audio/ClipReader.h"

/// What may change while a sound plays.
struct VoiceSettings {
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< A ratio of frequencies, and so of speeds.
    float pan = 0;     ///< -1 is left only, 1 right only.
    bool loop = false;
    bool isPaused = false;
};

/// One playback of a clip inside the mixer: where it stands, and how it is resampled, panned and faded.
class Voice final {
public:
    static constexpr int OutputRate = 44100;

    Voice(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings, float delaySeconds);

    /// Values outside their range are brought into it.
    void Apply(const VoiceSettings& value);

    bool HasEnded() const { return hasEnded; }

    /// Adds the next frames to `output`.
    void MixInto(std::span<StereoFrame> output);

    /// Lets as much time pass as MixInto would, without decoding anything.
    void Skip(std::size_t frameCount);

private:
    /// Returns how many of `frameCount` frames go by before the sound starts.
    std::size_t SpendDelay(std::size_t frameCount);
    StereoFrame TargetGain() const;
    StereoFrame CurrentFrame();
    void Advance(std::size_t frameCount);

    ClipReader reader;
    VoiceSettings settings;
    std::size_t delayFrames;
    double position = 0;              ///< In frames of the clip.
    std::optional<StereoFrame> gain;  ///< Trails the settings, since a jump would click. None until first heard.
    bool hasEnded = false;
};
