/*
 * Offers another chest for a video and leads on to the roulette. The watch button asks the base
 * class for a video, which answers through VideoWatched or VideoCancelled. The prize is recorded
 * as owed before the popup hides, and the roulette opens only when hiding is done.
 */
#include "meta/chests/SecondChestPopup.h"

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(SecondChestPopup)

namespace {

const PayingFlow VideoChestFlow{"video-chest"};

}  // namespace

void SecondChestPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Cleared on showing, not on an answer, so the offer counts as used however the player leaves
    // it.
    StatisticsManager::IsOneMoreChestActive = false;
    effectParentTransform->SetLocalScale(effectParentTransform->LocalScale() * GUIManager::RetinaMultiplier());
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);

    const ParticleSystemHandler* shine = ParticleSystemManager::Instance()->PlaySystemOnce(
        ParticleSystemKeys::FX_GAMECHESTPOPUP_SHINE_IDLE, effectParentTransform.Get());
    // The effect may not have been created, hence the check. A local scale of 1 leaves its size to
    // the parent, which has just been scaled for the display.
    if (shine) shine->GetTransform().SetLocalScale(Vector3(1));
}

void SecondChestPopup::OnEnable() {
    Listen(watchButton->OnClick, &SecondChestPopup::WatchButton_OnClick);
    GUIPopup::OnEnable();
}

void SecondChestPopup::CloseButton_OnClick() {
    StatisticsManager::SendAnalytics(EngineAnalitics::ONE_MORE_FREE_CHEST_SKIP);
    GUIPopup::CloseButton_OnClick();
}

void SecondChestPopup::VideoWatched() {
    StatisticsManager::SendAnalytics(EngineAnalitics::ONE_MORE_FREE_CHEST_DONE);
    // Without an owed prize there is nothing for the roulette to give, so the popup stays open.
    if (!RouletteManager::OwePrize(VideoChestFlow)) return;
    Hide([] { GUIManager::ShowScreen(GUIScreenType::Roulette); });
}

void SecondChestPopup::VideoCancelled() {
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP);
    Hide();
}

void SecondChestPopup::WatchButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    RequestVideo(Touches::Locked);
}
