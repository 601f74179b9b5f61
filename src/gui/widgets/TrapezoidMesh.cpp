/*
 * Builds a trapezoid from four opaque corners and a slightly larger transparent copy of them, then
 * hands shape and vertices to Show.
 */
#include "gui/widgets/TrapezoidMesh.h"

#include "gui/core/SizeHelper.h"

REGISTER(TrapezoidMesh)

void TrapezoidMesh::UpdateMesh() {
    const std::array<Vector2, 4> corners{Vector2(-bottomWidth, -height), Vector2(-topWidth, height),
                                         Vector2(topWidth, height), Vector2(bottomWidth, -height)};
    auto shape = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    for (const bool isRim : {false, true}) {
        const Vector2 growth = isRim ? 1.0f + Vector2(smoothFactorX, smoothFactorY) : Vector2(1);
        for (const Vector2& corner : corners) {
            vertices.push_back(Vector3(corner / 2.0f * growth, isRim ? 1 : 0) * SizeHelper::HeightFactor());
            shape->colors.push_back(Color::White().WithAlpha(isRim ? 0 : 1));
        }
    }
    // Vertices 0 to 3 are the body and 4 to 7 the rim: two triangles fill the body, the other
    // eight join it to the rim.
    shape->triangles = {0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3, 7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0};
    Show(std::move(shape), std::move(vertices));
}
