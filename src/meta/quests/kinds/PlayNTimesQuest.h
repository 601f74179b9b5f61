#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Throw the penguin, to win or to lose.
class PlayNTimesQuest final : public CumulativeQuest {
    void OnEnable() override;
    int RewardUnit() const override { return 1; }

    COMPONENT(PlayNTimesQuest, CumulativeQuest)
};
