/*
 * Checks how a membership pays its daily reward while the simulated clock jumps forward and back.
 * A test buys a plan through the store, moves the clock with SkipHours, and compares the days that
 * Claim collects with those it expects. The day of the purchase counts as the first, and another
 * falls due with each 24 hours from then on. Ending a plan goes through the phone's settings, as
 * the store would report it.
 */
#include "app/shop/ShopTest.h"
#include "engine/host/UserSettings.h"
#include "frame/app/TimeChecker.h"
#include "gui/core/GUIManager.h"
#include "meta/offers/ProposalsManager.h"
#include "platform/store/QvStoreManager.h"
#include "shop/subscription/SubscriptionManager.h"

namespace {

class MembershipTest : public ShopTest {
protected:
    // Skip takes seconds. Negative hours turn the clock back.
    void SkipHours(double hours) { Skip(hours * 3600); }

    // The setting alone changes nothing in the game; the frame gives it the chance to notice that
    // the plan has ended.
    void EndMembership() {
        UserSettings::Set("phone.subscription", std::string("expire"));
        Frame();
    }

    static int DaysDue() { return SubscriptionManager::SubscriptionRewardCount(); }

    // The count is taken before the claim, since the claim brings it down to zero.
    static int Claim() {
        const int days = DaysDue();
        SubscriptionManager::ClaimReward();
        return days;
    }
};

TEST_F(MembershipTest, EveryDayIsPaidOnceAcrossRenewals) {
    EXPECT_EQ(DaysDue(), 0);
    BuyInStore("diamondweek");
    EXPECT_EQ(SubscriptionManager::ActiveSubscription(), "diamondweek");

    // 77 hours after the purchase, three further days have begun, which makes four with the first.
    SkipHours(3 * 24 + 5);
    EXPECT_EQ(DaysDue(), 4);
    EXPECT_EQ(Claim(), 4) << "Counting must not use up the day of the purchase";
    EXPECT_EQ(DaysDue(), 0);

    // This reaches 95.9 hours after the purchase, just short of the fifth day, and the next step
    // reaches 96.1. Days are counted from the purchase: 24 hours from the claim would end only at
    // 101.
    SkipHours(18.9);
    EXPECT_EQ(DaysDue(), 0);
    SkipHours(0.2);
    EXPECT_EQ(Claim(), 1);

    // This carries the plan past the 168 hours of its first week, so the five days span a renewal.
    SkipHours(5 * 24);
    EXPECT_EQ(Claim(), 5);
    EXPECT_EQ(DaysDue(), 0);
}

TEST_F(MembershipTest, NothingIsDueDuringABreakAndAReturnStartsAfresh) {
    BuyInStore("diamondweek");
    Claim();
    // Two more days fall due in these 50 hours and are left unclaimed. Once the plan has ended,
    // they are not paid either.
    SkipHours(50);
    EndMembership();
    SkipHours(100);
    EXPECT_FALSE(SubscriptionManager::IsSubscriptionActive());
    EXPECT_EQ(Claim(), 0);

    SkipHours(100);
    BuyInStore("diamondmonth");
    // The new plan counts from its own purchase: its first day and one more, with nothing for the
    // gap.
    SkipHours(30);
    EXPECT_EQ(Claim(), 2);
    EXPECT_EQ(DaysDue(), 0);
}

// A day forward and back, three times, then three days forward and back, three times: each day is paid once.
TEST_F(MembershipTest, AClockSentBackAndForthPaysEachDayOnce) {
    BuyInStore("diamondmonth");
    int days = Claim();
    // The first claim pays 1. The trips of 24 hours add 1 in all, and those of 72 hours add 2, for
    // the third and fourth day. The 96 hours after the loop add the fifth.
    for (const double hours : {24.0, 72.0}) {
        for (int trip = 0; trip < 3; ++trip) {
            SkipHours(hours);
            days += Claim();
            SkipHours(-hours);
            days += Claim();
        }
    }
    SkipHours(4 * 24);
    days += Claim();
    EXPECT_EQ(days, 5);  // The day of the purchase and the four after it.
}

TEST_F(MembershipTest, TurningTheClockBackRevivesNothing) {
    BuyInStore("diamondweek");
    SkipHours(24);
    EndMembership();
    // The last known real time is now an hour ahead of the clock. Going back 12 hours then lands
    // inside the week that was paid for, where the ended plan must stay ended.
    TimeChecker::LastRealUtcDate = DateTime::UtcNow().AddHours(1);
    SkipHours(-12);
    EXPECT_FALSE(SubscriptionManager::IsSubscriptionActive());
}

// A clock set back after a purchase leaves the plan's start ahead of now. The plan runs all the same, its perks with
// it, and no second plan is sold; past its end, the club is on offer again.
TEST_F(MembershipTest, APlanRunsUntilItsEndWhereverAClockSetBackHasPutItsStart) {
    BuyInStore("diamondmonth");
    EXPECT_EQ(Claim(), 1);
    const int coins = Coins();
    for (const double hours : {1.0 / 60, 1.0, 24.0}) {
        SkipHours(-hours);
        Frame();
        EXPECT_TRUE(SubscriptionManager::IsSubscriptionActive()) << hours;
        EXPECT_EQ(SubscriptionManager::ActiveSubscription(), "diamondmonth") << hours;
        EXPECT_EQ(QvStoreManager::SubscriptionForDate(DateTime::UtcNow()).productID,
                  ShopManager::FindItem("diamondmonth")->BundleProductID())
            << hours;
        EXPECT_EQ(DaysDue(), 0) << hours;
        EXPECT_EQ(ProposalsManager::Instance()->GetDiamondshipPopup(), PopupType::None) << hours;
        const Answers second = Buy("diamondyear", CurrencyType::Real);
        // No frame has run since the call, so the refusal must come at once. The size is asserted
        // because front() needs an answer to read.
        ASSERT_EQ(second->size(), 1u) << hours;
        EXPECT_FALSE(second->front()->IsSuccessful()) << hours;
        EXPECT_EQ(Claim(), 0) << hours;
        // Puts the clock right again, so that each round starts from the same moment and only its
        // own shift is tested.
        SkipHours(hours);
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Trace::Count("QvStoreManagerPurchaseProduct"), 1);

    SkipHours(24);
    EXPECT_EQ(Claim(), 1);
    EndMembership();
    SkipHours(24);
    EXPECT_FALSE(SubscriptionManager::IsSubscriptionActive());
    EXPECT_EQ(QvStoreManager::SubscriptionForDate(DateTime::UtcNow()).productID, "");
    EXPECT_EQ(DaysDue(), 0);
    // Over, so it may be sold again.
    BuyInStore("diamondyear");
    EXPECT_EQ(SubscriptionManager::ActiveSubscription(), "diamondyear");
    EXPECT_EQ(Trace::Count("QvStoreManagerPurchaseProduct"), 2);
}

TEST_F(MembershipTest, ADayThatFallsDueWhileTheRewardIsOpenIsPaidToo) {
    BuyInStore("diamondweek");
    GUIManager::ShowPopup(PopupType::SubscriptionReward);
    UntilShown("Club reward");
    // A second day falls due while the popup still shows the count it opened with. The tap has to
    // pay for both.
    SkipHours(25);
    Tap("Claim");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(DaysDue(), 0);
}

TEST_F(MembershipTest, OffersThatChangeBehindTheRewardDoNotBringItBack) {
    BuyInStore("diamondweek");
    GUIManager::ShowPopup(PopupType::SubscriptionReward);
    ProposalsManager::Instance()->UpdateProposals();
    Tap("Claim");
    Wait(3);
    EXPECT_EQ(Trace::Count("popup show SubscriptionReward"), 1);
}

TEST_F(MembershipTest, AnalyticsLearnsOfANewPlanWithinThreeMinutes) {
    EXPECT_EQ(Trace::Count(R"("diamond_membership_type", "simple")"), 1);
    BuyInStore("diamondyear");
    // Three minutes and a second to spare.
    Until(R"("diamond_membership_type", "year")", 181);
}

}  // namespace
