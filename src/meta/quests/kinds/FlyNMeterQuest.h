#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Add to the total distance flown.
class FlyNMeterQuest final : public CumulativeQuest {
    void OnEnable() override;
    void GenerateQuest() override;
    /// The total when the quest was drawn.
    Stored<float> StartValue() const { return {EnumName(GetType()) + "start_value"}; }

    MinMaxFloat requiredFloatValue;  ///< Drawn from in place of `requiredValue`, whose maximum still scales the reward.

    COMPONENT(FlyNMeterQuest, CumulativeQuest, requiredFloatValue)
};
