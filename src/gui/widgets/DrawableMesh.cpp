/*
 * Shows a built shape and keeps its anchored vertices and untinted colours, from which later
 * colour and scale changes are worked out. Before the first Show those copies are empty, so the
 * setters only store their values.
 */
#include "gui/widgets/DrawableMesh.h"

#include "gui/toolkit/vx2dSpriteCollectionData.h"

REGISTER(DrawableMesh)

void DrawableMesh::SetColor(Color value) {
    color = value;
    UpdateAnimatedColors();
}

void DrawableMesh::SetScale(Vector2 value) {
    scale = value;
    UpdateAnimatedScale();
}

void DrawableMesh::UpdateAnimatedColors() {
    if (originalMeshColors.empty()) return;
    // Starts again from the untinted colours, so that repeated changes do not multiply up.
    SharedMesh()->colors = originalMeshColors;
    for (Color& corner : SharedMesh()->colors) corner = corner * color;
}

void DrawableMesh::UpdateAnimatedScale() {
    if (originalVertices.empty()) return;
    std::vector<Vector3> vertices = originalVertices;
    // The z factor is 0, so scaling also flattens the shape.
    for (Vector3& vertex : vertices) vertex *= Vector3(scale, 0);
    SharedMesh()->SetVertices(std::move(vertices));
}

void DrawableMesh::Show(std::shared_ptr<Mesh> shape, std::vector<Vector3> vertices) {
    if (const auto texel = CheckSpriteCollectionData()) shape->uv.assign(vertices.size(), *texel);
    if (!SharedMaterial()) SetSharedMaterial(std::make_shared<Material>());

    // Anchored before the copy is taken, so that scaling keeps the anchor at the origin.
    RecalculateAnchor(vertices);
    originalVertices = vertices;
    originalMeshColors = shape->colors;
    shape->SetVertices(std::move(vertices));
    // The mesh must be in place first, since both updates below write to SharedMesh.
    SetSharedMesh(std::move(shape));
    UpdateAnimatedColors();
    if (scale != Vector2(1)) UpdateAnimatedScale();
}

std::optional<Vector2> DrawableMesh::CheckSpriteCollectionData() {
    const auto sprite = data ? data->GetSpriteDefinition(spriteAtlasName) : nullptr;
    if (!sprite) return std::nullopt;
    SetSharedMaterial(sprite->material);
    // The middle, because filtering blends a corner with the gap beside it.
    return sprite->uv.Center();
}

void DrawableMesh::RecalculateAnchor(std::span<Vector3> vertices) const {
    Bounds box;
    for (const Vector3& vertex : vertices) box.Encapsulate(vertex);

    // Center leaves its axis as built. With Left, a box from x = 2 to 6 moves to 0 to 4.
    Vector3 shift;
    if (horizAnchor == HorizontalAnchor::Left) shift.x = box.Min().x;
    if (horizAnchor == HorizontalAnchor::Right) shift.x = box.Max().x;
    if (vertAnchor == VerticalAnchor::Bottom) shift.y = box.Min().y;
    if (vertAnchor == VerticalAnchor::Top) shift.y = box.Max().y;
    for (Vector3& vertex : vertices) vertex -= shift;
}
