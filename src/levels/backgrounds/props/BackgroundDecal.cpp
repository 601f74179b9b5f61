/*
 * Runs a decal's life: a new look refills the timer and rewinds the fade, the timer runs down in
 * real time, and the end of the fade puts the object back in its pool.
 */
#include "levels/backgrounds/props/BackgroundDecal.h"

#include "frame/render/pools/ObjectPoolHelper.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/tween/TweenColor.h"

REGISTER(BackgroundDecal)

void BackgroundDecal::SetDecalType(BackgroundDecalType type) {
    decalType = type;
    decalSprite->SetSprite(GetSpriteName(type));
    currentTimeLife = timeLife;
    fadeTween->ResetTween();
    fadeTween->SetBeginStateImmediately();
    fadeTween->SetOnFinishedDelegate(Bind(this, [this] { ObjectPoolHelper::ReturnToPool(GetObject()); }));
}

const std::string& BackgroundDecal::GetSpriteName(BackgroundDecalType type) const {
    switch (type) {
        case BackgroundDecalType::Decal1: return decal1SpriteName;
        case BackgroundDecalType::Decal2: return decal2SpriteName;
        case BackgroundDecalType::Decal3: return decal3SpriteName;
        // None and values past Decal4 land here too.
        default: return decal4SpriteName;
    }
}

void BackgroundDecal::Update() {
    if (!isNeedDestroyByTime) return;
    currentTimeLife -= Time::UnscaledDelta();
    // Reached again on each further frame until the fade ends and the object is pooled.
    if (currentTimeLife < 0) fadeTween->Play(true);
}

void BackgroundDecal::ReturnToPool() {
    // Unhooked first, so the fade can't return the object a second time.
    fadeTween->SetOnFinishedDelegate(nullptr);
    fadeTween->ResetTween();
    ObjectPoolHelper::ReturnToPool(GetObject());
}
