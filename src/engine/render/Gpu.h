#pragma once

#include <array>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/FramePlan.h"
#include "engine/render/Texture.h"

/// A frame as the GPU takes it: all that it draws, with each texture as it was when the frame was made. So the game
/// may go on while the frame is drawn, as long as the frame itself is left alone.
struct GpuFrame {
    GpuFrame(FramePlan plan, DrawList rehearsal);

    FramePlan plan;
    DrawList rehearsal;  ///< Drawn first, and cleared away.
    std::unordered_map<const Texture*, Texture::Contents> textures;
};

/// The largest target, in pixels, that GL can draw into and read back: the window's drawable as much as a picture.
struct TargetSize {
    int width = 0;
    int height = 0;

    bool Holds(int targetWidth, int targetHeight) const { return targetWidth <= width && targetHeight <= height; }
};

/// The OpenGL ES 3 back end: all that the engine says to GL is said here. Its context must be current, on the thread
/// that uses it, for as long as it lives. Pixel rectangles have their origin at the bottom left.
class Gpu final {
public:
    /// Throws when the shaders do not compile.
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Turns the whole target black, and draws the frame's screen into `viewport`. `detail` is the share of a picture
    /// file's texels, across and down, that the viewport can show: a page uploaded for this frame is shrunk to it, so
    /// that a small window holds no more texels than it shows.
    void Draw(const GpuFrame& frame, PixelRect viewport, float detail = 1);
    /// Runs `draw` with a picture of this size as the target. Throws `std::invalid_argument` for a size beyond
    /// LargestTarget.
    Image DrawOffscreen(int width, int height, const std::function<void()>& draw);
    /// What the viewport, a renderbuffer and a texture may measure, whichever is least.
    TargetSize LargestTarget() const { return largestTarget; }
    /// The picture files that could not be read since the last call. They were drawn transparent.
    std::vector<std::filesystem::path> TakeUnreadable() { return std::exchange(unreadable, {}); }

private:
    /// What a texture is uploaded as.
    struct Form {
        float detail = 1;      ///< The share of its texels, across and down.
        bool isField = false;  ///< A font's field, of which only two channels are drawn.
    };

    struct Upload {
        unsigned name = 0;
        int revision = -1;
        std::shared_ptr<const std::atomic<int>> latestRevision;
        Form form;
        long texels = 0;
        long lastFrame = 0;

        /// True when the texture as it is now is uploaded as wanted, or with more detail.
        bool Holds(const Texture::Contents& contents, Form wanted) const {
            return revision == contents.revision && form.isField == wanted.isField && form.detail >= wanted.detail;
        }
    };

    /// A picture file that the frame will upload, decoded on a thread of its own.
    struct Reading {
        const Texture* texture = nullptr;
        std::future<std::optional<Image>> pixels;  ///< Invalid until started.
    };

    void BeginFrame();
    void Clear(PixelRect area, Color color);
    void Draw(const DrawList& list, PixelRect viewport);
    void FreeTextures();
    void ReadAhead();
    void StartReadings();
    Image TakePixels(const Texture* texture, const Texture::Contents& contents);
    void Bind(const std::shared_ptr<const Texture>& texture);

    TargetSize largestTarget;
    std::array<unsigned, DrawState::ProgramCount> programs{};
    long frameCount = 0;
    const GpuFrame* frame = nullptr;  ///< While one is drawn.
    float frameDetail = 1;
    /// What the frame draws each of its textures as.
    std::unordered_map<const Texture*, Form> forms;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads;
    std::deque<Reading> readings;  ///< In the order that the frame draws them.
    std::vector<std::filesystem::path> unreadable;
};
