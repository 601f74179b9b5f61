#include "frame/data/Settlement.h"

#include "engine/storage/PlayerStore.h"

bool Settle(const Settlement& settlement) {
    return PlayerStore::SaveTogether([&] {
        for (const auto* step : {&settlement.price, &settlement.goods, &settlement.record}) {
            if (*step) (*step)();
        }
    });
}
