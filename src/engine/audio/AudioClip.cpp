/*
 * Builds clips from Vorbis bytes or from raw samples, and hands their sound out either as a
 * decoder or as an array of samples. FromOgg opens a decoder only to check the bytes and read the
 * format; the sound itself is decoded later, by a stream or by the first call of Samples.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/OggDecoder.h"
#include "engine/scene/Resources.h"

namespace {

/// Anything longer is streamed whatever was asked for. Long sounds are the rare ones, and would hold most of the
/// memory.
constexpr std::int64_t MaxWholeFrames = 30'000;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path) {
    std::optional<std::string> bytes = Resources::ReadBytes(path, ".ogg");
    if (!bytes) return nullptr;
    // Names the clip after the last part of the path. Without a slash, rfind gives npos, which
    // wraps to 0 when 1 is added, so the whole path is kept.
    auto clip = FromOgg(path.substr(path.rfind('/') + 1), std::move(*bytes), Decoding::Whole);
    if (!clip) throw DataError({Origin::Intern(path + ".ogg"), 1}, "not mono or stereo OGG Vorbis");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::string bytes, Decoding decoding) {
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    clip->ogg = std::move(bytes);

    const auto decoder = OggDecoder::Open(clip->ogg);
    if (!decoder) return nullptr;
    clip->channels = decoder->Channels();
    clip->sampleRate = decoder->SampleRate();
    clip->frameCount = decoder->FrameCount();
    // At 30,000 frames the requested decoding still holds; at 30,001 the clip is streamed.
    clip->decoding = clip->frameCount > MaxWholeFrames ? Decoding::Streamed : decoding;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                  int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || std::ssize(samples) < channels)
        throw std::invalid_argument("The clip '" + name + "' needs one or two channels, a sample rate and a frame");

    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    // Samples short of a last full frame are not counted: five stereo samples make two frames.
    clip->frameCount = std::ssize(samples) / channels;
    clip->samples = std::move(samples);
    return clip;
}

std::unique_ptr<OggDecoder> AudioClip::OpenStream() const {
    // Clips made from samples keep the default of Whole, so no decoder is opened for them.
    return decoding == Decoding::Streamed ? OggDecoder::Open(ogg) : nullptr;
}

std::span<const std::int16_t> AudioClip::Samples() {
    if (samples.empty()) {
        samples.resize(static_cast<std::size_t>(frameCount * channels));
        OggDecoder::Open(ogg)->Read(0, samples);
        // The samples now stand in for the compressed bytes. Swapping with a temporary string
        // gives up their memory, which clear() need not do.
        std::string().swap(ogg);
    }
    return samples;
}
