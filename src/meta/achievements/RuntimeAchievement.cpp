/*
 * Fills the toast from the achievement's current level.
 */
#include "meta/achievements/RuntimeAchievement.h"

#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "meta/achievements/MicroAchievement.h"

REGISTER(RuntimeAchievement)

void RuntimeAchievement::Initialize(const MicroAchievement& achievement) {
    iconSprite->SetSprite(achievement.IconSpriteName());
    // The reward is rounded and shortened for display only; nothing is paid here.
    rewardText->SetText(
        "+" + StuffUtility::GetShortNumber(static_cast<float>(StuffUtility::RoundUp(achievement.Reward(), 5))));
    // Started after SetText, so that the cell is fitted to the new text.
    StartRoutine(StuffUtility::FixedCellByText(textCell, rewardText));
}
