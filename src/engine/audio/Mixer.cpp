/*
 * Holds the playing voices by id and mixes them into a stereo signal kept within -1 and 1. The
 * game and the sound device may call from different threads, so a mutex guards the voices. Voices
 * that have ended are dropped after each Mix or Skip, and later calls with their ids do nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

Mixer::VoiceId Mixer::Start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings, float delaySeconds) {
    Voice voice(std::move(clip), settings, delaySeconds);  // May decode the clip, which the device must not wait for.

    const std::scoped_lock lock(mutex);
    // Counting up gives each voice a new id, so a stale one does not reach a later voice.
    const VoiceId id{++startCount};
    voices.emplace(id, std::move(voice));
    return id;
}

void Mixer::Apply(VoiceId id, const VoiceSettings& settings) {
    const std::scoped_lock lock(mutex);
    if (const auto found = voices.find(id); found != voices.end()) found->second.Apply(settings);
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    voices.erase(id);
}

bool Mixer::IsAlive(VoiceId id) const {
    const std::scoped_lock lock(mutex);
    return voices.contains(id);
}

void Mixer::Mix(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});

    const std::scoped_lock lock(mutex);
    for (auto& [id, voice] : voices) voice.MixInto(output);
    DropEndedVoices();
    Limit(output);
}

void Mixer::Skip(std::size_t frameCount) {
    const std::scoped_lock lock(mutex);
    for (auto& [id, voice] : voices) voice.Skip(frameCount);
    DropEndedVoices();
}

void Mixer::Limit(std::span<StereoFrame> output) {
    constexpr float recoveryPerFrame = 2.0f / SampleRate;  // From half volume back to full in a quarter of a second.

    for (StereoFrame& frame : output) {
        const float peak = std::max({std::abs(frame.left), std::abs(frame.right), 1.0f});
        // A peak of 2 cuts the gain to 0.5 at once, while recovery is gradual and carries on
        // across buffers. The peak's floor of 1 keeps quiet sound from being amplified.
        limiterGain = std::min(limiterGain + recoveryPerFrame, 1 / peak);
        frame.left *= limiterGain;
        frame.right *= limiterGain;
    }
}

void Mixer::DropEndedVoices() {
    std::erase_if(voices, [](const auto& entry) { return entry.second.HasEnded(); });
}
