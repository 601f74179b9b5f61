/*
 * Builds a rectangle from the edges that Edges returns, two vertices for each. Setters rebuild the
 * mesh only on a real change, while the offset goes straight to the material.
 */
#include "gui/widgets/ProceduralQuad.h"

REGISTER(ProceduralQuad)

void ProceduralQuad::SetScale(Vector2 value) {
    if (std::exchange(scale, value) == value) return;
    UpdateMeshRenderer();
    UpdateMesh();
}

void ProceduralQuad::SetOffset(Vector2 value) {
    if (std::exchange(offset, value) != value) UpdateOffset();
}

void ProceduralQuad::UpdateMesh() {
    const Rect area = AnchoredRect(anchor, size);
    // One factor serves both scale and texture: a size of 10 with a tiling of 3 spans 30 and
    // repeats three times.
    const Vector2 tiling = scale * sizeMultiplier;
    GetTransform().SetLocalScale({tiling, GetTransform().LocalScale().z});

    ownMesh->Clear();
    std::vector<Vector3> vertices;
    for (const Edge& edge : Edges()) {
        const int first = static_cast<int>(vertices.size());
        for (const float across : {0.0f, 1.0f}) {
            const Vector2 share = RunsUpward() ? Vector2(across, edge.portion) : Vector2(edge.portion, across);
            vertices.emplace_back(area.Min() + share * size, 0);
            ownMesh->uv.push_back(share * tiling);
            ownMesh->colors.push_back(edge.color);
        }
        if (first == 0) continue;
        // The second edge starts at vertex 2 and gives the triangles 0, 1, 2 and 1, 3, 2.
        for (const int corner : {-2, -1, 0, -1, 1, 0}) ownMesh->triangles.push_back(first + corner);
    }
    ownMesh->SetVertices(std::move(vertices));
    SetSharedMesh(ownMesh);
}

void ProceduralQuad::UpdateOffset() {
    if (SharedMaterial()) SharedMaterial()->textureOffset = offset;
}

void ProceduralQuad::Awake() {
    // Must come before UpdateOffset, which does nothing without a material.
    if (!SharedMaterial()) SetSharedMaterial(std::make_shared<Material>());
    UpdateOffset();
    UpdateMeshRenderer();
    UpdateMesh();
}
