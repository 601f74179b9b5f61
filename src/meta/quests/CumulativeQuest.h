#pragma once

#include "engine/core/Curve.h"
#include "frame/util/MinMaxValue.h"
#include "meta/quests/DailyQuest.h"

/// A quest to do something a number of times. The number is drawn at random, and the reward grows with it.
class CumulativeQuest : public DailyQuest {
protected:
    void GenerateQuest() override;
    /// "%tag_number%" stands for the required value.
    std::string LocalisationDescription() const override;

    /// How many coins one unit of `reward` is.
    virtual int RewardUnit() const;
    void SetRewardFor(float drawnValue);

private:
    MinMaxInt requiredValue;
    MinMaxFloat reward;  ///< Only whole units are paid.
    Curve rewardCurve;   ///< From the drawn value's share of `requiredValue.max` to a place within `reward`.

    COMPONENT(CumulativeQuest, DailyQuest, requiredValue, reward, rewardCurve)
};
