/*
 * Counts target hits as current progress, and starts over at a death or once reached.
 */
#include "meta/achievements/kinds/HitOdstacleNTimesAchievement.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleBase.h"

REGISTER(HitOdstacleNTimesAchievement)

void HitOdstacleNTimesAchievement::ObstacleBase_OnCollisionWithCharacter(const ObstacleBase& obstacle) {
    if (std::ranges::count(targetObstacles, obstacle.GetObstacleType()) == 0) return;
    // SetCurrentValue stops at the required value, so the equality in Check cannot be overshot.
    SetCurrentValue(CurrentValue() + 1);
    Check();
}

void HitOdstacleNTimesAchievement::OnEnable() {
    Listen(FlyingPenguinCharacter::OnCharacterDeath, [this] {
        Check();
        SetCurrentValue(0);
    });
}

void HitOdstacleNTimesAchievement::Check() {
    if (CurrentValue() != RequiredValue()) return;
    ReachAchievement();
    // Back to zero, so that another full count can pay again.
    SetCurrentValue(0);
}
