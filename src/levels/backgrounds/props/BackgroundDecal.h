#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

class TweenColor;
class vx2dSprite;

enum class BackgroundDecalType { None, Decal1, Decal2, Decal3, Decal4 };
ENUM(BackgroundDecalType, None, Decal1, Decal2, Decal3, Decal4)

/// A pooled mark in one of four looks, which fades after a while of real time and returns to its pool.
class BackgroundDecal final : public Component {
public:
    /// Gives it that look and a full life.
    void SetDecalType(BackgroundDecalType type);
    /// One in five is a value past the last, which looks like the last.
    static BackgroundDecalType GetRandomType() { return static_cast<BackgroundDecalType>(Random::Range(1, 6)); }
    const std::string& GetSpriteName(BackgroundDecalType type) const;
    BackgroundDecalType GetType() const { return decalType; }
    /// At once, without the fade.
    void ReturnToPool();

private:
    void Update() override;

    Ref<vx2dSprite> decalSprite;
    std::string decal1SpriteName;
    std::string decal2SpriteName;
    std::string decal3SpriteName;
    std::string decal4SpriteName;
    bool isNeedDestroyByTime = true;
    float timeLife = 5;
    Ref<TweenColor> fadeTween;

    BackgroundDecalType decalType = BackgroundDecalType::None;
    float currentTimeLife = 0;

    COMPONENT(BackgroundDecal, Component, decalSprite, decal1SpriteName, decal2SpriteName, decal3SpriteName,
              decal4SpriteName, isNeedDestroyByTime, timeLife, fadeTween)
};
