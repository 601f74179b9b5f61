#pragma once

#include "flight/obstacles/ObstacleBase.h"

class ParticleSystemHandler;

/// Open water, which splashes when touched and can keep a wake under the penguin. Level files cannot place it.
class ObstacleWater final : public ObstacleBase {
public:
    /// Starts the wake, which lasts until the penguin leaves the water.
    void PlayWaterSplash(const FlyingPenguinCharacter& character);
    void StopWaterSplash();

private:
    void Update() override;
    void EndProcessCollision(FlyingPenguinCharacter*) override { StopWaterSplash(); }
    void PlayPenguinAudio() override;

    Ref<ParticleSystemHandler> waterSplash;
    Ref<const Transform> swimmer;

    COMPONENT(ObstacleWater, ObstacleBase)
};
