#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Pick up chests in flight. No event of the game feeds it, so it is not among those drawn.
class ClaimNChestsInFlyQuest final : public CumulativeQuest {
public:
    void ObstacleChest_OnProcessCollision() { Advance(); }

private:
    int RewardUnit() const override { return 1; }

    COMPONENT(ClaimNChestsInFlyQuest, CumulativeQuest)
};
