#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// Reads 16-bit samples out of an OGG Vorbis file that lies in memory.
class OggDecoder final {
public:
    /// Null unless `bytes` is a mono or stereo OGG Vorbis file. The bytes must outlive the decoder.
    static std::unique_ptr<OggDecoder> Open(std::string_view bytes);
    ~OggDecoder();

    int Channels() const;
    int SampleRate() const;
    std::int64_t FrameCount() const;

    /// Fills `samples` with interleaved frames from `firstFrame` on, and with silence where the file ends or is
    /// damaged. Reading on from where the last call ended is cheap; anything else seeks.
    void Read(std::int64_t firstFrame, std::span<std::int16_t> samples);

private:
    struct File;

    explicit OggDecoder(std::unique_ptr<File> file);

    std::unique_ptr<File> file;
};
