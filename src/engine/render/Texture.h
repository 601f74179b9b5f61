#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

enum class FilterMode { Point, Bilinear };
ENUM(FilterMode, Point, Bilinear)
enum class WrapMode { Clamp, Repeat };
ENUM(WrapMode, Clamp, Repeat)

struct Sampling {
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;
};

/// A picture that materials draw with. One made from a file knows only its size until it is first drawn, so a game
/// that is not being looked at decodes nothing.
class Texture final : public Object {
public:
    static constexpr std::string_view Folder = "textures";

    /// All that the GPU's copy is made from, as the texture had it when this was taken. It stays so when the texture
    /// changes or goes, so that the drawing thread may read it while the game goes on.
    struct Contents {
        int revision = 0;
        /// The texture's own revision from then on, which may be read from any thread.
        std::shared_ptr<const std::atomic<int>> latestRevision;
        int width = 0;
        int height = 0;
        Sampling sampling;
        bool isPremultiplied = false;
        std::filesystem::path file;           ///< Empty when the pixels are held.
        std::shared_ptr<const Image> pixels;  ///< Held only when there is no file.

        /// Nothing when the file cannot be decoded.
        std::optional<Image> Read() const;
    };

    /// A PNG resource, set to repeat.
    static std::shared_ptr<Texture> Open(const std::string& path);
    /// Null when the file is no PNG or JPEG picture.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    explicit Texture(Image pixels);
    /// `isPremultiplied` says that the file's colours have already been multiplied by alpha.
    Texture(std::filesystem::path file, int width, int height, bool isPremultiplied = false);

    int Width() const { return width; }
    int Height() const { return height; }
    /// The texture coordinates of texels counted from the top left.
    Rect UvOf(PixelRect texels) const;

    /// A copy. A file that cannot be decoded is logged and reads as transparent.
    Image ReadPixels() const;
    /// Where the pixels are read from when they are needed; empty when they are held here.
    const std::filesystem::path& File() const { return file; }
    /// `isPremultiplied` says that the colours have already been multiplied by alpha.
    void SetPixels(Image value, bool isPremultiplied = false);
    /// Replaces size and pixels by those of a PNG or JPEG file's bytes. False, and no change, for anything else.
    bool LoadImage(std::string_view bytes);
    bool IsPremultiplied() const { return premultiplied; }

    Sampling GetSampling() const { return sampling; }
    void SetSampling(Sampling value);
    /// Changes whenever the GPU's copy goes out of date.
    int Revision() const { return *revision; }
    /// Frees the GPU's copy until the texture is next drawn.
    void Evict() { ++*revision; }
    Contents GetContents() const;

    std::string name;

private:
    std::filesystem::path file;  ///< Empty when the pixels are held here.
    std::shared_ptr<const Image> pixels;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    Sampling sampling;
    std::shared_ptr<std::atomic<int>> revision = std::make_shared<std::atomic<int>>(0);
};
