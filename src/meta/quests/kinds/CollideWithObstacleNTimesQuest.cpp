/*
 * Counts collisions with one obstacle type, which is drawn and stored along with the base quest's
 * own values.
 */
#include "meta/quests/kinds/CollideWithObstacleNTimesQuest.h"

#include "engine/core/Text.h"
#include "flight/obstacles/ObstacleBase.h"
#include "frame/util/ArrayExtention.h"
#include "meta/quests/DailyQuestManager.h"

REGISTER(CollideWithObstacleNTimesQuest)

void CollideWithObstacleNTimesQuest::OnEnable() {
    Listen(ObstacleBase::OnCollision, [this](ObstacleBase& obstacle) {
        if (obstacle.GetObstacleType() == TargetObstacleType()) Advance();
    });
}

void CollideWithObstacleNTimesQuest::GenerateQuest() {
    CumulativeQuest::GenerateQuest();
    const ObstacleTypes target = ArrayExtention::RandomObject(availableObstacleTypes);
    // A draw of None leaves the stored target as it was.
    if (target != ObstacleTypes::None) Value(targetObstacle) = target;
}

std::string CollideWithObstacleNTimesQuest::LocalisationDescription() const {
    // The base text still carries the tag; the stored type decides which name replaces it.
    return Replaced(CumulativeQuest::LocalisationDescription(), "%tag_key%",
                    DailyQuestManager::Instance()->GetObstacleNameByType(TargetObstacleType()));
}
