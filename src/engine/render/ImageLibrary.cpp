#include "engine/render/ImageLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

/// The library's reader asserts what a broken file can make false (a Huffman code outside its table, in this version),
/// and would end the game, or read on past its tables where asserts are off. Here a broken assertion gives the read
/// up instead, and what the reader had taken of the memory for it is given back.
namespace LibraryReads {

struct Broken {};

/// What the reader holds on this thread.
thread_local std::vector<void*> held;

/// Given zeroed: the JPEG reader decodes a scan with any of its four Huffman tables, defined or not, and one that the
/// file never defined would be whatever the memory held before, so that the same bytes gave another picture, or none,
/// at each read. Zeroed, such a table decodes every code as zero. What is grown later is written before it is read.
void* Allocate(std::size_t size) {
    void* memory = std::calloc(1, size);
    if (memory) held.push_back(memory);
    return memory;
}

void Free(void* memory) {
    if (!memory) return;
    std::erase(held, memory);
    std::free(memory);
}

void* Reallocate(void* old, std::size_t size) {
    void* memory = std::realloc(old, size);
    if (!memory) return nullptr;
    std::erase(held, old);
    held.push_back(memory);
    return memory;
}

/// What `read` gives, or nothing if the reader gave up on a broken assertion.
template <class Result>
std::optional<Result> Guarded(const std::function<std::optional<Result>()>& read) {
    try {
        return read();
    } catch (const Broken&) {
        for (void* memory : held) std::free(memory);
        held.clear();
        return std::nullopt;
    }
}

}  // namespace LibraryReads

#define STBI_ASSERT(holds) ((holds) ? static_cast<void>(0) : throw LibraryReads::Broken{})
#define STBI_MALLOC(size) LibraryReads::Allocate(size)
#define STBI_REALLOC(memory, size) LibraryReads::Reallocate(memory, size)
#define STBI_FREE(memory) LibraryReads::Free(memory)

// Debian's shared build of the image library reads every format that it knows, and some of those readers are far less
// tried than others (its 16-bit PNM reader wrote past its buffer). The game reads PNG and JPEG with it, and nothing
// else, so its reader is built here with those two alone, private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS (1 << 16)
// The library's casts of what our allocation gives are told against the lines above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

constexpr int Channels = sizeof(Pixel);

/// Whether every Huffman table that the library's JPEG reader could find in the bytes holds at most the 256 codes that
/// it has room for: its reader of this version writes past its tables otherwise. Every FF C4 is taken for the start of
/// a table segment, wherever it stands, and read as that reader reads one, with nothing past the end; a picture in
/// which those bytes stand for something else may be refused, and none with a table too long gets through.
bool HasRoomForItsHuffmanTables(std::string_view bytes) {
    const auto at = [&](std::size_t index) {
        return index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : std::uint8_t{0};
    };
    for (std::size_t marker = bytes.find("\xff\xc4"); marker != bytes.npos;
         marker = bytes.find("\xff\xc4", marker + 1)) {
        std::size_t next = marker + 2;
        int left = (at(next) << 8 | at(next + 1)) - 2;
        next += 2;
        while (left > 0 && next < bytes.size()) {
            int codes = 0;
            for (std::size_t length = 0; length < 16; ++length) codes += at(next + 1 + length);
            if (codes > 256) return false;
            next += 17 + static_cast<std::size_t>(codes);
            left -= 17 + codes;
        }
    }
    return true;
}

/// Whether every chunk of picture data holds something and lies within the bytes: the library's PNG reader copies an
/// empty first one from nowhere, and makes room for what a chunk says it holds before it looks, so that a few bytes
/// could ask for gigabytes. Its chunks are walked as that reader walks them, from the signature on.
bool HasWholePictureData(std::string_view bytes) {
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
        return value;
    };
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = word(at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT" && (length == 0 || length > bytes.size() - at - 8)) return false;
        if (type == "IEND" || length > bytes.size()) break;
        at += 12 + std::size_t{length};
    }
    return true;
}

const stbi_uc* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

/// Whether the library's readers can be given the bytes. Its PNG reader takes only bytes that start with the signature;
/// its JPEG reader also takes a start of fill bytes, so the tables of anything else are looked at as well.
bool IsSafeToRead(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) return false;
    return bytes.starts_with("\x89PNG\r\n\x1a\n") ? HasWholePictureData(bytes) : HasRoomForItsHuffmanTables(bytes);
}

}  // namespace

std::optional<PixelRect> ImageLibrary::Measure(std::string_view bytes) {
    // Its header is read with its tables.
    if (!IsSafeToRead(bytes)) return std::nullopt;
    return LibraryReads::Guarded<PixelRect>([&]() -> std::optional<PixelRect> {
        PixelRect size;
        if (!stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &size.width, &size.height,
                                   nullptr)) {
            return std::nullopt;
        }
        return size;
    });
}

std::optional<Image> ImageLibrary::Decode(std::string_view bytes) {
    if (!IsSafeToRead(bytes)) return std::nullopt;
    return LibraryReads::Guarded<Image>([&]() -> std::optional<Image> {
        int width = 0, height = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
            stbi_load_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, Channels),
            stbi_image_free);
        if (!decoded) return std::nullopt;
        Image image(width, height);
        std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), image.Pixels().size(), image.Pixels().begin());
        return image;
    });
}
