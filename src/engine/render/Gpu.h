#pragma once

#include <array>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

struct FramePlan;

/// The OpenGL ES 3 back end: all that the engine says to GL is said here. Its context must be current for as long as
/// it lives. Pixel rectangles have their origin at the bottom left.
class Gpu final {
public:
    /// Throws when the shaders do not compile.
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Clears the whole target to black, and makes room for the textures that the plan will draw.
    void BeginFrame(const FramePlan& plan);
    void Clear(PixelRect area, Color color);
    void Draw(const DrawList& list, PixelRect viewport);
    /// Runs `draw` with a picture of this size as the target.
    Image DrawOffscreen(int width, int height, const std::function<void()>& draw);

private:
    struct Upload {
        unsigned name = 0;
        int revision = -1;
        long texels = 0;
        long lastFrame = 0;
    };

    /// A picture file that the frame will upload, decoded on a thread of its own.
    struct Reading {
        std::shared_ptr<const Texture> texture;
        std::filesystem::path file;
        bool isPremultiplied = false;
        std::future<std::optional<Image>> pixels;  ///< Invalid until started.
    };

    void FreeTextures();
    void ReadAhead(const FramePlan& plan);
    void StartReadings();
    Image TakePixels(const Texture& texture);
    void Bind(const std::shared_ptr<const Texture>& texture);

    std::array<unsigned, DrawState::ProgramCount> programs{};
    long frame = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads;
    std::deque<Reading> readings;  ///< In the order that the frame draws them.
};
