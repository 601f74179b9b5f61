/*
 * Shows videos, interstitials, cross promotions and the banner in the running game and checks that
 * requests are answered and the game is let go again. How the phone will respond is chosen
 * beforehand with SetPhone, and what was shown or hidden is read from the trace. The fixture
 * starts at the menu.
 */
#include "audio/AudioManager.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/AdvertisingManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"

namespace {

class Adverts : public MenuGameTest {
protected:
    Adverts() { EnterMenu(); }

    static void SetPhone(const std::string& key, std::string value) {
        UserSettings::Set("phone." + key, std::move(value));
    }
    // Either a pause or muted sound counts as held, so a release has to undo both.
    static bool IsGameHeld() { return GameManager::IsGamePaused() || AudioManager::Instance()->IsMuteSounds(); }

    /// Answers whether one appeared.
    bool TryInterstitial() {
        const int showsBefore = Trace::Count("\"interstitial_show\"");
        bool isOver = false;
        AdvertisingManager::HideBanner();
        AdvertisingManager::ShowInterstitial([&] { isOver = true; });
        // No answer within half a second means that an interstitial is up and waits to be closed;
        // a refusal answers by itself. In both cases the callback has to come.
        if (!RunUntil([&] { return isOver; }, 0.5)) Tap("Close");
        EXPECT_TRUE(RunUntil([&] { return isOver; }, 1));
        EXPECT_FALSE(IsGameHeld());
        return Trace::Count("\"interstitial_show\"") > showsBefore;
    }
};

TEST_F(Adverts, EveryVideoIsAnsweredOnceAndLetsTheGameGoOn) {
    struct Case {
        const char* phone;
        bool isOffline;
        bool isSkipped;
        ShowVideoStatus expected;
    };
    const Case cases[] = {
        {"unavailable", false, false, ShowVideoStatus::NoVideoAvailable},
        {"fail", false, false, ShowVideoStatus::VideoCancelled},
        {"ready", true, false, ShowVideoStatus::NoInternetAvailable},
        {"ready", false, true, ShowVideoStatus::VideoCancelled},
        {"ready", false, false, ShowVideoStatus::Success},
    };
    for (const Case& test : cases) {
        // None of the first four cases may leave a date; Success does, so it has to stay the last
        // case.
        EXPECT_FALSE(AdvertisingManager::LastInterstitialDate.Exists());
        SetPhone("video", test.phone);
        Http::SetOffline(test.isOffline);
        AdvertisingManager::ShowBanner();  // It must not get in the way.
        std::vector<ShowVideoStatus> answers;
        AdvertisingManager::ShowVideo([&](ShowVideoStatus status) { answers.push_back(status); });
        // While the answer is outstanding the game is held; a case answered within the call itself
        // must not hold it at all.
        EXPECT_EQ(IsGameHeld(), answers.empty());
        if (test.isSkipped) Tap("Skip");
        Wait(5);
        EXPECT_THAT(answers, testing::ElementsAre(test.expected));
        EXPECT_FALSE(IsGameHeld());
    }
    // The stored date lies ahead of now, so a watched video puts the next interstitial off.
    EXPECT_GT(AdvertisingManager::LastInterstitialDate.Get(), GameManager::CurrentDateTime());
    EXPECT_EQ(PlayerStore::GetInt("total_video_show_count"), 2);
}

TEST_F(Adverts, AnInterstitialNeedsBothThreeMatchesAndNinetySeconds) {
    const auto play = [](int matches) { StatisticsManager::SetMatchCount(StatisticsManager::MatchCount() + matches); };
    play(2);
    EXPECT_FALSE(TryInterstitial());
    play(1);
    SetPhone("interstitial", "fail");
    // A failure uses up neither the matches nor the time: the next try succeeds with no further
    // play.
    EXPECT_FALSE(TryInterstitial());
    SetPhone("interstitial", "ready");
    EXPECT_TRUE(TryInterstitial());

    play(3);
    // 85 s is too early although three more matches are played; 5 s more make the ninety.
    Skip(85);
    EXPECT_FALSE(TryInterstitial());
    Skip(5);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Adverts, AnInterstitialStoredAsAYearAwayIsDueAfterTheLongestPause) {
    StatisticsManager::SetMatchCount(10);
    // Ten matches since the last one meet that condition, so only the date can hold the
    // interstitial back.
    AdvertisingManager::LastMatchCount = 0;
    PlayerStore::SetString("LastInterstitialshowDate",
                           std::to_string(GameManager::CurrentDateTime().AddDays(365).ToBinary()));
    EXPECT_FALSE(TryInterstitial());
    // The stored date is 365 days off, but the wait is bounded by LongestPause().
    Skip(AdvertisingManager::LongestPause().TotalSeconds());
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Adverts, TheBannerMakesWayForPopupsAndScreens) {
    ASSERT_EQ(Trace::Count("QvAdmobShowBanner"), 1);
    Until("\"banner_load\"");
    GUIManager::ShowPopup(PopupType::Ooops);
    Until("QvAdmobHideBanner");
    Tap("Ok");
    Until("QvAdmobShowBanner");
    GUIManager::ShowScreen(GUIScreenType::Achievements);
    Until("QvAdmobHideBanner");
    Wait(1);
    GUIManager::HideActiveScreen();
    Until("QvAdmobShowBanner");
}

// The banner goes once the purchase that takes the adverts away is kept, and stays up if it is undone.
TEST_F(Adverts, ThePurchaseOfNoAdvertsTakesTheBannerAwayOnlyOnceItIsKept) {
    static const PayingFlow flow{"adverts-test", PayingFlow::ForDevelopment};
    const auto buy = [] {
        return Settle(
            {.flow = flow,
             .goods = [](const Settling& settling) { ShopManager::CachedNoAds()->PurchaseComplete(settling); },
             .claim = Claim::Nothing("a test")});
    };
    Until("\"banner_load\"");
    const int hidden = Trace::Count("QvAdmobHideBanner");
    // Names the flow and its goods step, so the first purchase is undone; it is cleared before the
    // second one.
    SetSettlementStrike(SettlementStrike{"adverts-test", "goods", true});
    EXPECT_EQ(buy(), Settled::Undone);
    SetSettlementStrike(std::nullopt);
    Wait(1);
    EXPECT_EQ(Trace::Count("QvAdmobHideBanner"), hidden);
    EXPECT_FALSE(ShopManager::CachedNoAds()->IsBought());

    EXPECT_EQ(buy(), Settled::Saved);
    Until("QvAdmobHideBanner");
    EXPECT_TRUE(ShopManager::CachedNoAds()->IsBought());
}

TEST_F(Adverts, ACrossPromotionThatFailsBlocksNothing) {
    Wait(6);
    AdvertisingManager::HideBanner();
    SetPhone("promo", "fail");
    AdvertisingManager::ShowCrossPromo();
    Until("QvTapdaqShowInterstitial");
    // The failed promotion leaves nothing to close, and the next request has to go out all the
    // same.
    Wait(1);

    SetPhone("promo", "ready");
    AdvertisingManager::ShowCrossPromo();
    Until("QvTapdaqShowInterstitial");
    Tap("Close");
    Until("QvAdmobShowBanner");
}

}  // namespace
