/*
 * Counts hits on suitable obstacles that follow each other closely enough.
 */
#include "meta/achievements/kinds/HitNObstaclesNTimesAchievement.h"

#include "flight/obstacles/ObstacleBase.h"

REGISTER(HitNObstaclesNTimesAchievement)

void HitNObstaclesNTimesAchievement::ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle) {
    if (isNotyfied || std::ranges::count(suitableObstacles, obstacle.GetObstacleType()) == 0) return;

    const DateTime now = DateTime::UtcNow();
    // Whole seconds are compared: with a limit of 5, a gap of 5.9 keeps the chain and 6 breaks it.
    if (collisionCount > 0 && std::floor((now - lastCollisionTime).TotalSeconds()) > neededTimeToCollide) {
        collisionCount = 0;
        return;
    }
    lastCollisionTime = now;
    isNotyfied = ++collisionCount >= RequiredValue();
    if (isNotyfied) ReachAchievement();
}
