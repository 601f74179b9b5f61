#pragma once

#include "engine/render/MeshRenderer.h"

class vx2dSpriteCollectionData;

/// The base of the shapes that are built from parameters. It keeps the shape as built, so that colour and scale can be
/// animated without rebuilding, and paints with one texel of a sprite, so that it shares its neighbours' draw call.
class DrawableMesh : public MeshRenderer {
public:
    enum class VerticalAnchor { Top, Center, Bottom };
    NESTED_ENUM(VerticalAnchor, Top, Center, Bottom)
    enum class HorizontalAnchor { Left, Center, Right };
    NESTED_ENUM(HorizontalAnchor, Left, Center, Right)

    Color GetColor() const { return color; }
    void SetColor(Color value);
    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 value);

    virtual void UpdateMesh() {}
    virtual void SetBaseMeshColor(Color) {}

protected:
    void Awake() override { UpdateMesh(); }
    virtual void UpdateAnimatedColors();
    virtual void UpdateAnimatedScale();

    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        UpdateMesh();
    }
    /// Anchors the vertices and shows the shape. Its uvs count only when the sprite was not found.
    void Show(std::shared_ptr<Mesh> shape, std::vector<Vector3> vertices);

private:
    /// Takes the sprite's material, and gives its texel.
    std::optional<Vector2> CheckSpriteCollectionData();
    void RecalculateAnchor(std::span<Vector3> vertices) const;

    std::shared_ptr<vx2dSpriteCollectionData> data;
    std::string spriteAtlasName;
    VerticalAnchor vertAnchor = VerticalAnchor::Top;
    HorizontalAnchor horizAnchor = HorizontalAnchor::Left;
    Color color;
    Vector2 scale{1};

    std::vector<Color> originalMeshColors;
    std::vector<Vector3> originalVertices;

    COMPONENT(DrawableMesh, MeshRenderer, data, spriteAtlasName, vertAnchor, horizAnchor, color, scale)
};
