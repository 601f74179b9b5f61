#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Earn coins in one flight. No event of the game feeds it, so it is not among those drawn.
class GetNCoinForTheFlightQuest final : public CumulativeQuest {
    COMPONENT(GetNCoinForTheFlightQuest, CumulativeQuest)
};
