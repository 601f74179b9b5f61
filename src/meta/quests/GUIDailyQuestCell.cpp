/*
 * Shows one quest in one of three looks, chosen from its state when the row is set up. A claim
 * goes to the manager by quest type, and the row then changes its own look, since nothing here
 * listens for later changes of the quest. Progress made while the row is visible therefore does
 * not appear on it.
 */
#include "meta/quests/GUIDailyQuestCell.h"

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/toolkit/vx2dProgressBar.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(GUIDailyQuestCell)

void GUIDailyQuestCell::Initialize(DailyQuest& quest) {
    cachedQuest = quest;
    descriptionLabel->SetText(quest.Description());

    if (quest.IsComplete()) {
        ShowOnly(completeObject);
        coinLabel->SetText(StuffUtility::GetShortNumber(static_cast<float>(quest.Reward())));
        StartRoutine(StuffUtility::FixedCellByText(coinCell, coinLabel));
    } else if (quest.IsInProgress()) {
        ShowOnly(progressObject);
        progressBar->SetFillAmount(quest.ProgressShare());
        // Progress can hold fractions, such as seconds, but the label shows a whole number.
        progressLabel->SetText(fmt::format("{}/{}", ToInt(quest.Progress()), quest.RequiredValueToComplete()));
    } else if (quest.IsClaimed()) {
        ShowClaimed();
    }
}

void GUIDailyQuestCell::OnEnable() {
    Listen(claimButton->OnClick, &GUIDailyQuestCell::ClaimButton_OnClick);
}

void GUIDailyQuestCell::ShowOnly(const Ref<SceneObject>& shown) const {
    // The argument has to be one of these three objects; with another, all three would be hidden.
    for (const Ref<SceneObject>& look : {progressObject, completeObject, claimObject}) look->SetActive(look == shown);
}

void GUIDailyQuestCell::ShowClaimed() const {
    ShowOnly(claimObject);
    // Nothing here sets the colour back, so a row that has shown a claimed quest should not be
    // given another.
    descriptionLabel->SetColor(claimedColor);
}

void GUIDailyQuestCell::ClaimButton_OnClick() {
    // The manager's event also makes the popup update what stands below the list.
    DailyQuestManager::Instance()->GetReward(cachedQuest->GetType());
    StatisticsManager::SendAnalytics(EngineAnalitics::MISSION_CLAIMED);
    ShowClaimed();
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::GET_CHARACTER_COMMON);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYMISSION_REWARD_CLAIM,
                                                      &claimObject->GetTransform());
}
