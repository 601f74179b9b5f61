/*
 * Builds, merges and copies triangle lists, and keeps a box around the vertices for culling and
 * sorting. SetVertices and Combine refresh that box themselves. The optional lists may stay
 * shorter than the vertices, and Corners fills the gaps when the mesh is drawn.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/Component.h"

REGISTER(Mesh)

namespace {

/// Keeps the values of a part level with its vertices, whether or not earlier parts had any.
template <class T>
void AppendAt(std::vector<T>& combined, std::size_t firstVertex, const std::vector<T>& part) {
    if (part.empty()) return;
    // Fills the gap left by parts without values: after 4 bare vertices, a part with 3 colours
    // makes the list 4 + 3 long.
    combined.resize(firstVertex);
    combined.insert(combined.end(), part.begin(), part.end());
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> value) {
    vertices = std::move(value);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    Vector3 min = vertices.empty() ? Vector3(0) : vertices.front(), max = min;
    for (const Vector3& vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds = Bounds::Between(min, max);
}

void Mesh::Clear() {
    [](auto&... lists) { (lists.clear(), ...); }(vertices, triangles, uv, uv2, colors, boneWeights, bindPoses);
    bounds = {};
}

void Mesh::Combine(std::span<const Part> parts) {
    // The parts must not include this mesh, which is emptied before they are read.
    Clear();
    for (const auto& [mesh, placement] : parts) {
        const int first = VertexCount();
        for (const int index : mesh->triangles) triangles.push_back(first + index);
        AppendAt(uv, first, mesh->uv);
        AppendAt(uv2, first, mesh->uv2);
        AppendAt(colors, first, mesh->colors);
        for (const Vector3& vertex : mesh->vertices) vertices.emplace_back(placement * Vector4(vertex, 1));
    }
    RecalculateBounds();
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_shared<Mesh>();
    Type::Of(*this).Copy(*this, *copy);
    // FIELDS leaves these three out, so they are copied by hand. The bounds may have been set by
    // SetBounds, so recalculating could lose them.
    copy->boneWeights = boneWeights;
    copy->bindPoses = bindPoses;
    copy->bounds = bounds;
    return copy;
}

std::vector<Vertex> Mesh::Corners() const {
    std::vector<Vertex> corners(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        corners[i] = {vertices[i], i < uv.size() ? uv[i] : Vector2(0), i < colors.size() ? colors[i] : Color::White()};
    }
    return corners;
}

Bounds Transformed(const Bounds& bounds, const Matrix& matrix) {
    Bounds image{matrix * Vector4(bounds.center, 1), Vector3(0)};
    // Each axis adds its absolute reach: a 2 by 1 box turned a quarter about z becomes 1 by 2.
    for (int axis = 0; axis < 3; ++axis) image.size += glm::abs(Vector3(matrix[axis]) * bounds.size[axis]);
    return image;
}
