#pragma once

#include "flight/obstacles/ObstacleTypes.h"
#include "meta/quests/CumulativeQuest.h"

/// Hit obstacles of one type, which is drawn with the quest.
class CollideWithObstacleNTimesQuest final : public CumulativeQuest {
public:
    ObstacleTypes TargetObstacleType() const { return Value<ObstacleTypes>(TARGET_OBSTACLE_VALUE); }

private:
    static constexpr auto TARGET_OBSTACLE_VALUE = "target_obstacle_value_";

    void OnEnable() override;
    void GenerateQuest() override;
    /// "%tag_key%" stands for the obstacle's name.
    std::string LocalisationDescription() const override;

    std::vector<ObstacleTypes> availableObstacleTypes;

    COMPONENT(CollideWithObstacleNTimesQuest, CumulativeQuest, availableObstacleTypes)
};
