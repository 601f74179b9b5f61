#pragma once

#include "editor/source/StageSketch.h"

/// A place on a wall for something to stand.
struct Footing {
    /// Fixes the prop to the wall, `lift` outside the middle of the stretch, and turned by its own angle from upright
    /// on the edge. The stretch stays straight and free of snow.
    void Mount(Prop prop, float lift) const;

    WallSketch& wall;
    Stretch stretch;
};

/// On the exposed edge nearest to the point: as close to it as `length` allows, or without a length all of that edge.
/// Nothing when no wall is near.
std::optional<Footing> FindFooting(StageSketch& sketch, Vector2 point, std::optional<float> length);

/// As many whole tiles as fit.
void MountSpikes(const Footing& footing);
/// On the walls that are spiked all over, or underneath.
void GrowSpikes(StageSketch& sketch);
