/*
 * Counts hits for each obstacle type on its list, and is reached when no count is left at zero.
 */
#include "meta/achievements/kinds/HitEveryObstacleOnceAchievement.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleBase.h"

REGISTER(HitEveryObstacleOnceAchievement)

void HitEveryObstacleOnceAchievement::ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle) {
    for (ObstaclesCollisionInfo& info : obstaclesCollisionInfos) {
        // A type that is not on the list is ignored.
        if (info.obstacleType == obstacle.GetObstacleType()) ++info.collisionCount;
    }
    // Counts of 2, 0 and 1 stop here; 2, 1 and 1 go on.
    if (std::ranges::count(obstaclesCollisionInfos, 0, &ObstaclesCollisionInfo::collisionCount) > 0) return;

    SetCurrentValue(RequiredValue());
    obstaclesCollisionInfos.clear();
    ReachAchievement();
}

void HitEveryObstacleOnceAchievement::OnEnable() {
    Listen(FlyingPenguinCharacter::OnCharacterDeath, [this] {
        // A full value outlives the death.
        if (CurrentValue() != RequiredValue()) SetCurrentValue(0);
    });
}
