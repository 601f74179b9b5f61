#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// One texel: 8 bits a channel, in the order in which files and the GPU keep them.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory. Rows run from the top down, as in a file.
class Image final {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// The side of the game's largest texture, an atlas page, which every GPU that the game runs on can hold.
    static constexpr int LargestTexture = 2048;

    /// Nothing when the bytes are no PNG, JPEG or QOI picture, by their first bytes, or when its width or height is
    /// more than `largestSide`, which is known before anything is decoded.
    static std::optional<Image> Decode(std::string_view bytes, int largestSide = LargestTexture);
    static std::optional<Image> Load(const std::filesystem::path& file, int largestSide = LargestTexture);
    /// The size that the encoded PNG, JPEG or QOI picture says it has, read from its header alone.
    static std::optional<PixelRect> MeasureBytes(std::string_view bytes);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// `area` must lie inside the picture.
    Image Crop(PixelRect area) const;
    /// No larger than this one, each of its pixels the mean of the part of this picture that it covers. For
    /// premultiplied pixels, whose colours then weigh by their alpha.
    Image Shrunk(int newWidth, int newHeight) const;
    /// The smallest rectangle around all that is not fully transparent.
    PixelRect VisibleArea() const;
    /// Multiplies every pixel's colour by its alpha.
    void Premultiply();
    void FlipVertically();

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
