#pragma once

#include <deque>

#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

/// A ribbon along the path that the object has lately taken through the world. Texture and colours run from its head,
/// at 0, to its tail, at 1.
class TrailRenderer final : public Renderer {
public:
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    /// Call it after a leap, so that no ribbon spans it.
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override;
    /// From the head to the tail, no two alike.
    std::vector<Vector3> Path() const;

    float time = 0.3f;  ///< Scaled seconds for which a point lasts.
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Gradient colors;
    Point head{};              ///< Where the object is, and since when.
    std::deque<Point> points;  ///< Newest first.

    COMPONENT(TrailRenderer, Renderer, time, minVertexDistance, startWidth, endWidth, colors)
};
