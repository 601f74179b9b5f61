#include "engine/host/UserSettings.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "harness/Grant.h"
#include "harness/ScreenContents.h"
#include "phone/screen/PhoneScreen.h"
#include "shop/ShopTest.h"
#include "shop/popups/DoubleCoinsPopup.h"
#include "shop/popups/MoneyPopup.h"
#include "shop/popups/RevivePopup.h"

namespace {

using namespace std::string_literals;

class AwardTest : public ShopTest {
protected:
    void Offer(PopupType type, float coins) {
        GUIManager::ShowPopup(type, false, nullptr, [=](GUIPopup& popup) {
            dynamic_cast<MoneyPopup&>(popup).Initialize(coins, MoneyPopupType::Win);
        });
        Wait(1);
    }
};

TEST_F(AwardTest, OnlyAPlayIsWorthTheMinimumAndFractionsAreDropped) {
    for (const auto& [type, coins, paid] : {std::tuple(PopupType::MoneyFlying, 0.0f, 10),
                                            {PopupType::MoneyFlying, 12.7f, 12},
                                            {PopupType::MoneyOffline, 3.0f, 3}}) {
        const int before = Coins();
        Offer(type, coins);
        Tap("Collect");
        Until("popup hide");
        EXPECT_EQ(Coins() - before, paid);
    }
}

TEST_F(AwardTest, PaysOnceHoweverOftenItIsPressed) {
    Offer(PopupType::MoneyFlying, 50);
    for (const char* button : {"Collect", "Collect", "Multiply"}) ForceClick(button);
    Wait(6);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(AwardTest, AWatchedVideoPaysEvenIfThePopupHasGone) {
    Offer(PopupType::MoneyFlying, 12.7f);
    Tap("Multiply");
    GUIManager::ClearPopups();
    Until("popup hide MoneyFlying");
    EXPECT_EQ(Coins(), 0);
    Wait(6);
    EXPECT_EQ(Coins(), 4 * 12);
}

TEST_F(AwardTest, AMissingVideoLeavesThePlainAwardAndASkippedOneForfeitsIt) {
    UserSettings::Set("phone.video", "unavailable"s);
    Offer(PopupType::MoneyFlying, 50);
    Tap("Multiply");
    Until("popup show NoVideo");
    Tap("Ok");
    Tap("Collect");
    Until("popup hide MoneyFlying");
    EXPECT_EQ(Coins(), 50);

    UserSettings::Set("phone.video", "ready"s);
    Offer(PopupType::MoneyFlying, 50);
    Tap("Multiply");
    Tap("Skip");
    Until("popup hide MoneyFlying");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Parameter("video_skip", "placement"), AnalyticsValue("X4"s));
}

// Coins that the wallet cannot hold are not worth a video: the player is told, and may still take the plain award,
// which goes without its coins if they would not fit either, rather than staying to be refused at every press.
TEST_F(AwardTest, AWalletThatCannotHoldTheAwardShowsNoVideoAndLetsThePlayerGoOn) {
    constexpr int Most = std::numeric_limits<int>::max();
    std::vector<std::string> toasts;
    PhoneScreen::OnToast.Add([&](const std::string& text) { toasts.push_back(text); });
    PlayerStore::SetInt("coins_count", Most - 100);
    Offer(PopupType::MoneyFlying, 50);
    Tap("Multiply");
    Wait(1);
    EXPECT_EQ(Trace::Count("QvIronSourceShowVideoAd"), 0);
    EXPECT_THAT(toasts, testing::ElementsAre(testing::HasSubstr("Your wallet is too full")));
    Tap("Collect");
    Until("popup hide MoneyFlying");
    EXPECT_EQ(Coins(), Most - 50);

    PlayerStore::SetInt("coins_count", Most - 10);
    Offer(PopupType::MoneyFlying, 50);
    Tap("Collect");
    Until("popup hide MoneyFlying");
    EXPECT_EQ(Coins(), Most - 10);
    // The video refused, then the trophy that the first award's coins won, which waits, and the second award.
    EXPECT_THAT(toasts, testing::Each(testing::HasSubstr("Your wallet is too full")));
    EXPECT_EQ(toasts.size(), 3u);
}

TEST_F(AwardTest, ABeginnerMultipliesWithoutAVideo) {
    PlayerStore::SetInt("is_third_tutorial_phase_complete", 0);
    PlayerStore::SetInt("is_second_tutorial_phase_complete", 0);
    Offer(PopupType::MoneyFlying, 50);
    Tap("Multiply");
    EXPECT_EQ(Coins(), 200);
}

class ReviveOfferTest : public ShopTest {
protected:
    void Offer() {
        RevivePopup::OnReviveResult.Add(&listener, [this](bool isRevived) { results.push_back(isRevived); });
        GUIManager::ShowPopup(PopupType::Revive);
    }

    void ExpectEnding(bool isRevived) {
        Until("popup hide Revive");
        Wait(5);
        EXPECT_EQ(results, std::vector{isRevived});
        EXPECT_EQ(StatisticsManager::TotalRievivesCount.Get(), isRevived ? 1 : 0);
        EXPECT_EQ(Trace::Count("analytics save_me_skip"), isRevived ? 0 : 1);
        EXPECT_FALSE(GameManager::IsGamePaused());
    }

    Object listener;
    std::vector<bool> results;
};

TEST_F(ReviveOfferTest, RunsOut) {
    Offer();
    ExpectEnding(false);
}

TEST_F(ReviveOfferTest, WaitsBehindTheNoVideoMessageAndMayBeTriedAgain) {
    UserSettings::Set("phone.video", "unavailable"s);
    Offer();
    Tap("Revive");
    Until("analytics save_me_try");
    Wait(10);
    UserSettings::Set("phone.video", "ready"s);
    Tap("Ok");
    Tap("Revive");
    ExpectEnding(true);
}

TEST_F(ReviveOfferTest, ASkippedVideoDeclines) {
    Offer();
    Tap("Revive");
    Tap("Skip");
    ExpectEnding(false);
}

TEST_F(ReviveOfferTest, WaitsWhileAMemberFetchesCoinsFromTheBank) {
    BuyInStore("diamondweek");
    Offer();
    Tap("Revive");
    Until("popup show MiniBank");

    // A message that closes over the bank must not set the countdown going underneath.
    GUIManager::ShowPopup(PopupType::NoInternet, true);
    Tap("Ok");
    Wait(10);
    EXPECT_TRUE(results.empty());

    Tap("$0.99");
    Tap("Buy");
    Until("popup hide MiniBank");
    Tap("Revive");
    ExpectEnding(true);
    EXPECT_EQ(Coins(), 2200 - 500);
}

// Bought with coins, a revive is answered within the purchase: one undone after its goods leaves the penguin fallen,
// the coins and the count as they were, and offers the bank as any failed purchase does; bought again, it revives once.
TEST_F(ReviveOfferTest, ARevivePaidInCoinsWhosePurchaseIsUndoneRevivesNothing) {
    BuyInStore("diamondweek");
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(1000, settling); });
    const int coins = Coins();
    Offer();
    SetSettlementStrike(SettlementStrike{"coins-shop", "goods", true});
    Tap("Revive");
    Until("error Nothing of coins-shop is kept");
    Until("popup show MiniBank");
    Wait(1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(StatisticsManager::TotalRievivesCount.Get(), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(GameManager::IsGamePaused());
    EXPECT_EQ(Trace::Count("analytics save_me "), 0);

    SetSettlementStrike(std::nullopt);
    Tap("Close");
    Until("popup hide MiniBank");
    Tap("Revive");
    ExpectEnding(true);
    EXPECT_EQ(Coins(), coins - 500);
}

TEST_F(ShopTest, AnUnknownStoredSkinReadsAsTheDefaultOne) {
    PlayerStore::SetInt("choosing_skin_type", 99);
    EXPECT_EQ(StatisticsManager::ChoosingSkinType.Get(), SkinType::Default);
    Tap("Skins");
    UntilShown("Selected");
}

TEST_F(ShopTest, ASkinIsPaidForOnceHoweverOftenItsButtonIsPressedInAFrame) {
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(4500, settling); });  // Enough for two.
    Tap("Skins");
    Wait(0.5f);
    Swipe({720, 1250}, {380, 1250}, 0.6f);
    UntilShown("Shaggy");
    ForceClick("Purchase");
    ForceClick("Purchase");
    Wait(1);
    EXPECT_EQ(Coins(), 2500);
    EXPECT_EQ(Trace::Count("popup show MiniBank"), 0);
    // Nor can anything else buy it again.
    EXPECT_FALSE(ShopManager::FindItem("skin_shaggy")->CanBuy(CurrencyType::Coins));
}

// Answered within the purchase, the skins popup shows a skin as owned once the save holds it: undone after its goods,
// the skin is not owned, the coins are as they were, and the popup offers it still; bought again, it is owned once.
TEST_F(ShopTest, ASkinWhosePurchaseIsUndoneIsNotOwnedNorOfferedForChoosing) {
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(2000, settling); });
    Tap("Skins");
    Wait(0.5f);
    Swipe({720, 1250}, {380, 1250}, 0.6f);
    UntilShown("Shaggy");
    SetSettlementStrike(SettlementStrike{"coins-shop", "goods", true});
    Tap("Purchase");
    Wait(1);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(ShopManager::FindItem("skin_shaggy")->IsBought());
    // Nor have the analytics heard of the coins spent.
    EXPECT_EQ(Trace::Count("spend_ingame_currency"), 0);
    EXPECT_EQ(Trace::Count("total_spend_coins"), 0);
    const SceneObject& popup = GUIManager::ActivePopup()->GetObject();
    EXPECT_FALSE(popup.FindDescendant("Choose")->IsActiveSelf());
    EXPECT_TRUE(popup.FindDescendant("Purchase")->IsActiveSelf());

    SetSettlementStrike(std::nullopt);
    Tap("Purchase");
    UntilShown("Choose");
    EXPECT_FALSE(popup.FindDescendant("Purchase")->IsActiveSelf());
    EXPECT_GT(Trace::Count("spend_ingame_currency"), 0);
    EXPECT_GT(Trace::Count("total_spend_coins"), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(ShopManager::FindItem("skin_shaggy")->IsBought());
}

/// A store that has told no price, from the start.
class ClosedStoreTest : public ShopTest {
protected:
    ClosedStoreTest() { UserSettings::Set("phone.store", "unavailable"s); }
};

// The bank's rows each show the ordinary price struck through beside the members' one. What dresses a price comes and
// goes with it, so that a spinner never wears the strike.
void ExpectPriceShown(bool isShown) {
    const SceneObject& row = GUIManager::ActivePopup()->GetObject();
    EXPECT_EQ(row.FindDescendant("OldPrice")->IsActiveSelf(), isShown);
    EXPECT_EQ(row.FindDescendant("OldSpinner")->IsActiveSelf(), !isShown);
    EXPECT_TRUE(row.FindDescendant("Strike")->IsActiveSelf());
}

TEST_F(ShopTest, TheBanksOldPriceIsStruckThrough) {
    Tap("Bank");
    Wait(1);
    ExpectPriceShown(true);
}

TEST_F(ClosedStoreTest, TheBankStrikesThroughNoSpinner) {
    Tap("Bank");
    Wait(1);
    ExpectPriceShown(false);
}

TEST_F(ShopTest, AFlickInTheCarouselShowsTheNextSkinHoweverFastItIs) {
    Tap("Skins");
    Wait(0.5f);
    // In the carousel's order. The popup's name label is the only text that names one.
    const std::vector<std::string> skins{"Pip", "Shaggy", "Masked", "Sparky", "Drifter", "Plucked"};
    const auto centred = [&] {
        const ScreenContents screen = ScreenContents::Read();
        return std::ranges::find_if(skins, [&](const std::string& name) { return screen.Shows(name); }) - skins.begin();
    };
    // Also on a machine too busy to draw sixty frames a second, where a quick flick is seen in a frame or two. Back and
    // forth, to stay clear of the carousel's ends.
    for (const int framesPerSecond : {60, 20, 10}) {
        SetFramesPerSecond(framesPerSecond);
        for (const double seconds : {0.6, 0.15, 0.05}) {
            for (const int step : {1, -1}) {
                const auto before = centred();
                const Vector2 from{540 + 110.f * float(step), 1250}, to{540 - 110.f * float(step), 1250};
                Swipe(from, to, seconds);
                Wait(1.5);
                EXPECT_EQ(centred(), before + step)
                    << "after a flick of " << seconds << " s at " << framesPerSecond << " frames a second";
            }
        }
    }
}

TEST_F(ShopTest, TheDoubleCoinsOfferSellsTheCataloguesItemWhileItLasts) {
    const auto offer = [](float seconds) {
        GUIManager::ShowPopup(PopupType::DoubleCoins, false, nullptr,
                              [=](GUIPopup& popup) { dynamic_cast<DoubleCoinsPopup&>(popup).Initialize(seconds); });
    };
    offer(2);
    Until("popup hide DoubleCoins", 3);

    offer(3727);
    UntilShown("01:02:05");
    Tap("$3.99");
    Tap("Buy");
    Until("popup hide DoubleCoins");
    EXPECT_TRUE(ShopManager::FindItem("double_coins")->IsBought());
}

}  // namespace
