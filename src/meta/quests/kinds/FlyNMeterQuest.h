#pragma once

#include "meta/quests/CumulativeQuest.h"

/// Add to the total distance flown.
class FlyNMeterQuest final : public CumulativeQuest {
    void OnEnable() override;
    void GenerateQuest() override;
    /// The total when the quest was drawn.
    Stored<float> StartValue() const { return startValues[EnumName(GetType())]; }

    static inline const StoredFamily<float> startValues =
        StoredFamily<float>::Over<DailyQuestType>("{}start_value", StoredRule::Measure(0));

    MinMaxFloat requiredFloatValue;  ///< Drawn from in place of `requiredValue`, whose maximum still scales the reward.

    COMPONENT(FlyNMeterQuest, CumulativeQuest, requiredFloatValue)
};
