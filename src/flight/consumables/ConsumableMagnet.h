#pragma once

#include "engine/scene/Layers.h"
#include "flight/consumables/ConsumableBooster.h"

/// Draws in every coin that the penguin passes, for one flight.
class ConsumableMagnet final : public ConsumableBooster {
private:
    std::string_view AuraName() const override;
    void UpdateInternal(float deltaTime) override;

    void CatchCoins(Vector2 center);
    void PullCoins(Vector2 center);

    float radius = 1;
    float pullTime = 1;  ///< What a coin at the edge of the radius would need if the pull did not tighten.
    LayerMask coinsLayerMask;
    int defaultLayer = 0;  ///< Caught coins move to it, so that none is caught twice.

    std::vector<Ref<Transform>> targetCoinsTransforms;
    int lastPullFrame = -1;

    COMPONENT(ConsumableMagnet, ConsumableBooster, radius, pullTime, coinsLayerMask, defaultLayer)
};
