#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Fling the penguin in mid-air.
class UseAbilityNTimesQuest final : public CumulativeQuest {
    void OnEnable() override;

    COMPONENT(UseAbilityNTimesQuest, CumulativeQuest)
};
