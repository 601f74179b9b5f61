#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Scene.h"

class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;

enum class TowerMainPenguinState { None, FallDown, Idle };

/// Our hero, who drops onto the top of the tower and then keeps his balance there.
class TowerMainPenguin final : public Component {
public:
    /// Falls straight down from the start to the target's height, or stands on the target at once. `callback` runs
    /// when he stands, which after a fall is at the end of his rebound.
    void FallDown(Vector3 targetPosition, Vector3 startFallPosition, Callback<> callback, bool isImmedeatly);
    /// Starts the standing tracks, for a sway from 0 to 1. From here on only UpdateRotation moves the skeleton.
    void PrepareToUpdate(float currentTowerFill);
    /// Every frame, with the sway; 0.5 is upright.
    void UpdateRotation(float fillValue);

private:
    void OnEnable() override;
    void Update() override;
    void SetShake(bool value);

    void SkeletonAnimation_OnComplete(const TrackEntry& entry);
    void SkeletonAnimation_OnEvent(const TrackEntry& entry, const AnimationEvent& event);

    Ref<SkeletonAnimation> skeletonAnimation;
    std::string fallIdleAnimationName;
    std::string jumpTopAnimationName;
    std::string idleTopAnimationName;
    Curve fallDownCurve;  ///< Must end at 1, or he never lands.
    float fallDuration = 0;
    std::string usualIdleAnimationName;
    std::string shakeAnimationName;
    std::string noShakeAnimationName;
    std::string rotateAnimationName;  ///< One second long: its time is the sway.

    TowerMainPenguinState currentState = TowerMainPenguinState::None;
    float currentFallDownDuration = 0;
    Vector3 startPosition{0};
    Vector3 endPosition{0};
    Callback<> fallDownCallback;
    std::shared_ptr<TrackEntry> idleEntry;
    std::shared_ptr<TrackEntry> shakeEntry;
    std::shared_ptr<TrackEntry> rotateEntry;
    bool isShake = false;

    COMPONENT(TowerMainPenguin, Component, skeletonAnimation, fallIdleAnimationName, jumpTopAnimationName,
              idleTopAnimationName, fallDownCurve, fallDuration, usualIdleAnimationName, shakeAnimationName,
              noShakeAnimationName, rotateAnimationName)
};
