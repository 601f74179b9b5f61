/*
 * Advances the quest each time a stage is completed.
 */
#include "meta/quests/kinds/CompleteNLevelsQuest.h"

#include "levels/StageLevel.h"

REGISTER(CompleteNLevelsQuest)

void CompleteNLevelsQuest::OnEnable() {
    Listen(StageLevel::OnStageComplete, [this] { Advance(); });
}
