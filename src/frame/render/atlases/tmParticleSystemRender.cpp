/*
 * Puts the texture's atlas area and the render queue into the shared material copy.
 */
#include "frame/render/atlases/tmParticleSystemRender.h"

REGISTER(tmParticleSystemRender)

void tmParticleSystemRender::Awake() {
    if (Collection* collection = MainTexCollection()) collection->Add(*this);
    tmTextureRenderBase::Awake();
}

std::optional<tmManager::MaterialVariant> tmParticleSystemRender::Variant() {
    const tmTextureDefenition* texture = MainTextureDefenition();
    // Without a known texture the area is a default Rect; the material's own queue applies unless
    // useRenderQueue is set.
    return tmManager::MaterialVariant{texture ? texture->CorrectedUv() : Rect(),
                                      useRenderQueue ? renderQueue : GetMaterial()->renderQueue};
}
