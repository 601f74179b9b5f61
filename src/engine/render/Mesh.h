#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

/// Which bones move a vertex, and by how much.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// Triangles made at run time or written in data. Nothing is lit, so there are no normals. The lists beside the
/// vertices may be shorter than they: a missing colour is white and a missing coordinate zero.
class Mesh final : public Object {
public:
    static constexpr std::string_view Folder = "meshes";

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Matrix placement{1};
    };

    const std::vector<Vector3>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// Also recalculates the bounds.
    void SetVertices(std::vector<Vector3> value);
    /// Nothing outside them counts for culling, and their centre is the z by which the mesh is sorted.
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { bounds = value; }
    void RecalculateBounds();

    /// Drops all but the name.
    void Clear();
    /// Becomes the parts, one after another, without their bones.
    void Combine(std::span<const Part> parts);
    std::shared_ptr<Mesh> Copy() const;
    /// The vertices with their coordinates and colours.
    std::vector<Vertex> Corners() const;

    std::string name;
    std::vector<int> triangles;  ///< Three indices each, in either winding.
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix> bindPoses;  ///< For each bone, from the mesh's space into the bone's.
    bool isReadable = true;         ///< False marks a mesh that its users may no longer edit.

private:
    void OnLoaded() override { RecalculateBounds(); }

    std::vector<Vector3> vertices;
    Bounds bounds;

    FIELDS(Mesh, Object, name, vertices, triangles, uv, uv2, colors, isReadable)
};

/// The upright box around the image of a box.
Bounds Transformed(const Bounds& bounds, const Matrix& matrix);
