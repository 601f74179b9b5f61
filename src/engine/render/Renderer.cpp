/*
 * Lists renderers in the registry while they are enabled, and gives one a material of its own on
 * demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Registry.h"

REGISTER(Renderer)

Material& Renderer::OwnMaterial() {
    // The count is 0 for null and 1 for a sole holder, so repeated calls keep the same copy.
    if (material.use_count() != 1) material = material ? material->Copy() : std::make_shared<Material>();
    return *material;
}

Bounds Renderer::WorldBounds() const {
    return Transformed(LocalBounds(), GetTransform().LocalToWorld());
}

void Renderer::OnEnable() {
    Registry<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Registry<Renderer>::Remove(*this);
}
