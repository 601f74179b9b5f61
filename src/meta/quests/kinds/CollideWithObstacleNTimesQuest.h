#pragma once

#include "flight/obstacles/ObstacleTypes.h"
#include "meta/quests/CumulativeQuest.h"

/// Hit obstacles of one type, which is drawn with the quest.
class CollideWithObstacleNTimesQuest final : public CumulativeQuest {
public:
    ObstacleTypes TargetObstacleType() const { return Value(targetObstacle); }

private:
    static inline const StoredFamily<ObstacleTypes> targetObstacle =
        StoredFamily<ObstacleTypes>::Over<DailyQuestType>("target_obstacle_value_{}", StoredRule::Choice());

    void OnEnable() override;
    void GenerateQuest() override;
    /// "%tag_key%" stands for the obstacle's name.
    std::string LocalisationDescription() const override;

    std::vector<ObstacleTypes> availableObstacleTypes;

    COMPONENT(CollideWithObstacleNTimesQuest, CumulativeQuest, availableObstacleTypes)
};
