#pragma once

#include "engine/core/Gradient.h"
#include "gui/widgets/DrawableMesh.h"

/// A disc, a ring or a sector of either, shaded by a gradient. Angles run clockwise from straight up. Stretched, a full
/// ring becomes a rounded rectangle.
class TorMesh final : public DrawableMesh {
public:
    enum class GradientDirection { Radial = 1, Circle };
    NESTED_ENUM(GradientDirection, Radial, Circle)

    float BigRadius() const { return bigRadius; }
    void SetBigRadius(float value) { Reshape(bigRadius, value); }
    Vector2 StretchSize() const { return stretchSize; }
    void SetStretchSize(Vector2 value) { Reshape(stretchSize, value); }
    // These two show at the next UpdateMesh.
    void SetStartAngle(float degrees) { startAngle = degrees; }
    void SetSegmentAngle(float degrees) { segmentAngle = degrees; }
    Vector2 BoundingBox() const { return 2.0f * (bigRadius + stretchSize); }
    /// Stretches it; it gets no smaller than its radius allows.
    void SetBoundingBox(Vector2 size);

    void UpdateMesh() override;
    void SetBaseMeshColor(Color value) override;

private:
    void SmoothGradient();

    int vertexCount = 20;  ///< For a full turn.
    float startAngle = 0;
    float segmentAngle = 360;
    float smallRadius = 0;
    float bigRadius = 20;
    Vector2 stretchSize;
    GradientDirection direction = GradientDirection::Radial;
    Gradient gradientColors;
    int smoothWidth = 0;  ///< Of the soft rim, which takes the place of the gradient's two or more alpha keys.

    COMPONENT(TorMesh, DrawableMesh, vertexCount, startAngle, segmentAngle, smallRadius, bigRadius, stretchSize,
              direction, gradientColors, smoothWidth)
};
