#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Spend coins, on anything.
class SpendNCoinsQuest final : public CumulativeQuest {
    void OnEnable() override;

    COMPONENT(SpendNCoinsQuest, CumulativeQuest)
};
