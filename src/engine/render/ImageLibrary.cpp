#include "engine/render/ImageLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

/// The library's reader asserts what a broken file can make false (a Huffman code outside its table, in this version),
/// and would end the game, or read on past its tables where asserts are off. Here a broken assertion gives the read
/// up instead, and what the reader had taken of the memory for it is given back.
///
/// Its readers are also held to a budget of memory, which the picture's header sets before a byte is decoded: the
/// PNG reader grows its buffer for the inflated picture data as long as the data goes on, whatever size the header
/// gives, so that a small file could take gigabytes. The budget bounds what the reader holds at once, and the largest
/// of its buffers, which it grows by doubling: an allocation beyond either fails, and the reader gives up.
namespace LibraryReads {

struct Broken {};

struct Held {
    void* memory;
    std::size_t size;
};

/// What the reader holds on this thread, and how much more it may take.
thread_local std::vector<Held> held;
thread_local std::size_t heldBytes = 0;
struct Budget {
    std::size_t total = 0;
    std::size_t largest = 0;  ///< Of one buffer.
};

thread_local Budget budget;

void Forget(void* memory) {
    const auto found = std::ranges::find(held, memory, &Held::memory);
    if (found == held.end()) return;
    heldBytes -= found->size;
    held.erase(found);
}

/// Given zeroed: the JPEG reader decodes a scan with any of its four Huffman tables, defined or not, and one that the
/// file never defined would be whatever the memory held before, so that the same bytes gave another picture, or none,
/// at each read. Zeroed, such a table decodes every code as zero. What is grown later is written before it is read.
void* Allocate(std::size_t size) {
    if (size > budget.largest || size > budget.total - heldBytes) return nullptr;
    void* memory = std::calloc(1, size);
    if (!memory) return nullptr;
    held.push_back({memory, size});
    heldBytes += size;
    return memory;
}

void Free(void* memory) {
    if (!memory) return;
    Forget(memory);
    std::free(memory);
}

void* Reallocate(void* old, std::size_t size) {
    const auto found = std::ranges::find(held, old, &Held::memory);
    const std::size_t oldSize = found == held.end() ? 0 : found->size;
    if (size > budget.largest || (size > oldSize && size - oldSize > budget.total - heldBytes)) return nullptr;
    void* memory = std::realloc(old, size);
    if (!memory) return nullptr;
    heldBytes += size - oldSize;
    if (found == held.end()) {
        held.push_back({memory, size});
    } else {
        *found = {memory, size};
    }
    return memory;
}

/// What `read` gives within `bytes` of memory, or nothing if the reader gave up on a broken assertion.
template <class Result>
std::optional<Result> Guarded(Budget bytes, const std::function<std::optional<Result>()>& read) {
    budget = bytes;
    try {
        std::optional<Result> result = read();
        budget = {};
        return result;
    } catch (const Broken&) {
        for (const Held& memory : held) std::free(memory.memory);
        held.clear();
        heldBytes = 0;
        budget = {};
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

/// Room for the readers' own tables and buffers, whatever the picture's size, and for the few bytes that they add to
/// one for a picture.
constexpr std::size_t Slack = std::size_t(1) << 20;
constexpr LibraryReads::Budget HeaderBudget{Slack, Slack};

/// The most scans that a progressive JPEG needs for each of its components: the usual encoders' scripts take from 2
/// to 5, and each scan more makes the reader go over every block of a component again, however few bytes it holds.
constexpr std::size_t MostScansForEachComponent = 16;

/// Every FF DA is taken for the start of a scan, wherever it stands: the picture's own data never holds those bytes,
/// and a picture that holds them elsewhere (in a thumbnail of its own, say) is counted as having more scans.
std::size_t ScansOf(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find("\xff\xda"); at != bytes.npos; at = bytes.find("\xff\xda", at + 2)) ++count;
    return count;
}

/// The memory that the library's readers take, at most, for an honest picture of the header's size and kind: the
/// most that a reader of the bytes may take.
LibraryReads::Budget BudgetFor(std::string_view bytes, int width, int height, int components) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const std::size_t pixels = w * h;
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < 29) {
        // Each component's samples, padded to whole blocks, and for a progressive picture its coefficients, 2 bytes a
        // sample; then the pixels in 4 channels.
        const std::size_t samples = (w + 32) * (h + 32);
        return {Slack + static_cast<std::size_t>(components) * samples * 3 + pixels * 4,
                Slack + std::max(samples * 2, pixels * 4)};
    }
    const auto depth = static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[24]));
    const std::uint8_t type = static_cast<std::uint8_t>(bytes[25]);
    const std::size_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
    const std::size_t decoded = pixels * 4 * (depth == 16 ? 2 : 1);
    const std::size_t passes = bytes[28] != 0 ? 2 : 1;
    // The picture data as it is stored, grown by doubling, so up to twice the file; inflated, with a filter byte a
    // row, into the room that the reader makes for it at first, once doubled for an interlaced picture, whose passes
    // take more; the pixels as decoded, once more for an interlaced picture's passes; and in 4 channels of 8 bits.
    const std::size_t inflated = passes * ((w * depth + 7) / 8 * h * channels + h);
    return {Slack + 2 * bytes.size() + inflated + passes * decoded + pixels * 4,
            Slack + std::max({2 * bytes.size(), inflated, decoded})};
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
    return LibraryReads::Guarded<PixelRect>(HeaderBudget, [&]() -> std::optional<PixelRect> {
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
    int width = 0, height = 0, components = 0;
    const bool isMeasured = LibraryReads::Guarded<bool>(HeaderBudget, [&]() -> std::optional<bool> {
                                return stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &width,
                                                             &height, &components) != 0;
                            }).value_or(false);
    if (!isMeasured) return std::nullopt;
    const bool isJpeg = !bytes.starts_with("\x89PNG\r\n\x1a\n");
    if (isJpeg && ScansOf(bytes) > MostScansForEachComponent * static_cast<std::size_t>(std::max(components, 1))) {
        return std::nullopt;
    }
    return LibraryReads::Guarded<Image>(BudgetFor(bytes, width, height, components), [&]() -> std::optional<Image> {
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
            stbi_load_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, Channels),
            stbi_image_free);
        if (!decoded) return std::nullopt;
        Image image(width, height);
        std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), image.Pixels().size(), image.Pixels().begin());
        return image;
    });
}
