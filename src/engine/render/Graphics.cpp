#include "engine/render/Graphics.h"

void Graphics::Draw(PixelRect viewport) {
    const FramePlan plan = FramePlan::OfScene();
    gpu.BeginFrame(plan);
    for (const FramePlan::Pass& pass : plan.passes) {
        const PixelRect area =
            ViewArea{pass.viewport.Min() * 2.0f - 1.0f, pass.viewport.Max() * 2.0f - 1.0f}.Within(viewport);
        if (area.IsEmpty()) continue;
        if (pass.clearColor) gpu.Clear(area, *pass.clearColor);
        gpu.Draw(pass.list, area);
    }
}

Image Graphics::Capture(int width, int height) {
    return gpu.DrawOffscreen(width, height, [&] { Draw({0, 0, width, height}); });
}
