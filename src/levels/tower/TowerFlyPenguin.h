#pragma once

#include "engine/scene/Scene.h"

class SkeletonAnimation;

struct FlyAnimationInfo {
    std::string flyAnimationName;

    RECORD(FlyAnimationInfo, flyAnimationName)
};

/// A penguin on his way onto the tower. A TrajectoryAnimation carries him; he only strikes a pose.
class TowerFlyPenguin final : public Component {
public:
    /// Picks a pose and shows the skeleton from the next frame on. Without poses he stays as he is.
    void Initialize();

    SkeletonAnimation& GetSkeletonAnimation() const { return *skeletonAnimation; }

private:
    Routine Appear();

    Ref<SkeletonAnimation> skeletonAnimation;  ///< On a child, so that it can be hidden.
    std::vector<FlyAnimationInfo> flyAnimationInfos;

    COMPONENT(TowerFlyPenguin, Component, skeletonAnimation, flyAnimationInfos)
};
