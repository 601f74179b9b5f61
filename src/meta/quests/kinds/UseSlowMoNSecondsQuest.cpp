/*
 * Adds the real time between an ability's activation and its use, taken from two events.
 */
#include "meta/quests/kinds/UseSlowMoNSecondsQuest.h"

#include "flight/aiming/SlingshotAbility.h"

REGISTER(UseSlowMoNSecondsQuest)

void UseSlowMoNSecondsQuest::OnEnable() {
    Listen(SlingshotAbility::OnAbilityActivate, [this] {
        if (IsInProgress()) cachedSecond = Time::RealNow();
    });
    Listen(AbilityBase::OnAbilityUsed, &UseSlowMoNSecondsQuest::AbilityBase_OnAbilityUsed);
}

void UseSlowMoNSecondsQuest::AbilityBase_OnAbilityUsed() {
    // Taking the start also clears it, so a use without a fresh activation adds nothing.
    if (const auto start = std::exchange(cachedSecond, std::nullopt))
        Advance(static_cast<float>(Time::RealNow() - *start));
}
