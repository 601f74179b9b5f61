/*
 * Serves single frames out of a window of samples. For a clip held whole the window is the entire
 * clip; for a streamed one it is a buffer, refilled whenever a frame outside it is asked for.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace {

constexpr std::int64_t WindowFrames = 4096;

/// The mixer blends neighbouring frames, so it looks back by one; keeping that frame saves a seek.
constexpr std::int64_t KeptFrames = 1;

}  // namespace

ClipReader::ClipReader(std::shared_ptr<AudioClip> source) : clip(std::move(source)), stream(clip->OpenStream()) {
    if (stream)
        streamBuffer.resize(static_cast<std::size_t>(WindowFrames * clip->Channels()));
    else
        window = clip->Samples();
}

StereoFrame ClipReader::Frame(std::int64_t index) {
    constexpr float scale = 1.0f / 32768;
    const int channels = clip->Channels();
    // A whole clip's window starts at 0 and covers each valid index, so only streams get past this
    // test.
    if (index < windowStart || (index - windowStart) * channels >= std::ssize(window)) MoveWindowTo(index);

    const auto frame =
        window.subspan(static_cast<std::size_t>((index - windowStart) * channels), static_cast<std::size_t>(channels));
    return {frame.front() * scale, frame.back() * scale};
}

void ClipReader::MoveWindowTo(std::int64_t index) {
    // After a window that starts at 0, asking for frame 4096 keeps frame 4095 and starts the new
    // window there. A jump to anywhere else keeps nothing.
    const bool followsOn = !window.empty() && index == windowStart + WindowFrames;
    const std::int64_t keptFrames = followsOn ? KeptFrames : 0;
    const auto keptSamples = static_cast<std::size_t>(keptFrames * clip->Channels());

    // Has to come before the read, which overwrites the buffer that the window views.
    std::ranges::copy(window.last(keptSamples), streamBuffer.begin());
    stream->Read(index, std::span(streamBuffer).subspan(keptSamples));
    window = streamBuffer;
    windowStart = index - keptFrames;
}
