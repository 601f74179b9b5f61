/*
 * Packs an image into short operations, each giving a pixel or a run of them relative to what came
 * before, and unpacks it again. Both directions start from the same pixel and an empty table of 64
 * seen pixels, and file pixels under the same slots. A change to either on one side must be
 * matched on the other. Decoding first checks the header through MeasureQoi, before it makes the
 * image.
 */
#include "engine/render/Qoi.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Magic = "qoif";
constexpr std::string_view Trailer{"\0\0\0\0\0\0\0\1", 8};
constexpr std::size_t HeaderSize = 14;
constexpr int MaxSide = 1 << 14;
// A run of 63 would be written as 0xc0 | 62 = 0xfe, which already means Rgb.
constexpr int MaxRun = 62;
constexpr Pixel Start{0, 0, 0, 255};

// The first four use the top two bits and leave six for a value. Rgb and Rgba take the whole byte,
// so the decoder must test for them first.
enum Op { Recall = 0x00, SmallStep = 0x40, Step = 0x80, Run = 0xc0, Rgb = 0xfe, Rgba = 0xff };

int SlotOf(Pixel pixel) {
    return (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
}

/// Channels wrap around.
Pixel Stepped(Pixel pixel, int red, int green, int blue) {
    return {static_cast<std::uint8_t>(pixel.r + red), static_cast<std::uint8_t>(pixel.g + green),
            static_cast<std::uint8_t>(pixel.b + blue), pixel.a};
}

}  // namespace

std::string EncodeQoi(const Image& image) {
    std::string bytes(Magic);
    const auto put = [&](auto... values) { ((bytes += static_cast<char>(values)), ...); };
    // Highest byte first; the cast to char in put drops the bits above each byte.
    for (const int side : {image.Width(), image.Height()}) put(side >> 24, side >> 16, side >> 8, side);
    // The channel count and colour space complete the 14 bytes of the header. The decoder skips
    // both.
    put(sizeof(Pixel), 0);

    std::array<Pixel, 64> seen{};
    Pixel last = Start;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) put(Run | (run - 1));
        run = 0;
    };
    // The range is lopsided to suit the bits: a limit of 2 allows -2 to 1, stored as 0 to 3.
    const auto fits = [](int limit, auto... steps) { return ((steps >= -limit && steps < limit) && ...); };
    for (const Pixel pixel : image.Pixels()) {
        if (pixel == last) {
            if (++run == MaxRun) endRun();
            continue;
        }
        endRun();
        // Steps wrap at a byte, so going from 255 to 1 counts as 2. Stepped wraps back in the same
        // way.
        const int red = static_cast<std::int8_t>(pixel.r - last.r), green = static_cast<std::int8_t>(pixel.g - last.g),
                  blue = static_cast<std::int8_t>(pixel.b - last.b);
        if (seen[SlotOf(pixel)] == pixel) {
            put(Recall | SlotOf(pixel));
        } else if (pixel.a != last.a) {
            // The smaller steps and Rgb keep the last alpha, so a changed alpha must be ruled out
            // before they are tried.
            put(Rgba, pixel.r, pixel.g, pixel.b, pixel.a);
        } else if (fits(2, red, green, blue)) {
            put(SmallStep | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
        } else if (fits(32, green) && fits(8, red - green, blue - green)) {
            // Red and blue are stored relative to green: steps of 12, 10 and 7 give 0x80 | 42,
            // then 10 << 4 | 5.
            put(Step | (green + 32), (red - green + 8) << 4 | (blue - green + 8));
        } else {
            put(Rgb, pixel.r, pixel.g, pixel.b);
        }
        seen[SlotOf(pixel)] = last = pixel;
    }
    endRun();
    return bytes += Trailer;
}

std::optional<PixelRect> MeasureQoi(std::string_view bytes) {
    if (!bytes.starts_with(Magic) || bytes.size() < HeaderSize + Trailer.size()) return std::nullopt;
    std::array<std::uint32_t, 2> sides{};
    std::size_t at = Magic.size();
    for (std::uint32_t& side : sides) {
        for (int i = 0; i < 4; ++i) side = side << 8 | static_cast<std::uint8_t>(bytes[at++]);
        if (side > MaxSide) return std::nullopt;
    }
    // One byte yields at most 62 pixels, so 100 bytes cannot hold more than 6200. A header that
    // claims more is refused before any memory is taken for it.
    if (std::size_t{sides[0]} * sides[1] > bytes.size() * MaxRun) return std::nullopt;
    return PixelRect{.width = static_cast<int>(sides[0]), .height = static_cast<int>(sides[1])};
}

std::optional<Image> DecodeQoi(std::string_view bytes) {
    const std::optional<PixelRect> size = MeasureQoi(bytes);
    if (!size) return std::nullopt;
    std::size_t at = HeaderSize;
    const auto take = [&] { return static_cast<std::uint8_t>(bytes[at++]); };

    Image image(size->width, size->height);
    std::array<Pixel, 64> seen{};
    Pixel pixel = Start;
    for (std::span<Pixel> rest = image.Pixels(); !rest.empty();) {
        // No operation is longer than the trailer, so this one check covers all of its bytes.
        if (at + Trailer.size() >= bytes.size()) return std::nullopt;
        const int op = take(), value = op & 0x3f;
        std::size_t count = 1;
        if (op >= Rgb) {
            // Braces evaluate from left to right, which keeps the bytes in channel order.
            pixel = {take(), take(), take(), op == Rgba ? take() : pixel.a};
        } else if (op >= Run) {
            // A run that reaches past the image is cut to the pixels left, so the fill stays in
            // bounds.
            count = std::min<std::size_t>(value + 1, rest.size());
        } else if (op >= Step) {
            const int green = value - 32, others = take();
            pixel = Stepped(pixel, green + (others >> 4) - 8, green, green + (others & 0xf) - 8);
        } else if (op >= SmallStep) {
            pixel = Stepped(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else {
            pixel = seen[value];
        }
        seen[SlotOf(pixel)] = pixel;
        std::fill_n(rest.begin(), count, pixel);
        rest = rest.subspan(count);
    }
    return image;
}
