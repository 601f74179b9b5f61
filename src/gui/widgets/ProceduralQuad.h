#pragma once

#include "engine/render/MeshRenderer.h"
#include "gui/toolkit/Anchor.h"

/// The base of the rectangles that are made in code instead of from a sprite. Without a material they are plain colour.
class ProceduralQuad : public MeshRenderer {
public:
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor value) { Reshape(anchor, value); }
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { Reshape(size, value); }
    /// Scales the object, and repeats the texture as many times.
    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 value);
    Vector2 SizeMultiplier() const { return sizeMultiplier; }
    /// Of the material's texture.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    void UpdateMesh();
    void UpdateOffset();
    virtual void UpdateMeshRenderer() {}

protected:
    /// A line across the rectangle, at a share of its length. Each two neighbours enclose a band.
    struct Edge {
        float portion;
        Color color;
    };

    template <class T>
    void Reshape(T& field, T value) {
        if (std::exchange(field, value) != value) UpdateMesh();
    }

    void Awake() override;
    virtual std::vector<Edge> Edges() const { return {{0}, {1}}; }
    virtual bool RunsUpward() const { return false; }

private:
    Anchor anchor = Anchor::MiddleCenter;
    Vector2 size;
    Vector2 sizeMultiplier{1};
    Vector2 scale{1};
    Vector2 offset;

    std::shared_ptr<Mesh> ownMesh = std::make_shared<Mesh>();

    COMPONENT(ProceduralQuad, MeshRenderer, anchor, size, sizeMultiplier, scale, offset)
};
