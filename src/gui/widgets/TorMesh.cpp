/*
 * Builds a grid of vertices, with a column for each angle and a row for each gradient key time,
 * and joins neighbours with triangles. Setters that go through Reshape, and SetBaseMeshColor, lead
 * back to UpdateMesh.
 */
#include "gui/widgets/TorMesh.h"

#include "gui/core/SizeHelper.h"
#include "gui/widgets/GradientQuad.h"

REGISTER(TorMesh)

void TorMesh::SetBoundingBox(Vector2 size) {
    // A size of 100 by 60 with a radius of 20 gives a stretch of (30, 10).
    const Vector2 stretch = glm::max(size / 2.0f - bigRadius, 0.0f);
    if (stretch != stretchSize) SetStretchSize(stretch);
}

void TorMesh::UpdateMesh() {
    smoothWidth = std::max(smoothWidth, 0);
    // Must run before KeyTimes, as it replaces alpha keys whose times become rows.
    SmoothGradient();
    const std::vector<float> gradientParts = KeyTimes(gradientColors);
    const int rows = static_cast<int>(gradientParts.size());
    // A quarter turn at a vertexCount of 20 gives 5 + 2 = 7 columns; two is the least that can
    // enclose an area.
    const int columns = std::max(ToInt(segmentAngle / 360 * static_cast<float>(vertexCount)), 0) + 2;

    auto shape = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    for (int column = 0; column < columns; ++column) {
        const float degrees = startAngle + segmentAngle / static_cast<float>(columns - 1) * static_cast<float>(column);
        const float around = static_cast<float>(column) / static_cast<float>(columns);
        for (const float outward : gradientParts) {
            const float radius = LerpUnclamped(smallRadius, bigRadius + static_cast<float>(smoothWidth), outward);
            const Vector2 point = Rotated({0, radius}, -degrees);
            // The sign pushes each quadrant outwards: with a stretch of (30, 10), (14, 14) becomes
            // (44, 24) before the height factor.
            vertices.emplace_back((point + glm::sign(point) * stretchSize) * SizeHelper::HeightFactor(), 0);
            shape->uv.emplace_back(around, outward);
            shape->colors.push_back(gradientColors.Evaluate(direction == GradientDirection::Radial ? outward : around));
        }
    }
    for (int column = 0; column + 1 < columns; ++column) {
        for (int row = 0; row + 1 < rows; ++row) {
            for (const int corner : {0, 1, rows, rows, 1, rows + 1})
                shape->triangles.push_back(column * rows + row + corner);
        }
    }
    Show(std::move(shape), std::move(vertices));
}

void TorMesh::SetBaseMeshColor(Color value) {
    for (Gradient::Key<Color>& key : gradientColors.colorKeys) key.value = value;
    UpdateMesh();
}

void TorMesh::SmoothGradient() {
    constexpr float SmallestHole = 0.1f;
    if (smoothWidth == 0 || gradientColors.colorKeys.size() < 2 || gradientColors.alphaKeys.size() < 2) return;

    // A smoothWidth of 5 around a radius of 20 gives 5 / 25 = 0.2, so the outer fade starts at
    // 0.8. A ring fades at its inner edge too.
    const float rim = static_cast<float>(smoothWidth) / (bigRadius + static_cast<float>(smoothWidth));
    if (smallRadius < SmallestHole) {
        gradientColors.alphaKeys = {{0, 1}, {1 - rim, 1}, {1, 0}};
    } else {
        gradientColors.alphaKeys = {{0, 0}, {rim, 1}, {1 - rim, 1}, {1, 0}};
    }
}
