/*
 * Blends the particle system's start size multiplier between two values. SetSize takes the current
 * multiplier as the start and plays forward, after which each sample writes the blend.
 */
#include "gui/tween/TweenParticleSystemStartSize.h"

#include "engine/particles/ParticleSystem.h"

REGISTER(TweenParticleSystemStartSize)

TweenParticleSystemStartSize& TweenParticleSystemStartSize::SetSize(SceneObject& object, float size, float duration) {
    TweenParticleSystemStartSize& tween = InitGO<TweenParticleSystemStartSize>(object, duration);
    // InitGO has put the factor back to 0, so the run leaves from this reading without a jump.
    tween.beginSize = tween.CurrentSize();
    tween.endSize = size;
    tween.Play(true);
    return tween;
}

float TweenParticleSystemStartSize::CurrentSize() const {
    return Ref(GetComponent<ParticleSystem>())->StartSizeMultiplier();
}

void TweenParticleSystemStartSize::SetCurrentSize(float size) {
    Ref(GetComponent<ParticleSystem>())->SetStartSizeMultiplier(size);
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float value, bool) {
    SetCurrentSize(LerpUnclamped(beginSize, endSize, value));
}
