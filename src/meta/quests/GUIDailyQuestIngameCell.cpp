/*
 * Fills a HUD cell from a daily quest and swaps its icon once the quest is ticked off.
 */
#include "meta/quests/GUIDailyQuestIngameCell.h"

#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "meta/quests/DailyQuest.h"

REGISTER(GUIDailyQuestIngameCell)

void GUIDailyQuestIngameCell::SetCachedQuest(DailyQuest* quest) {
    cachedQuest = quest;
}

void GUIDailyQuestIngameCell::Initialize() {
    // Reads the cached quest, so SetCachedQuest must have been called with one.
    descriptionLabel->SetText(cachedQuest->Description());
    cellIcon->SetSprite(cellIconName);
}

void GUIDailyQuestIngameCell::ChangeQuestIcon() {
    cellIcon->SetSprite(completeCellIconName);
}

Transform& GUIDailyQuestIngameCell::FxTransform() const {
    return cellIcon->GetTransform();
}
