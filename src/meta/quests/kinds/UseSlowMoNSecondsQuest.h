#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Spend real seconds aiming in slow motion. They count once the fling is let go.
class UseSlowMoNSecondsQuest final : public CumulativeQuest {
    void OnEnable() override;
    void AbilityBase_OnAbilityUsed();

    std::optional<double> cachedSecond;  ///< When the aiming began.

    COMPONENT(UseSlowMoNSecondsQuest, CumulativeQuest)
};
