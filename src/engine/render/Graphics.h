#pragma once

#include "engine/render/FramePlan.h"
#include "engine/render/Gpu.h"

/// Puts the scene on the screen. The host makes one once a GL context is current, and destroys it before the context.
class Graphics final {
public:
    /// Kept for those who animate it; no shader is lit.
    static inline Color ambientLight = Color::Black();

    /// Draws the virtual screen into `viewport`, centred in the window and measured from its bottom left. The rest of
    /// the window turns black.
    void Draw(PixelRect viewport);
    /// Draws into a picture instead.
    Image Capture(int width, int height);

private:
    Gpu gpu;
};
