#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Fly a distance in one match. No event of the game feeds it, so it is not among those drawn.
class FlyNMetersPerGameQuest final : public CumulativeQuest {
    void GenerateQuest() override;

    COMPONENT(FlyNMetersPerGameQuest, CumulativeQuest)
};
