#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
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
// else, so its reader is built here with those two alone, private to this file; QOI has a decoder of our own.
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
#include <stb_image_write.h>

#include "engine/render/Qoi.h"

namespace {

constexpr int Channels = sizeof(Pixel);

enum class Kind { Png, Jpeg, Qoi, Other };

/// Known from the first bytes alone, whatever a name or a server says.
Kind KindOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Kind::Png;
    if (bytes.starts_with("\xff\xd8\xff")) return Kind::Jpeg;
    if (bytes.starts_with("qoif")) return Kind::Qoi;
    return Kind::Other;
}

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

}  // namespace

Image::Image(int initialWidth, int initialHeight, Pixel fill)
    : width(initialWidth),
      height(initialHeight),
      pixels(static_cast<std::size_t>(initialWidth) * initialHeight, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes, int largestSide) {
    // Held to the largest side before a byte is decoded, so that a small file cannot ask for any amount of memory.
    const std::optional<PixelRect> size = MeasureBytes(bytes);
    if (!size || size->width > largestSide || size->height > largestSide) return std::nullopt;
    if (KindOf(bytes) == Kind::Qoi) return DecodeQoi(bytes);
    return LibraryReads::Guarded<Image>([&]() -> std::optional<Image> {
        int width = 0, height = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
            stbi_load_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, Channels),
            stbi_image_free);
        if (!decoded || width != size->width || height != size->height) return std::nullopt;
        Image image(width, height);
        std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), image.pixels.size(), image.pixels.begin());
        return image;
    });
}

std::optional<Image> Image::Load(const std::filesystem::path& file, int largestSide) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return Decode(bytes, largestSide);
}

std::optional<PixelRect> Image::MeasureBytes(std::string_view bytes) {
    const Kind kind = KindOf(bytes);
    if (kind == Kind::Qoi) return MeasureQoi(bytes);
    // Its header is read with its tables.
    if (kind == Kind::Jpeg && !HasRoomForItsHuffmanTables(bytes)) return std::nullopt;
    if (kind == Kind::Png && !HasWholePictureData(bytes)) return std::nullopt;
    if (kind == Kind::Other || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    return LibraryReads::Guarded<PixelRect>([&]() -> std::optional<PixelRect> {
        PixelRect size;
        if (!stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &size.width, &size.height,
                                   nullptr)) {
            return std::nullopt;
        }
        return size;
    });
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(write, &stream, width, height, Channels, pixels.data(), 0) || !stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Image Image::Crop(PixelRect area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

PixelRect Image::VisibleArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Image::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Rounds channel * alpha / 255 to the nearest, without a division.
        const auto scale = [&](std::uint8_t channel) {
            const unsigned product = channel * pixel.a + 128u;
            return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Image::FlipVertically() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}
