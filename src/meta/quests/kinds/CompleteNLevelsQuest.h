/*
 * Declares a cumulative quest that adds only its own event subscription.
 */
#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Win stages.
class CompleteNLevelsQuest final : public CumulativeQuest {
    void OnEnable() override;

    COMPONENT(CompleteNLevelsQuest, CumulativeQuest)
};
