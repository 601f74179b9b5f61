/*
 * Plays flights and checks what they do to the magnet and to the hearts, which a loss uses up and
 * a clock gives back until there are five. Tests set heart counts inside Grant, which supplies the
 * Settling that SetCount asks for. They move time in two ways: by pushing the running timer past
 * its end, or by rewriting the stored due time while the game is minimised and then restoring it.
 */
#include "flight/FlightTest.h"
#include "flight/consumables/ConsumableHearth.h"
#include "flight/consumables/ConsumableInfo.h"
#include "frame/app/GameManager.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "harness/Grant.h"
#include "screens/popups/PausePopup.h"
#include "shop/ShopManager.h"

using testing::ElementsAre;

namespace {

class ConsumablesTest : public FlightTest {
protected:
    static ConsumableHearth& Hearts() { return dynamic_cast<ConsumableHearth&>(Consumable(ConsumablesType::Heart)); }
    // There may be no timer at all, which counts as not refilling.
    static bool IsRefilling() { return Hearts().AppearTimer() && Hearts().AppearTimer()->IsStarted(); }
    // Needs a timer to be there. It goes one second past what is left, so that rounding cannot
    // leave the timer just short of its end.
    void RunOutTheClock() {
        Hearts().UpdateConsumable(Hearts().AppearTimer()->LeftTime() + 1);
        Frame();
    }
};

TEST_F(ConsumablesTest, TheMagnetGathersCoinsWithinItsReachForOneFlight) {
    Start();
    ConsumableObject& magnet = Consumable(ConsumablesType::Magnet);
    ShopManager::Buy(magnet.CachedConsumableInfo(), CurrencyType::Free);
    magnet.SetIsBought(true);
    for (const float y : {8.0f, 12.0f, 20.0f}) Add(ObstacleTypes::Coin, {3.5f, y});
    // On the other side of the field from the three coins, and so out of the magnet's reach.
    const auto beyondReach = Add(ObstacleTypes::Coin, {-4.9f, 15});

    Throw();
    EXPECT_EQ(magnet.Count(), 0);
    EXPECT_THAT(Reported("booster_use", "content_type"), ElementsAre(AnalyticsValue("Magnet")));
    Until("state ResultLose");
    EXPECT_EQ(hits[ObstacleTypes::Coin], 3);
    // The handle still finds its object, so this coin was not collected.
    EXPECT_TRUE(beyondReach);
    EXPECT_FALSE(magnet.IsActive() || magnet.IsBought());
}

TEST_F(ConsumablesTest, ALossCostsAHeartWhichComesBackOnTheClock) {
    StartFlying();
    Until("state ResultLose");
    EXPECT_EQ(Hearts().Count(), 4);
    EXPECT_NEAR(Hearts().AppearTimer()->LeftTime(), 1800, 1);

    // Down from 4, so that two rounds of the clock are needed. The timer must go on after the
    // first and stop after the second, at five.
    Grant([](const Settling& settling) { Hearts().SetCount(3, settling); });
    RunOutTheClock();
    EXPECT_EQ(Hearts().Count(), 4);
    RunOutTheClock();
    EXPECT_EQ(Hearts().Count(), 5);
    EXPECT_FALSE(IsRefilling());
}

TEST_F(ConsumablesTest, ALossInTheTutorialNeitherTakesAHeartNorStartsTheClock) {
    SetTutorialPhasesDone(2);
    StartFlying();
    Until("state ResultLose");
    EXPECT_EQ(Hearts().Count(), 5);
    EXPECT_FALSE(IsRefilling());
    // No due time may be stored either, or a later start would find a refill to catch up with.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("consumable_hearth_appear_date_time"));
}

TEST_F(ConsumablesTest, GivingUpCostsAHeartOnlyHighUp) {
    StartFlying();
    // The limit is 30 and belongs to the free side: giving up at 30.0 leaves 5 hearts, at 30.1 it
    // leaves 4.
    for (const auto& [height, left] : {std::pair(30.0f, 5), {30.1f, 4}}) {
        Shoot({0, height}, {0, 0});
        PausePopup::OnHomeButtonClick();
        EXPECT_EQ(Hearts().Count(), left);
    }
}

TEST_F(ConsumablesTest, HeartsCatchUpWithTheTimeSpentAway) {
    Start();
    struct Case {
        int before;
        // Seconds since the next heart was due: negative if that is still to come, empty if no due
        // time is stored.
        std::optional<double> overdue;
        int after;
        float nextIn;
    };
    // One heart comes at the due time and one for each full 1800 seconds after it. From 0 hearts
    // and 3700 seconds overdue that is 1 + 2 = 3, with 100 seconds already run of the next, so
    // 1700 are left. Without a due time the hearts are full, and a count of 8 is not cut back to
    // 5.
    for (const Case& test : {Case{2, 4200, 5},
                             {1, 100, 2, 1700},
                             {0, 3700, 3, 1700},
                             {3, -600, 3, 600},
                             {0, {}, 5},
                             {8, 9000, 8},
                             // Due a year ahead: the clock has been set back, and the heart is one heart's time away.
                             {1, -365 * 86400.0, 1, 1800}}) {
        // The count and the due time are changed while the game is away, so that Restore has to
        // work from them.
        Minimise();
        Grant([&](const Settling& settling) { Hearts().SetCount(test.before, settling); });
        // Each case is a save of its own, with no heart paid before its due time.
        PlayerStore::DeleteKey("paid_consumable_hearth_appear_date_time");
        CustomPlayerPrefs::SetDateTime(
            "consumable_hearth_appear_date_time",
            test.overdue ? GameManager::CurrentDateTime().AddSeconds(-*test.overdue) : DateTime());
        Restore();
        Frame();
        EXPECT_EQ(PlayerStore::GetInt("consumable_Heart"), test.after) << test.before;
        EXPECT_NEAR(IsRefilling() ? Hearts().AppearTimer()->LeftTime() : 0, test.nextIn, 1) << test.before;
    }
}

TEST_F(ConsumablesTest, APackAddsFiveHeartsBeyondFull) {
    Start();
    Grant([](const Settling& settling) { Hearts().SetCount(3, settling); });
    for (ConsumableInfo* item : ShopManager::Consumables()) {
        if (item->GetConsumablesType() == ConsumablesType::HeartsMultyItem)
            Grant([item](const Settling& settling) { item->PurchaseComplete(settling); });
    }
    // 3 + 5: the pack is not cut off at the five where the clock stops.
    EXPECT_EQ(Hearts().Count(), 8);
    EXPECT_EQ(Consumable(ConsumablesType::Magnet).Count(), 0);
}

}  // namespace
