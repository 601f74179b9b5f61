#pragma once

#include <functional>

#include "frame/data/Settlement.h"

/// Gives the player something for a test, as a settlement does: coins, gems and consumables are given within one
/// alone. Its events are raised once it is saved, before this returns.
inline void Grant(const Settlement::Step& goods) {
    static const PayingFlow flow{"test-grant", PayingFlow::ForDevelopment};
    if (Settle({.flow = flow, .goods = goods, .claim = Claim::Nothing("a test gives what it needs")}) ==
        Settled::Undone)
        throw std::runtime_error("a grant was undone");
}
