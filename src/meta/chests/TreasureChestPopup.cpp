/*
 * Offers the chest found in a level, for a video or, during the tutorial, for nothing. Both ways
 * of taking it meet in TakeChest, which records the prize as owed before it opens the roulette.
 * Declining, cancelling the video and taking the chest each raise OnTreasureAccept once and hide
 * the popup; a prize that could not be recorded does neither.
 */
#include "meta/chests/TreasureChestPopup.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(TreasureChestPopup)

namespace {

const PayingFlow TreasureChestFlow{"treasure-chest"};

}  // namespace

void TreasureChestPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Hidden in the tutorial, where the chest has to be taken.
    closeButton->GetObject().SetActive(StatisticsManager::IsTutorialComplete());
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_CHEST_IDLE, effectTransform.Get());
    AudioManager::PlayAudioWithKey(AudioKeys::UI::TREASURE_CHEST);
}

void TreasureChestPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(openChest->OnClick, &TreasureChestPopup::OpenChest_OnClick);
    Transform& chest = chestAnimation->GetTransform();
    // Multiplies the scale in place, so it relies on being enabled once per instance.
    chest.SetLocalScale(chest.LocalScale() * GUIManager::RetinaMultiplier());
}

void TreasureChestPopup::CloseButton_OnClick() {
    StatisticsManager::SendAnalytics(EngineAnalitics::TREASURE_SKIP);
    // Backs up the hidden button: until the tutorial is complete, closing neither gives up the
    // chest nor tells the listeners.
    if (!StatisticsManager::IsTutorialComplete()) return;

    StatisticsManager::SetIsIngameChestTaken(false);
    GUIPopup::CloseButton_OnClick();
    OnTreasureAccept(false);
}

void TreasureChestPopup::VideoWatched() {
    StatisticsManager::SendAnalytics(EngineAnalitics::TREASURE_CHEST_DONE);
    TakeChest();
}

// Cancelling the video gives the chest up for good, just as the close button does.
void TreasureChestPopup::VideoCancelled() {
    OnTreasureAccept(false);
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP);
    StatisticsManager::SetIsIngameChestTaken(false);
    Hide();
}

void TreasureChestPopup::OpenChest_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    if (StatisticsManager::IsTutorialComplete()) {
        // Unlike the second chest's popup, this one does not ask for touches to be locked during
        // the wait.
        RequestVideo(Touches::Free);
    } else {
        TakeChest();
    }
}

void TreasureChestPopup::TakeChest() {
    // The chest lives in the level alone, so it is used up once the prize is owed for good.
    if (!RouletteManager::OwePrize(TreasureChestFlow,
                                   [] { AfterSettling([] { StatisticsManager::SetIsIngameChestTaken(false); }); }))
        return;
    // Reached only once the prize is owed, so listeners never hear of a chest taken without one.
    OnTreasureAccept(true);
    Hide();
    GUIManager::ShowScreen(GUIScreenType::Roulette);
}
