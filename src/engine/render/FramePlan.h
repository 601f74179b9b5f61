#pragma once

#include <optional>

#include "engine/render/DrawList.h"

class Mesh;

/// All that one frame shows, culled, sorted and merged into draw calls. Needs no GL, so tests can look at it.
struct FramePlan final {
    struct Pass {
        Rect viewport;  ///< As a share of the screen.
        std::optional<Color> clearColor;
        DrawList list;
    };

    /// The scene as it is now: the cameras, then screen pictures, debug controls and the overlay.
    static FramePlan OfScene();
    /// Shows a mesh in this frame only, on top, in every camera that sees the default layer.
    static void DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                         const Matrix& toWorld);

    int DrawCalls() const;
    /// Roughly how many times each pixel is painted.
    float Overdraw() const;

    std::vector<Pass> passes;
};
