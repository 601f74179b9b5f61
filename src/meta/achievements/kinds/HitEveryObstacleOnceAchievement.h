#pragma once

#include "meta/achievements/AchievementBase.h"
#include "meta/statistics/ObstaclesCollisionInfo.h"

class ObstacleBase;

/// Reached by a hit after which every kind of obstacle on its list has been hit. The list starts empty.
/// Nothing in the game reports hits to it, so none is shipped.
class HitEveryObstacleOnceAchievement final : public AchievementBase {
public:
    void ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle);

private:
    void OnEnable() override;

    std::vector<ObstaclesCollisionInfo> obstaclesCollisionInfos;

    COMPONENT(HitEveryObstacleOnceAchievement, AchievementBase)
};
