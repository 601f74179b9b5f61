/*
 * Keeps the level for subclasses, passes ticks to the animator and changes the skeleton's data
 * with the skin.
 */
#include "flight/characters/Character.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "flight/animation/AnimatorHandler.h"
#include "levels/Level.h"

REGISTER(Character)

void Character::Initialize(Level& level) {
    cachedLevel = level;
}

void Character::UpdateCharacter(float deltaTime) {
    // An actor without an animator, or one that is switched off, skips the tick.
    if (characterAnimatorHandler && GetObject().IsActiveSelf()) characterAnimatorHandler->UpdateAnimator(deltaTime);
}

void Character::SetSkin(const SkinInfo& skinInfo) {
    characterAnimation->SetData(skinInfo.skeletonDataAsset);
    currentSkinInfo = skinInfo;
}
