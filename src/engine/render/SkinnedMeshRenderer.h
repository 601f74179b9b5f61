#pragma once

#include "engine/render/MeshRenderer.h"

/// Draws a mesh whose vertices follow transforms, by its bone weights and bind poses. A vertex without a living bone
/// follows the renderer's own object.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    const std::vector<Ref<Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Transform>> value) { bones = std::move(value); }

    /// The mesh's bounds until set: whoever moves the bones further keeps them up to date.
    Bounds LocalBounds() const override { return localBounds.value_or(MeshRenderer::LocalBounds()); }
    void SetLocalBounds(const Bounds& value) { localBounds = value; }
    void Draw(DrawList& list) const override;

private:
    Vector3 Skin(Vector3 position, const BoneWeight& weight) const;

    std::vector<Ref<Transform>> bones;
    std::optional<Bounds> localBounds;

    COMPONENT(SkinnedMeshRenderer, MeshRenderer, bones, localBounds)
};
