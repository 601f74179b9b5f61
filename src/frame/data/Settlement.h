#pragma once

#include <functional>

/// One purchase or reward: what the player gives for it, what it gives them, and what marks it given, so that it is
/// given once. Each paying flow settles through `Settle`, which makes the three one change of the save: no save can
/// hold the price without the goods, nor the goods without the record, and nothing is told outside before a save holds
/// them all.
struct Settlement final {
    /// Coins, a chest, a claim: what is used up. None for an order of the store, which the store has charged.
    std::function<void()> price;
    std::function<void()> goods;
    /// The order or the period that this pays for, which must not pay again.
    std::function<void()> record;
};

/// Makes the three changes in that order, and then saves. Whether the save holds them: only then may a store hear that
/// an order has been granted. If a step throws, none of them is kept. One settled in the steps of another is saved with
/// it, and gives false.
bool Settle(const Settlement& settlement);
