/*
 * Offers a bonus after a loss and reports through OnNeedReward whether it was earned. The result
 * button requests a video, whose outcome arrives in VideoWatched or VideoCancelled, while the
 * close button goes through an interstitial instead. On each of these paths the event is raised
 * before the popup is told to close.
 */
#include "meta/results/ResultLosePopup.h"

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(ResultLosePopup)

void ResultLosePopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // This loop goes on until Hide stops it by the same key.
    AudioManager::PlayLoopAudioWithKey(AudioKeys::UI::PENGUIN_RESULT_DEATH);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BEAR_HEART);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_CHEST_LOSE_POPUP,
                                                      effectParentTransform.Get());
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void ResultLosePopup::Hide() {
    AudioManager::StopAudioWithKey(AudioKeys::UI::PENGUIN_RESULT_DEATH, 0);
    GUIPopup::Hide();
}

void ResultLosePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(resultButton->OnClick, &ResultLosePopup::ResultButton_OnClick);
}

void ResultLosePopup::CloseButton_OnClick() {
    // Reporting and closing are left to the advert's callback rather than done on the click.
    AdvertisingManager::ShowInterstitial(Bind(this, [this] {
        OnNeedReward(false);
        // Qualified on purpose: calling the override here would ask for another interstitial.
        GUIPopup::CloseButton_OnClick();
    }));
}

void ResultLosePopup::VideoWatched() {
    StatisticsManager::SendAnalytics(EngineAnalitics::ONE_MORE_FREE_CHEST_DONE);
    OnNeedReward(true);
    Hide();
}

void ResultLosePopup::VideoCancelled() {
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP);
    OnNeedReward(false);
    Hide();
}

void ResultLosePopup::ResultButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    RequestVideo(Touches::Locked);
}
