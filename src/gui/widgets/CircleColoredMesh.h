#pragma once

#include "gui/toolkit/vx2dBaseSprite.h"

/// A soft-edged disc, painted with one texel of its sprite, whose scale gives its radii. Changes show at the next
/// Build.
class CircleColoredMesh final : public vx2dBaseSprite {
public:
    int VertexCount() const { return vertexCount; }
    void SetVertexCount(int value) { vertexCount = value; }

    void Build() override;

private:
    static constexpr float RimRadius = 1.03f;

    SpriteGeometry Geometry() override;
    Rect DrawnRect() const override { return Rect::Around({}, Vector2(2 * RimRadius)); }
    Rect UntrimmedRect() const override { return DrawnRect(); }
    void UpdateGeometry() override {}
    void UpdateColors() override {}

    int vertexCount = 10;  ///< The centre and the points around it.

    COMPONENT(CircleColoredMesh, vx2dBaseSprite, vertexCount)
};
