/*
 * Plays the named effect at a given transform, and does nothing if either is unset.
 */
#include "levels/backgrounds/props/BackgroundObject.h"

#include "flight/effects/ParticleSystemManager.h"

REGISTER(BackgroundObject)

void BackgroundObject::PlayEffect() const {
    if (effectName.empty() || !effectTransform) return;
    ParticleSystemManager::Instance()->PlaySystemOnce(effectName, effectTransform.Get());
}
