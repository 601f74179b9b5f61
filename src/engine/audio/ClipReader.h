#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"

/// One instant of sound, each side from -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// Gives one playback the frames of its clip, hiding whether they are held whole or decoded on the way.
/// Made on the main thread; reads may then come from the sound device's thread.
class ClipReader final {
public:
    explicit ClipReader(std::shared_ptr<AudioClip> clip);

    const AudioClip& Clip() const { return *clip; }

    /// `index` lies within the clip. A mono frame sounds on both sides.
    StereoFrame Frame(std::int64_t index);

private:
    void MoveWindowTo(std::int64_t index);

    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<OggDecoder> stream;
    std::vector<std::int16_t> streamBuffer;
    std::span<const std::int16_t> window;  ///< The samples at hand: the whole clip, or the stream's buffer.
    std::int64_t windowStart = 0;
};
