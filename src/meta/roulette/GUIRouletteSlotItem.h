/*
 * Pairs a skeleton animation with the reward type it stands for, both held as component fields for
 * other code to read.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "meta/roulette/RouletteRewardInfo.h"

class SkeletonAnimation;

/// An animated prize on a slot of the roulette.
class GUIRouletteSlotItem final : public Component {
public:
    // Dereferences without a check, so the reference must be set first.
    SkeletonAnimation& GetSkeletonAnimation() const { return *skeletonAnimation; }
    RouletteRewardType RewardType() const { return rewardType; }

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    RouletteRewardType rewardType = RouletteRewardType::None;

    COMPONENT(GUIRouletteSlotItem, Component, skeletonAnimation, rewardType)
};
