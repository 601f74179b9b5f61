/*
 * Draws the required number and turns its share of the largest possible draw into a coin reward.
 */
#include "meta/quests/CumulativeQuest.h"

#include "engine/core/Text.h"
#include "shop/ShopManager.h"

REGISTER(CumulativeQuest)

void CumulativeQuest::GenerateQuest() {
    const int drawn = requiredValue.RandomValue();
    SetRequiredValueToComplete(drawn);
    SetRewardFor(static_cast<float>(drawn));
}

std::string CumulativeQuest::LocalisationDescription() const {
    return Replaced(DailyQuest::LocalisationDescription(), "%tag_number%", ToText(RequiredValueToComplete()));
}

int CumulativeQuest::RewardUnit() const {
    return ShopManager::BaseValue();
}

void CumulativeQuest::SetRewardFor(float drawnValue) {
    // A draw of 5 with a maximum of 20 gives 0.25.
    const float difficulty = drawnValue / static_cast<float>(std::max(requiredValue.max, 1));
    // The fraction is cut before the multiplication: 2.9 at 100 coins a unit makes 200, not 290.
    SetReward(RewardUnit() * static_cast<int>(reward.Lerp(Clamp01(rewardCurve.Evaluate(difficulty)))));
}
