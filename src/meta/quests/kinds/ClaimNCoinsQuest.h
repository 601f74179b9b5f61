#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Pick up coins in flight.
class ClaimNCoinsQuest final : public CumulativeQuest {
    void OnEnable() override;

    COMPONENT(ClaimNCoinsQuest, CumulativeQuest)
};
