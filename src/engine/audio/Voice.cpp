/*
 * Plays a clip by stepping a fractional position through it and interpolating between neighbouring
 * frames. MixInto and Skip both spend the start delay first and then move on through Advance,
 * which wraps or ends the voice, so time passes alike whether it is heard or not. The gain moves
 * towards its target a little with every mixed frame.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MaxPitch = 8;
constexpr float MaxDelaySeconds = 3600;
constexpr float GainStep = 1 / (0.005f * Voice::OutputRate);  // Silence to full volume in 5 ms.

float Bounded(float value, float min, float max) {
    // std::clamp would let a NaN through, and it would then spread into the position and the mix.
    return std::isnan(value) ? 0 : std::clamp(value, min, max);
}

float Approach(float value, float target) {
    // A target within one step is hit exactly, which the comparison of gains in MixInto relies on.
    return std::clamp(target, value - GainStep, value + GainStep);
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, const VoiceSettings& initialSettings, float delaySeconds)
    : reader(std::move(clip)),
      delayFrames(static_cast<std::size_t>(std::lround(Bounded(delaySeconds, 0, MaxDelaySeconds) * OutputRate))) {
    Apply(initialSettings);
}

void Voice::Apply(const VoiceSettings& value) {
    settings = value;
    settings.volume = Bounded(value.volume, 0, 1);
    settings.pitch = Bounded(value.pitch, 0, MaxPitch);
    settings.pan = Bounded(value.pan, -1, 1);
}

void Voice::MixInto(std::span<StereoFrame> output) {
    if (settings.isPaused) return;

    const StereoFrame target = TargetGain();
    // A muted voice is skipped only once its gain has reached zero; until then it is mixed so that
    // the fade can finish.
    if (target == StereoFrame{} && gain.value_or(target) == target) return Skip(output.size());

    for (StereoFrame& mixed : output.subspan(SpendDelay(output.size()))) {
        if (hasEnded) break;
        // The first audible frame takes the target at once, so the attack of a sound is not
        // softened.
        gain = gain ? StereoFrame{Approach(gain->left, target.left), Approach(gain->right, target.right)} : target;
        const StereoFrame frame = CurrentFrame();
        mixed.left += frame.left * gain->left;
        mixed.right += frame.right * gain->right;
        Advance(1);
    }
}

void Voice::Skip(std::size_t frameCount) {
    if (settings.isPaused) return;

    const std::size_t playedFrames = frameCount - SpendDelay(frameCount);
    // During the delay the gain stays unset, so that the voice still starts at its target.
    if (playedFrames == 0) return;
    gain = TargetGain();
    Advance(playedFrames);
}

std::size_t Voice::SpendDelay(std::size_t frameCount) {
    const std::size_t spent = std::min(delayFrames, frameCount);
    delayFrames -= spent;
    return spent;
}

StereoFrame Voice::TargetGain() const {
    // Panning only turns down the far side: at volume 1, a pan of 0.5 gives 0.5 left and 1 right.
    return {settings.volume * std::min(1 - settings.pan, 1.0f), settings.volume * std::min(1 + settings.pan, 1.0f)};
}

StereoFrame Voice::CurrentFrame() {
    const auto index = static_cast<std::int64_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    const StereoFrame from = reader.Frame(index);
    if (fraction == 0) return from;

    const bool isLast = index + 1 == reader.Clip().FrameCount();
    // The last frame blends into the first when looping, and into silence otherwise.
    const StereoFrame to = !isLast ? reader.Frame(index + 1) : settings.loop ? reader.Frame(0) : StereoFrame{};
    return {std::lerp(from.left, to.left, fraction), std::lerp(from.right, to.right, fraction)};
}

void Voice::Advance(std::size_t frameCount) {
    const AudioClip& clip = reader.Clip();
    const auto length = static_cast<double>(clip.FrameCount());
    // A 22050 Hz clip at pitch 1 moves half a frame per output frame.
    position += static_cast<double>(frameCount) * settings.pitch * clip.SampleRate() / OutputRate;
    if (position < length) return;

    // The remainder keeps the loop in time: in a clip of 100 frames, 250.5 becomes 50.5.
    if (settings.loop)
        position = std::fmod(position, length);
    else
        hasEnded = true;
}
