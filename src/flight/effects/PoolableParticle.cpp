/*
 * Polls an effect for remaining life and hands its object back to the pool once there is none.
 */
#include "flight/effects/PoolableParticle.h"

#include "flight/effects/ParticleSystemHandler.h"
#include "frame/render/pools/ObjectPoolHelper.h"

REGISTER(PoolableParticle)

void PoolableParticle::AddTo(ParticleSystemHandler& effect) {
    if (!effect.GetComponent<PoolableParticle>()) effect.GetObject().AddComponent<PoolableParticle>();
}

void PoolableParticle::Update() {
    // Looks on every third frame only, so a finished effect can stay out for up to two frames
    // longer.
    if (Time::FrameCount() % UPDATE_INTERVAL != 0) return;
    const auto* effect = GetComponent<ParticleSystemHandler>();
    if (effect && !effect->IsAlive()) ObjectPoolHelper::ReturnToPool(GetObject());
}

void ParticleSystemPoolHelper::ReturnToPool(ParticleSystemHandler& effect) {
    PoolableParticle::AddTo(effect);
    effect.OnReturnToPool(effect);
}
