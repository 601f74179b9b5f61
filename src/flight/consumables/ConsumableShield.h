#pragma once

#include "flight/consumables/ConsumableBooster.h"

/// Turns the next death of one flight into a free revive. The penguin looks for it when it dies.
class ConsumableShield final : public ConsumableBooster {
private:
    void OnEnable() override;
    std::string_view AuraName() const override;
    void DiactivateInternal() override;
    void Level_OnStop() override;

    COMPONENT(ConsumableShield, ConsumableBooster)
};
