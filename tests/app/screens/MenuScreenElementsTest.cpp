/*
 * Works the main menu through taps and checks texts, coins and trace: how a booster is armed from
 * stock or for coins, what the lesson and the reminder allow, how the chest's countdown ends, and
 * that a purchase broken off midway costs nothing. Stored player values are set before
 * EnterMenu(), so that the menu comes up with them.
 */
#include "app/screens/HudTest.h"
#include "flight/consumables/ConsumablesManager.h"
#include "frame/data/Settlement.h"
#include "harness/Strikes.h"
#include "meta/offers/MenuProposalBase.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"

using testing::ElementsAre;

class MenuScreenElementsTest : public HudTest {
protected:
    // The strike is set by a free function and not held in the fixture, so it is cleared before
    // the base class tears down.
    void TearDown() override {
        SetSettlementStrike(std::nullopt);
        HudTest::TearDown();
    }

    static ConsumableObject& Stock(ConsumablesType type) { return *ConsumablesManager::Instance()->Find(type); }
};

TEST_F(MenuScreenElementsTest, ABoosterComesFromStockOrForCoinsAndOnlyOnce) {
    PlayerStore::SetInt("coins_count", 1000);
    PlayerStore::SetInt("consumable_Shield", 2);
    EnterMenu();

    Tap("Shield");
    EXPECT_TRUE(Stock(ConsumablesType::Shield).IsBought());
    // Shield comes out of the stock of two, so no coins are spent and no buy is traced. Magnet has
    // no stock set here and is paid for.
    EXPECT_EQ(StatisticsManager::Coins(), 1000);

    Tap("Magnet");
    EXPECT_TRUE(Stock(ConsumablesType::Magnet).IsBought());
    const int coinsLeft = StatisticsManager::Coins();
    EXPECT_LT(coinsLeft, 1000);

    // Coming back to the menu frees the buttons, but not the choice.
    Tap("Achievements");
    Until("screen show Achievements");
    Tap("Settings");
    Tap("Magnet");
    Until("sound button_x_v1", 1);
    EXPECT_EQ(StatisticsManager::Coins(), coinsLeft);
    EXPECT_EQ(Trace::Count("booster_magnet_buy"), 1);
    EXPECT_EQ(Trace::Count("booster_shield_buy"), 0);
}

TEST_F(MenuScreenElementsTest, TooFewCoinsLeadToTheBank) {
    EnterMenu();
    Tap("Magnet");
    Until("popup show MiniBank", 1);
    EXPECT_FALSE(Stock(ConsumablesType::Magnet).IsBought());
}

TEST_F(MenuScreenElementsTest, TheFirstLessonLeavesOnlyItsBoosterToTap) {
    PlayerStore::SetInt("coins_count", 1000);
    PlayerStore::SetInt("is_first_use_booster_complete", 0);
    EnterMenu();
    EXPECT_THAT(Reachable(), ElementsAre("Magnet"));

    Tap("Magnet");
    UntilShown("Pull down and let go!", 1);
    Throw();
}

TEST_F(MenuScreenElementsTest, TheReminderCanBeIgnored) {
    PlayerStore::SetInt("coins_count", 1000);
    PlayerStore::SetInt("matches_count_without_use_booster", 100);
    EnterMenu();
    // The finger only points: unlike in the first lesson, the throw goes ahead without a booster
    // being tapped.
    EXPECT_TRUE(Scene::Find("BoosterFinger"));
    Throw();
}

TEST_F(MenuScreenElementsTest, TheTabCountsDownToTheNextChestAndThenLeavesItsCaptionAlone) {
    EnterMenu();
    EXPECT_FALSE(Scene::Find("Offer"));

    StatisticsManager::LevelCompleteCount = 3;
    ProposalsManager& offers = *ProposalsManager::Instance();
    offers.UpdateProposals();
    ASSERT_EQ(offers.ActiveMenuProposal()->ProposalType(), MenuProposalType::FreeChest);
    offers.ActiveMenuProposal()->DisappearProposal();
    // The countdown starts from just under 30 minutes, so skipping 31 carries it past its end.
    UntilShown("00:29:57", 4);

    // The countdown's own timer is still running when the chest comes back.
    Skip(31 * 60);
    offers.UpdateProposals();
    ProposalsManager::OnUpdateProposal();
    // Gives the old timer a second in which to tick. The caption must still be the chest's own.
    Wait(1);
    EXPECT_THAT(ScreenContents::Read().texts, testing::Contains("Free chest"));
}

// A booster whose purchase is undone at any step is not armed, costs nothing, and the counter shows no coins that the
// player does not hold; bought again, it is paid and armed once.
TEST_F(MenuScreenElementsTest, ABoosterWhosePurchaseIsUndoneIsNotArmed) {
    PlayerStore::SetInt("coins_count", 755);
    EnterMenu();
    Object listener;
    std::optional<int> shown;
    StatisticsManager::OnCoinsChanged.Add(&listener, [&](int coins) { shown = coins; });
    for (const SettlementStrike& strike : StrikesOf("coins-shop")) {
        SCOPED_TRACE(fmt::format("{} {}", strike.step, strike.isAfter));
        SetSettlementStrike(strike);
        Tap("Magnet");
        Wait(1);
        EXPECT_FALSE(Stock(ConsumablesType::Magnet).IsBought());
        EXPECT_EQ(StatisticsManager::Coins(), 755);
        // If no change is announced, shown stays empty, which is as good as hearing 755 again.
        EXPECT_EQ(shown.value_or(755), 755);
    }
    SetSettlementStrike(std::nullopt);
    Tap("Magnet");
    Wait(1);
    EXPECT_TRUE(Stock(ConsumablesType::Magnet).IsBought());
    // 755 less 455 is 300, the price paid once, although the purchase was also tried under each
    // strike.
    EXPECT_EQ(StatisticsManager::Coins(), 455);
    EXPECT_EQ(shown, 455);
    EXPECT_EQ(Trace::Count("booster_magnet_buy"), 1);
}
