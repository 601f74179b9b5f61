#pragma once

#include "flight/obstacles/ObstacleTypes.h"
#include "meta/achievements/AchievementBase.h"

class ObstacleBase;

/// Reached, once a run, by a chain of hits with only seconds between them.
/// Nothing in the game reports hits to it, so none is shipped.
class HitNObstaclesNTimesAchievement final : public AchievementBase {
public:
    void ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle);

private:
    double neededTimeToCollide = 5;
    std::vector<ObstacleTypes> suitableObstacles;

    bool isNotyfied = false;
    int collisionCount = 0;
    DateTime lastCollisionTime;

    COMPONENT(HitNObstaclesNTimesAchievement, AchievementBase, neededTimeToCollide, suitableObstacles)
};
