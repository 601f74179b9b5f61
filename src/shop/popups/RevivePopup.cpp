/*
 * Runs a countdown that ends in a single decision, reported through OnReviveResult. A press on the
 * revive button pauses both the game and the countdown, then leads a subscriber to a coin purchase
 * and anyone else to a video. The timeout, the close button, a settled purchase and a watched or
 * cancelled video all meet in Decide, which acts on the first and ignores the rest. When the last
 * popup opened over this one closes, the countdown goes on.
 */
#include "shop/popups/RevivePopup.h"

#include "audio/AudioManager.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dProgressBar.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/items/SaveMeInfo.h"
#include "shop/popups/Selling.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(RevivePopup)

void RevivePopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    SetFill(1);
    progressBar2->SetShader(Shader::Additive);
    popupTimer = Timer(skipTime);
    // Show only starts the timer. Update advances it, and only while the popup is shown, so a
    // delay before showing costs the player no time.
    popupTimer.Start([this] { CloseButton_OnClick(); });

    const SaveMeInfo* saveMe = ShopManager::SaveMeInfoValue();
    Selling::OfferForVideoOrCoins(*adverstingCell, *coinsCell, *priceForOneHeartLabel,
                                  saveMe ? saveMe->GetShopPriceCoins() : nullptr);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void RevivePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(reviveButton->OnClick, &RevivePopup::ReviveButton_OnClick);
    Listen(OnPopupShow, &RevivePopup::GUIPopup_OnPopupShow);
    Listen(OnPopupHide, &RevivePopup::GUIPopup_OnPopupHide);
}

void RevivePopup::Update() {
    if (!IsShown() || !popupTimer.IsStarted()) return;
    // The bars are set before the timer moves, since its last step runs CloseButton_OnClick and
    // hides the popup. At a CurrentT of 0.25 they stand three quarters full.
    SetFill(1 - popupTimer.CurrentT());
    popupTimer.Update(Time::Delta());
}

void RevivePopup::CloseButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    Decide(false);
}

void RevivePopup::ReviveButton_OnClick() {
    // Once decided, Decide returns early, so a press let through here would pause the game with no
    // Decide left to resume it.
    if (isDecided) return;
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    StatisticsManager::SendAnalytics(EngineAnalitics::SAVE_ME_SHOW);
    GameManager::PauseGame();
    popupTimer.Pause();

    if (SubscriptionManager::IsSubscriptionActive()) return ReviveForCoins();
    Selling::ShowVideo(*this, [popup = Ref(this)](ShowVideoStatus status) {
        // With the popup gone, Decide cannot run, so the pause made by the press is lifted here.
        IsLive(popup) ? popup->FinishVideo(status) : GameManager::ResumeGame();
    });
}

void RevivePopup::ReviveForCoins() {
    ShopManager::Buy(ShopManager::SaveMeInfoValue(), CurrencyType::Coins, [this](const PurchaseResult& transaction) {
        // A failed purchase decides nothing: the countdown stays paused until MiniBank closes, and
        // the button can be pressed again.
        if (!transaction || !transaction->IsSuccessful()) return GUIManager::ShowPopup(PopupType::MiniBank, true);
        // Counted in the save that takes the coins; the flight goes on only once that save holds them.
        StatisticsManager::TotalRievivesCount += 1;
        AfterSettling(Bind(this, [this] { Decide(true, true); }));
    });
}

void RevivePopup::FinishVideo(ShowVideoStatus status) {
    switch (status) {
        case ShowVideoStatus::Success: return Decide(true);
        case ShowVideoStatus::VideoCancelled: return Decide(false);
        case ShowVideoStatus::NoInternetAvailable:
        // Selling::ShowVideo has already asked for the popup that explains this, and its closing
        // resumes the countdown.
        case ShowVideoStatus::NoVideoAvailable: return StatisticsManager::SendAnalytics(EngineAnalitics::SAVE_ME_TRY);
        default: return;  // The offer waits for another press.
    }
}

void RevivePopup::GUIPopup_OnPopupShow(GUIPopup& popup) {
    const PopupType type = popup.TypePopup();
    if (type == PopupType::NoVideo || type == PopupType::NoInternet || type == PopupType::MiniBank)
        openOverlays.emplace_back(popup);
}

void RevivePopup::GUIPopup_OnPopupHide(GUIPopup& popup) {
    // The erase count passes over popups that were never listed. With two overlays open, only the
    // second to close resumes the countdown.
    if (std::erase(openOverlays, Ref(popup)) > 0 && openOverlays.empty()) popupTimer.Resume();
}

void RevivePopup::SetFill(float amount) {
    progressBar->SetFillAmount(amount);
    progressBar2->SetFillAmount(amount);
}

void RevivePopup::Decide(bool isRevived, bool isCounted) {
    // The flag is set before anything else, so a second call, even one made by a listener of
    // OnReviveResult, does nothing.
    if (std::exchange(isDecided, true)) return;
    popupTimer.Stop();
    if (!isRevived) StatisticsManager::SendAnalytics(EngineAnalitics::SAVE_ME_SKIP);
    // Counted before the event, which the second-chance achievement hears with this revive among the count.
    if (isRevived && !isCounted) StatisticsManager::TotalRievivesCount += 1;
    GameManager::ResumeGame();
    OnReviveResult(isRevived);
    Hide();
}
