#pragma once

#include "levels/backgrounds/props/BackgroundObject.h"

/// A prop that plays its effect over and over, the first time after one interval.
class DeathStarBackgroundObject final : public BackgroundObject {
    void Start() override {}
    void Update() override;

    float shootingInterval = 15;

    float currentTime = 0;

    COMPONENT(DeathStarBackgroundObject, BackgroundObject, shootingInterval)
};
