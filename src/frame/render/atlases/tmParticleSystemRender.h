#pragma once

#include "frame/render/atlases/tmTextureRenderBase.h"

/// The texture renderer of a particle system, which has no mesh to rewrite: the material's texture offset and scale
/// pick the texture out of the atlas. Effects come and go all the time, so it never lets go of that atlas.
class tmParticleSystemRender final : public tmTextureRenderBase {
public:
    bool UseRenderQueue() const { return useRenderQueue; }
    int RenderQueue() const { return renderQueue; }

private:
    void Awake() override;
    std::optional<tmManager::MaterialVariant> Variant() override;

    bool useRenderQueue = false;
    int renderQueue = 0;

    COMPONENT(tmParticleSystemRender, tmTextureRenderBase, useRenderQueue, renderQueue)
};
