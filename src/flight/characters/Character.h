#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "shop/skins/SkinInfo.h"

class AnimatorHandler;
class Collider2D;
class Level;
class SkeletonAnimation;

enum class CharacterType { None, FlyingPenguin, Bear, RevivePenguin, KillerWhale, RescuedPenguin };
ENUM(CharacterType, None, FlyingPenguin, Bear, RevivePenguin, KillerWhale, RescuedPenguin)

/// An actor that the level makes, initialises and ticks. Its animator moves only with that tick.
class Character : public Component {
public:
    virtual void Initialize(Level& level);
    virtual void UpdateCharacter(float deltaTime);
    /// Starts the skeleton afresh, also with the skin that it already wears.
    void SetSkin(const SkinInfo& skinInfo);

    CharacterType GetCharacterType() const { return characterType; }
    Collider2D* CharacterCollider() const { return characterCollider.Get(); }
    SkeletonAnimation& CachedCharacterAnimation() const { return *characterAnimation; }
    /// Only for a character that has an animator.
    AnimatorHandler& CachedAnimatorHandler() const { return *characterAnimatorHandler; }
    /// Empty until SetSkin.
    const std::optional<SkinInfo>& CurrentSkinInfo() const { return currentSkinInfo; }

protected:
    Level& CachedLevel() const { return *cachedLevel; }

private:
    CharacterType characterType = CharacterType::None;
    Ref<SkeletonAnimation> characterAnimation;
    Ref<AnimatorHandler> characterAnimatorHandler;
    Ref<Collider2D> characterCollider;

    Ref<Level> cachedLevel;
    std::optional<SkinInfo> currentSkinInfo;

    COMPONENT(Character, Component, characterType, characterAnimation, characterAnimatorHandler, characterCollider)
};
