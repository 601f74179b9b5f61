#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class OggDecoder;

/// A mono or stereo sound. Clips are shared: one lives for as long as anything holds or plays it.
class AudioClip final {
public:
    enum class Decoding {
        Whole,     ///< Decoded once, when first played. For short effects.
        Streamed,  ///< Kept compressed and decoded while it plays. For music.
    };

    /// For Resources: the .ogg file at that path, decoded whole. Null when there is none; throws DataError for a bad
    /// one.
    static std::shared_ptr<AudioClip> Open(const std::string& path);

    /// Null unless `bytes` is a mono or stereo OGG Vorbis file.
    static std::shared_ptr<AudioClip> FromOgg(std::string name, std::string bytes, Decoding decoding);

    /// `samples` are interleaved and hold at least one frame.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                  int sampleRate);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t FrameCount() const { return frameCount; }
    float Seconds() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }

private:
    friend class ClipReader;

    AudioClip() = default;

    /// Null for a clip that is played from Samples().
    std::unique_ptr<OggDecoder> OpenStream() const;
    std::span<const std::int16_t> Samples();

    std::string name;
    int channels = 1;
    int sampleRate = 1;
    std::int64_t frameCount = 0;
    Decoding decoding = Decoding::Whole;
    std::string ogg;
    std::vector<std::int16_t> samples;
};
