#pragma once

#include <vector>

#include "frame/data/Settlement.h"

/// Each step of a flow's settlement, struck before it and after it, as the pays campaign strikes them.
inline std::vector<SettlementStrike> StrikesOf(const char* flow) {
    std::vector<SettlementStrike> strikes;
    for (const char* step : {"price", "goods", "claim"}) {
        for (const bool isAfter : {false, true}) strikes.push_back({flow, step, isAfter});
    }
    return strikes;
}
