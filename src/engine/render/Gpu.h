#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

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

    void FreeTextures();
    void Bind(const std::shared_ptr<const Texture>& texture);

    std::array<unsigned, DrawState::ProgramCount> programs{};
    long frame = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads;
};
