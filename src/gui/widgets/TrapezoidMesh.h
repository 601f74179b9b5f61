/*
 * Keeps the trapezoid's measures and passes every change of them through Reshape, while UpdateMesh
 * turns them into vertices.
 */
#pragma once

#include "gui/widgets/DrawableMesh.h"

/// A trapezoid with a rim that fades out.
class TrapezoidMesh final : public DrawableMesh {
public:
    float TopWidth() const { return topWidth; }
    void SetTopWidth(float value) { Reshape(topWidth, value); }
    float BottomWidth() const { return bottomWidth; }
    void SetBottomWidth(float value) { Reshape(bottomWidth, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

    void UpdateMesh() override;
    void SetBaseMeshColor(Color value) override { SetColor(value); }

private:
    float topWidth = 0;
    float bottomWidth = 0;
    float height = 0;
    // A share of the size, not a distance: at 0.01 a width of 100 gets a rim 101 wide, half a unit
    // on either side.
    float smoothFactorX = 0.01f;  ///< By what share the rim is larger.
    float smoothFactorY = 0.01f;

    COMPONENT(TrapezoidMesh, DrawableMesh, topWidth, bottomWidth, height, smoothFactorX, smoothFactorY)
};
