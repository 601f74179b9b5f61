/*
 * Feeds libvorbisfile from a block of memory through read, seek and tell callbacks, and takes
 * 16-bit samples back. Open checks the stream before it hands out a decoder, so the other methods
 * can count on a single stream with a known format and length.
 */
#include "engine/audio/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
#include <bit>
#include <cstdio>

#include <vorbis/vorbisfile.h>

/// The Vorbis state, with the bytes that it reads as though they were a file.
struct OggDecoder::File {
    std::string_view bytes;
    std::size_t cursor = 0;
    OggVorbis_File vorbis{};

    ~File() { ov_clear(&vorbis); }

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        File& file = *static_cast<File*>(self);
        // At the end this copies 0 bytes, which the library takes as the end of the file. A cursor
        // beyond the end would make it throw; Seek never sets one.
        const std::size_t copied = file.bytes.copy(static_cast<char*>(target), size * count, file.cursor);
        file.cursor += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        File& file = *static_cast<File*>(self);
        const std::int64_t end = std::ssize(file.bytes);
        // In 1000 bytes, -10 from the end leads to 990. The end itself is a valid target, since
        // the library seeks there to learn the length.
        const std::int64_t target = offset + (origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(self) : end);
        if (target < 0 || target > end) return -1;
        file.cursor = static_cast<std::size_t>(target);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->cursor); }
};

std::unique_ptr<OggDecoder> OggDecoder::Open(std::string_view bytes) {
    auto file = std::make_unique<File>();
    file->bytes = bytes;
    // The null callback is the one for closing: the bytes belong to the caller.
    if (ov_open_callbacks(file.get(), &file->vorbis, nullptr, 0, {File::Read, File::Seek, nullptr, File::Tell}) != 0)
        return nullptr;

    // A chain of several streams may change its format half way.
    if (ov_streams(&file->vorbis) != 1) return nullptr;

    std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(file)));
    // ov_pcm_total reports errors as negative numbers, so the last test catches them along with
    // empty streams.
    if (decoder->Channels() > 2 || decoder->SampleRate() <= 0 || decoder->FrameCount() <= 0) return nullptr;
    return decoder;
}

OggDecoder::OggDecoder(std::unique_ptr<File> initialFile) : file(std::move(initialFile)) {}

OggDecoder::~OggDecoder() = default;

int OggDecoder::Channels() const {
    return ov_info(&file->vorbis, 0)->channels;
}

int OggDecoder::SampleRate() const {
    return static_cast<int>(ov_info(&file->vorbis, 0)->rate);
}

std::int64_t OggDecoder::FrameCount() const {
    return ov_pcm_total(&file->vorbis, 0);
}

void OggDecoder::Read(std::int64_t firstFrame, std::span<std::int16_t> samples) {
    constexpr int isBigEndian = std::endian::native == std::endian::big;
    constexpr int isSigned = 1;
    constexpr std::size_t maxBytesPerRead = 1 << 16;

    if (ov_pcm_tell(&file->vorbis) == firstFrame || ov_pcm_seek(&file->vorbis, firstFrame) == 0) {
        while (!samples.empty()) {
            const int wanted = static_cast<int>(std::min(samples.size_bytes(), maxBytesPerRead));
            const long read = ov_read(&file->vorbis, reinterpret_cast<char*>(samples.data()), wanted, isBigEndian,
                                      sizeof(std::int16_t), isSigned, nullptr);
            // ov_read may return far less than was asked for, hence the loop. It gives 0 at the
            // end and a negative number on an error.
            if (read <= 0) break;
            samples = samples.subspan(static_cast<std::size_t>(read) / sizeof(std::int16_t));
        }
    }
    // By now `samples` covers just what was not decoded: nothing after a full read, all of it
    // after a failed seek.
    std::ranges::fill(samples, 0);
}
