#pragma once

#include "flight/obstacles/ObstacleTypes.h"
#include "meta/achievements/AchievementBase.h"

class ObstacleBase;

/// Reached by hitting its targets that many times in one life.
/// Nothing in the game reports hits to it, so none is shipped.
class HitOdstacleNTimesAchievement final : public AchievementBase {
public:
    void ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle);

private:
    void OnEnable() override;
    void Check();

    std::vector<ObstacleTypes> targetObstacles;

    COMPONENT(HitOdstacleNTimesAchievement, AchievementBase, targetObstacles)
};
