#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Use boosters of any kind.
class UseBoosterNTimeQuest final : public CumulativeQuest {
    void OnEnable() override;

    COMPONENT(UseBoosterNTimeQuest, CumulativeQuest)
};
