/*
 * Tells PNG, JPEG and QOI pictures apart by their first bytes, decodes them into rows of pixels,
 * and crops, shrinks, flips, premultiplies and saves those. Loading a file reads it whole and
 * hands the bytes to the decoder, which measures the header first, then passes QOI to its own
 * reader and the rest to the image library. Failed reads come back as nothing, while a failed save
 * or an impossible shrink throws. Cropping and shrinking make a new picture; premultiplying and
 * flipping change this one in place.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/render/ImageLibrary.h"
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

}  // namespace

// The width is widened before the multiplication, so that the product is not worked out in `int`.
Image::Image(int initialWidth, int initialHeight, Pixel fill)
    : width(initialWidth),
      height(initialHeight),
      pixels(static_cast<std::size_t>(initialWidth) * initialHeight, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes, int largestSide) {
    // Held to the largest side before a byte is decoded, so that a small file cannot ask for any amount of memory.
    const std::optional<PixelRect> size = MeasureBytes(bytes);
    if (!size || size->width > largestSide || size->height > largestSide) return std::nullopt;
    if (KindOf(bytes) == Kind::Qoi) return DecodeQoi(bytes);
    std::optional<Image> image = ImageLibrary::Decode(bytes);
    // The limit was checked against the header's size, so a decoded picture of another size is
    // refused: it would have slipped past that check.
    if (!image || image->width != size->width || image->height != size->height) return std::nullopt;
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file, int largestSide) {
    // Opened at its end, so that the position gives the file's size; a failed `tellg` gives -1,
    // which counts as 0. An empty file then reads as no bytes, which match no signature.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return Decode(bytes, largestSide);
}

std::optional<PixelRect> Image::MeasureBytes(std::string_view bytes) {
    switch (KindOf(bytes)) {
        case Kind::Qoi: return MeasureQoi(bytes);
        case Kind::Other: return std::nullopt;
        default: return ImageLibrary::Measure(bytes);
    }
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), size);
    };
    // The callback cannot report a failed write, so the stream's state is what tells: flushing
    // pushes out what is still buffered and brings a late failure to light. A stride of 0 means
    // that rows follow one another without gaps.
    if (!stbi_write_png_to_func(write, &stream, width, height, Channels, pixels.data(), 0) || !stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Image Image::Crop(PixelRect area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

Image Image::Shrunk(int newWidth, int newHeight) const {
    // An empty picture throws for every size, as no side is both at least 1 and at most 0.
    if (newWidth < 1 || newHeight < 1 || newWidth > width || newHeight > height) {
        throw std::invalid_argument(
            fmt::format("Cannot shrink a picture of {} x {} to {} x {}", width, height, newWidth, newHeight));
    }
    // Each new pixel covers a box of `across` by `down` old ones, which cuts through some of them: those count by
    // the share of them that it covers. One row of sums at a time keeps what it needs beside the two pictures small.
    const double across = static_cast<double>(width) / newWidth, down = static_cast<double>(height) / newHeight;
    // From 5 pixels to 2, `across` is 2.5: the first box runs from 0 to 2.5 and weighs pixels 0, 1
    // and 2 by 1, 1 and 0.5; the second weighs pixels 2, 3 and 4 by 0.5, 1 and 1.
    const auto overlap = [](double start, double end, int index) {
        return static_cast<float>(std::min(end, index + 1.0) - std::max(start, static_cast<double>(index)));
    };
    // The first index and the one past the last. Held to `last`, since rounding may put the final
    // box's end a hair beyond the picture, and `ceil` would then step outside it.
    const auto span = [](double start, double end, int last) {
        return std::pair(static_cast<int>(start), std::min(static_cast<int>(std::ceil(end)), last));
    };
    const float area = static_cast<float>(across * down);
    Image shrunk(newWidth, newHeight);
    // One sum for each old column: rows are folded into these first, and the columns are folded
    // together afterwards.
    std::vector<std::array<float, 4>> sums(static_cast<std::size_t>(width));
    for (int row = 0; row < newHeight; ++row) {
        std::ranges::fill(sums, std::array<float, 4>{});
        const double top = row * down, bottom = (row + 1) * down;
        for (auto [y, end] = span(top, bottom, height); y < end; ++y) {
            const float weight = overlap(top, bottom, y);
            for (int x = 0; x < width; ++x) {
                const Pixel& pixel = At(x, y);
                std::array<float, 4>& sum = sums[static_cast<std::size_t>(x)];
                sum[0] += weight * pixel.r;
                sum[1] += weight * pixel.g;
                sum[2] += weight * pixel.b;
                sum[3] += weight * pixel.a;
            }
        }
        for (int column = 0; column < newWidth; ++column) {
            const double left = column * across, right = (column + 1) * across;
            std::array<float, 4> total{};
            for (auto [x, end] = span(left, right, width); x < end; ++x) {
                const float weight = overlap(left, right, x);
                for (std::size_t channel = 0; channel < total.size(); ++channel) {
                    total[channel] += weight * sums[static_cast<std::size_t>(x)][channel];
                }
            }
            // The weights of a box add up to about its area, so dividing by that gives the mean;
            // the clamp catches what float rounding leaves outside a byte.
            const auto channel = [&](std::size_t index) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(total[index] / area), 0L, 255L));
            };
            shrunk.At(column, row) = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return shrunk;
}

// The edges start inside out, so a picture with nothing visible keeps `right` below or at `left`
// and gives an empty rectangle. A lone visible pixel at (3, 2) gives {3, 2, 1, 1}.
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

// Not to be run twice on the same pixels: nothing records that it was done, and translucent
// colours would darken again.
void Image::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Rounds channel * alpha / 255 to the nearest, without a division.
        const auto scale = [&](std::uint8_t channel) {
            // For channel 3 and alpha 128, 384 / 255 is about 1.51: the product is 512, and (512 +
            // 2) >> 8 gives 2.
            const unsigned product = channel * pixel.a + 128u;
            return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Image::FlipVertically() {
    // Stops at half the height, or the rows would be swapped back; with 5 rows, 0 trades with 4
    // and 1 with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}
