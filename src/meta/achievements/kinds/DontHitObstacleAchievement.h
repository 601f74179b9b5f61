#pragma once

#include "meta/achievements/AchievementBase.h"
#include "meta/statistics/ObstaclesCollisionInfo.h"

class ObstacleBase;

/// Reached, once a run, by a death before which nothing but walls was hit.
/// Nothing in the game reports hits to it, so none is shipped.
class DontHitObstacleAchievement final : public AchievementBase {
public:
    void ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle);

private:
    void OnEnable() override;
    void FlyingPenguinCharacter_OnCharacterDeath();

    std::vector<ObstaclesCollisionInfo> obstaclesCollisionInfos;
    bool isNotyfied = false;

    COMPONENT(DontHitObstacleAchievement, AchievementBase)
};
