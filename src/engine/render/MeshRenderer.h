#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Holds a mesh and draws it with its material; without either it draws nothing. Copies of the object share the mesh.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }
    void Draw(DrawList& list) const override;

private:
    std::shared_ptr<Mesh> mesh;

    COMPONENT(MeshRenderer, Renderer, mesh)
};
