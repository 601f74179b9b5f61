#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Open chests: every spin of the roulette counts, whatever led to it.
class OpenChestsQuest final : public CumulativeQuest {
    void OnEnable() override;
    int RewardUnit() const override { return 1; }

    COMPONENT(OpenChestsQuest, CumulativeQuest)
};
