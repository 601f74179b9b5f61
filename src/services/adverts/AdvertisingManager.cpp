/*
 * Decides when an advert may run and holds the game still meanwhile, leaving the showing itself to
 * the Advertising member. Requests come in through static functions, while the events subscribed
 * in Awake and OnEnable drive the banner. Interstitials are rationed by two stored values, a due
 * date and a match count, which a successful video and a shown interstitial both move on.
 * Initialize must come before any request, and Start and IsCrossPromoAvailable both call it.
 */
#include "services/adverts/AdvertisingManager.h"

#include "audio/AudioManager.h"
#include "engine/core/Text.h"
#include "engine/host/Device.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIPopup.h"
#include "gui/core/GUIScreenManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "services/analytics/FirebaseRemoteManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(AdvertisingManager)

namespace {

// Awake hides the banner when one of these screens opens, and brings it back when one closes,
// unless the next is another of them.
bool HasNoRoomForBanner(GUIScreenType type) {
    return type == GUIScreenType::Roulette || type == GUIScreenType::Gift || type == GUIScreenType::Achievements;
}

// Must come before the request: an advert that is refused at once answers inside the call, and
// ReleaseGame would then run first and leave the game paused and mute.
void HoldGame() {
    GameManager::PauseGame();
    AudioManager::Instance()->MuteSounds();
}

void ReleaseGame() {
    AudioManager::Instance()->UnMuteSounds();
    GameManager::ResumeGame();
}

// Moves both gates of IsInterstitialAvailable. With 60 seconds at 12:00:00 and 20 matches played,
// the next interstitial waits for 12:01:00 and for MatchCount to grow from 20 by the remote match
// delay.
void PostponeInterstitial(int seconds) {
    AdvertisingManager::LastInterstitialDate = GameManager::CurrentDateTime().AddSeconds(seconds);
    AdvertisingManager::LastMatchCount = StatisticsManager::MatchCount();
}

}  // namespace

// These are the two delays that PostponeInterstitial is given; with 60 and 90 seconds the result
// is 90. A caller with a longer delay must be counted here too.
TimeSpan AdvertisingManager::LongestPause() {
    return TimeSpan::FromSeconds(
        std::max(FirebaseRemoteManager::InterstitialDelay(), FirebaseRemoteManager::InterstitialAfterVideoDelay()));
}

int AdvertisingManager::MatchesPlayed() {
    return StatisticsManager::MatchCount();
}

void AdvertisingManager::ShowVideo(Callback<ShowVideoStatus> callback) {
    // Returns before HoldGame, so nothing is paused and the next interstitial is not postponed.
    // Only a subscription counts here: a player who has paid outright for no adverts still watches
    // the video.
    if (SubscriptionManager::IsSubscriptionActive()) return callback(ShowVideoStatus::Success);
    HoldGame();
    // An overlay that closed over the asking popup has brought the banner back, and that would block the video.
    HideBanner();
    Instance()->advertising.ShowVideo(Instance()->adPriorityList, [callback](ShowVideoStatus status) {
        ReleaseGame();
        // A cancelled or missing video leaves the date and match count as they were.
        if (status == ShowVideoStatus::Success)
            PostponeInterstitial(FirebaseRemoteManager::InterstitialAfterVideoDelay());
        callback(status);
    });
}

void AdvertisingManager::ShowInterstitial(Callback<> onFinishInterstitial) {
    // An interstitial that is not due still calls back, so the caller can put its next step there
    // in either case.
    if (!IsInterstitialAvailable()) return onFinishInterstitial();
    HoldGame();
    Instance()->advertising.ShowInterstitial(Instance()->adPriorityList, [onFinishInterstitial](bool wasShown) {
        // Done before the caller hears back, so that a new request from its callback already meets
        // the new due date and match count.
        if (wasShown) PostponeInterstitial(FirebaseRemoteManager::InterstitialDelay());
        ReleaseGame();
        onFinishInterstitial();
    });
}

void AdvertisingManager::ShowCrossPromo() {
    if (IsCrossPromoAvailable()) Instance()->advertising.ShowCrossPromo(CrossPromoType::Tapdaq, nullptr);
}

void AdvertisingManager::ShowBanner() {
    // The menu and popup events can fire before Start has run or after OnDestroy, so both the
    // manager and its flag are checked.
    const Ref<AdvertisingManager> manager = InstanceIfExist();
    if (manager && manager->isInitialized) manager->advertising.ShowBanner(nullptr);
}

void AdvertisingManager::HideBanner() {
    if (const Ref<AdvertisingManager> manager = InstanceIfExist()) manager->advertising.HideBanner();
}

// All the gates must be open, and the due moment itself counts as reached. With a stored count of
// 20 and a match delay of 3, the last gate opens at 23 matches.
bool AdvertisingManager::IsInterstitialAvailable() {
    return !Advertising::IsPlayerAdFree() && GameManager::CurrentDateTime() >= LastInterstitialDate.Get() &&
           StatisticsManager::MatchCount() - LastMatchCount >= FirebaseRemoteManager::InterstitialMatchDelay();
}

bool AdvertisingManager::IsCrossPromoAvailable() {
    // Asking also initializes, so a caller must come after consent, just as for Initialize.
    Instance()->Initialize();
    return StatisticsManager::IsTutorialComplete();
}

void AdvertisingManager::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    advertising.Initialize({AdType::IronSource}, {CrossPromoType::Tapdaq});
    adPriorityList.push_back(AdType::IronSource);
}

void AdvertisingManager::Awake() {
    SingletonBehaviour::Awake();
    GUIScreen::OnScreenShow.Add(this, [](const GUIScreen& screen) {
        if (HasNoRoomForBanner(screen.ScreenType())) HideBanner();
    });
    GUIScreenManager::OnActiveScreenHide.Add(this, [](GUIScreenType type) {
        // The gift screen reports its leaving when the roulette is up already.
        const GUIScreen* next = GUIManager::ActiveScreen();
        // No active screen counts as room for the banner.
        if (HasNoRoomForBanner(type) && !(next && HasNoRoomForBanner(next->ScreenType()))) ShowBanner();
    });
    StageLevelStateMachineState::OnLevelStateEnter.Add(this, [](StageLevelStates state) {
        if (state == StageLevelStates::MainMenu) ShowBanner();
    });
    QvApplicationStateRegister::OnApplicationEnteredBackground.Add(
        this, &AdvertisingManager::QvApplicationStateRegister_OnApplicationEnteredBackground);
}

void AdvertisingManager::OnEnable() {
    // A popup keeps the banner away while it is up. The age is asked before consent, when no advert code may run yet.
    Listen(GUIPopup::OnPopupShow, [](const GUIPopup& popup) {
        if (popup.TypePopup() != PopupType::SelectAge) HideBanner();
    });
    Listen(GUIPopup::OnPopupHiding, [](const GUIPopup& popup) {
        if (popup.TypePopup() != PopupType::SelectAge) ShowBanner();
    });
    Listen(SubscriptionManager::OnSubscriptionActive, [] { HideBanner(); });
    // The store hands over a purchase from an earlier run at start, when the banner may be up already. It goes once
    // the purchase is kept, and stays if it is undone.
    Listen(ShopItem::OnItemPurchased, [](const ShopItem& item) {
        if (&item == ShopManager::CachedNoAds()) AfterSettling([] { HideBanner(); });
    });
}

void AdvertisingManager::Start() {
    Initialize();
    Device::RequestAdvertisingIdentifier(Bind(this, [this](const AdvertisingIdentifier& answer) {
        // AdvertisingId gives "None" until this answer arrives, and keeps it when tracking is not
        // allowed.
        if (answer.isTrackingEnabled) advertisingId = answer.id;
        Log::Info("advertisingId {} enabled? {} error {}", answer.id, ToText(answer.isTrackingEnabled), answer.error);
    }));
}

void AdvertisingManager::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    // Cleared before the shutdown, so that a ShowBanner arriving during it does nothing.
    isInitialized = false;
    advertising.Shutdown();
}

void AdvertisingManager::QvApplicationStateRegister_OnApplicationEnteredBackground(bool isBackgroundEntered) const {
    const DateTime now = GameManager::CurrentDateTime();
    if (isBackgroundEntered) {
        LatestMaximizeCrossPromoDate = now;
        return;
    }
    // With the default cooldown of 10 seconds, a return after 7 seconds shows nothing, and one
    // after exactly 10 may.
    const bool wasAwayLongEnough =
        (now - LatestMaximizeCrossPromoDate.Get()).TotalSeconds() >= crossPromoMaximizeCooldownSeconds;
    if (wasAwayLongEnough && !Advertising::IsPlayerAdFree() && !GUIManager::ActivePopup()) ShowCrossPromo();
}
