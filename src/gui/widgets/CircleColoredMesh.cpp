/*
 * Builds a disc from a centre, an inner ring and a slightly larger rim that fades to nothing.
 */
#include "gui/widgets/CircleColoredMesh.h"

REGISTER(CircleColoredMesh)

void CircleColoredMesh::Build() {
    if (!CurrentSprite() || vertexCount < 1) return;

    // Called on the base by name, because this class's own override is empty.
    vx2dBaseSprite::UpdateGeometry();
    Mesh& cached = CachedMesh();
    cached.colors.assign(vertexCount, GetColor());
    // With vertexCount 10, the centre and 9 inner points take the colour, and the 9 rim points
    // become transparent.
    cached.colors.resize(cached.Vertices().size(), GetColor().WithAlpha(0));
    MarkMeshModified();
    UpdateMaterial();
}

SpriteGeometry CircleColoredMesh::Geometry() {
    const int points = vertexCount - 1;
    SpriteGeometry geometry{.positions = {Vector2(0)}};
    for (const float radius : {1.0f, RimRadius}) {
        for (int i = 0; i < points; ++i) {
            geometry.positions.push_back(
                Rotated({0, radius}, -360.0f * static_cast<float>(i) / static_cast<float>(points)));
        }
    }
    for (int point = 1; point <= points; ++point) {
        // Wraps the last point to the first: with 9 points, 9 leads to 1.
        const int next = point % points + 1;
        geometry.triangles.insert(geometry.triangles.end(),
                                  {0, next, point, point, next + points, point + points, point, next, next + points});
    }
    geometry.uvs.assign(geometry.positions.size(), CurrentSprite()->uv.Center());
    return geometry;
}
