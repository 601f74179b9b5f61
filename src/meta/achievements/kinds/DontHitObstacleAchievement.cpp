/*
 * Keeps a tally of hits by obstacle type and judges it at each death. Hits only add to the tally;
 * the death handler alone decides.
 */
#include "meta/achievements/kinds/DontHitObstacleAchievement.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleBase.h"

REGISTER(DontHitObstacleAchievement)

void DontHitObstacleAchievement::ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle) {
    const ObstacleTypes hit = obstacle.GetObstacleType();
    const auto found = std::ranges::find(obstaclesCollisionInfos, hit, &ObstaclesCollisionInfo::obstacleType);
    // The first hit of a type opens its entry at 1.
    if (found == obstaclesCollisionInfos.end()) {
        obstaclesCollisionInfos.push_back({hit, 1});
    } else {
        ++found->collisionCount;
    }
}

void DontHitObstacleAchievement::OnEnable() {
    Listen(FlyingPenguinCharacter::OnCharacterDeath,
           &DontHitObstacleAchievement::FlyingPenguinCharacter_OnCharacterDeath);
}

void DontHitObstacleAchievement::FlyingPenguinCharacter_OnCharacterDeath() {
    const auto isWall = [](const ObstaclesCollisionInfo& info) { return info.obstacleType == ObstacleTypes::Wall; };
    // Also true of an empty tally, so a death without any hit counts.
    if (std::ranges::all_of(obstaclesCollisionInfos, isWall)) {
        SetCurrentValue(RequiredValue());
        // The flag lets only the first such death pay.
        if (!std::exchange(isNotyfied, true)) ReachAchievement();
    }
    // Progress is either full or zero: a full value stays, anything less is cleared.
    if (CurrentValue() != RequiredValue()) SetCurrentValue(0);
}
