/*
 * Measures progress as the total distance flown beyond a start value stored when the quest is
 * drawn.
 */
#include "meta/quests/kinds/FlyNMeterQuest.h"

#include "frame/util/StuffUtility.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(FlyNMeterQuest)

void FlyNMeterQuest::OnEnable() {
    Listen(StatisticsManager::OnTotalDistanceChange, [this](float total) {
        // Fractions are dropped: a total of 1250.7 from a start of 1000 gives 250.
        const float flown = std::trunc(total - StartValue());
        if (IsInProgress() && Progress() < flown) SetProgress(flown);
    });
}

void FlyNMeterQuest::GenerateQuest() {
    const float drawn = requiredFloatValue.RandomValue();
    // The target is rounded up, so 130 becomes 150, while the reward still follows the 130.
    SetRequiredValueToComplete(static_cast<int>(StuffUtility::RoundUp(drawn, 50.0f)));
    SetRewardFor(drawn);
    StartValue() = StatisticsManager::TotalDistance();
}
