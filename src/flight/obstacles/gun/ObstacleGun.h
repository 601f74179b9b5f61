#pragma once

#include "flight/obstacles/ObstacleBase.h"
#include "frame/app/Timer.h"

class AnimatorHandler;
class Cannonball;
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;

struct GunInfo {
    float waitTime = 0;           ///< Between shots.
    float shootPowerGunCore = 0;  ///< The shells' speed.
    float shootPowerPenguin = 0;  ///< Only kept.

    RECORD(GunInfo, waitTime, shootPowerGunCore, shootPowerPenguin)
};

/// Fires shells along its x axis in a steady rhythm. The gun itself is harmless to touch.
class ObstacleGun final : public ObstacleBase {
public:
    static inline Event<bool> OnNeedAbilityBlocked;

    void Initialize() override;
    /// Also moves its shells, so they stand still whenever obstacles do.
    void UpdateObstacle(float deltaTime) override;

private:
    void OnEnable() override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    void StartTimer();
    bool IsWithinEarshot() const;
    void GunAnimation_State_Event(const TrackEntry& entry, const AnimationEvent& event);
    void GunCore_ReturnToPool(Cannonball& gunCore);

    float waitTime = 0;
    float shootPowerGunCore = 5;
    float shootPowerPenguin = 20;
    float distanceForSound = 15;  ///< From the camera, vertically.
    std::string shootParticleName;
    Ref<Cannonball> gunCoreTemplate;
    Ref<Transform> gunCoreTransform;  ///< The muzzle.
    Ref<AnimatorHandler> animatorHandler;
    Ref<SkeletonAnimation> gunAnimation;
    std::string shotEventName;

    Timer shootTimer;
    std::vector<Ref<Cannonball>> gunCores;

    COMPONENT(ObstacleGun, ObstacleBase, waitTime, shootPowerGunCore, shootPowerPenguin, distanceForSound,
              shootParticleName, gunCoreTemplate, gunCoreTransform, animatorHandler, gunAnimation, shotEventName)
};
