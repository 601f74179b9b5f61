/*
 * Checks when the menu makes its offers and what they pay: coins for time away, the daily gift,
 * the free chest, the subscription and double coins. A test usually writes saved dates and counts
 * first, then enters the menu, moves the clock and looks at the active offer, the popups or the
 * coins. Keys that the launch reads must be written before EnterMenu. The offers share static
 * state, such as the appear times and the date of the last popup, so a test sets what it relies
 * on.
 */
#include "app/meta/MenuTest.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "meta/offers/FreeChestProposal.h"
#include "meta/offers/GUIProposalTab.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/offers/X2CoinsProposal.h"

namespace {

class OffersTest : public MenuTest {
protected:
    static ProposalsManager& Offers() { return *ProposalsManager::Instance(); }
    // Gives None when no offer is active, so that tests can compare types without a null check.
    static MenuProposalType Tab() {
        const MenuProposalBase* offer = Offers().ActiveMenuProposal();
        return offer ? offer->ProposalType() : MenuProposalType::None;
    }
    /// Far enough for the free chest, with the offers that would come before it resting.
    static void UnlockChest() {
        PlayerStore::SetInt("level_complete_count", 3);
        CustomPlayerPrefs::SetDateTime("menu_proposal_DailyGift", DateTime::UtcNow());
        // The subscription waits an hour from this date, so a date one day ahead keeps it away for
        // about 25 hours.
        ProposalsManager::LastFoolishPopupDate = DateTime::UtcNow().AddDays(1);
    }
};

TEST_F(OffersTest, PaysForTimeAwayUpToADayAndEndsThePeriod) {
    EnterMenu();
    // One second earns 20, half a day 510 and a whole day 1010; 900,000 seconds, over ten days,
    // earns no more than one day.
    for (const auto& [seconds, coins] :
         {std::pair{1, 20.0f}, {43'200, 510.0f}, {86'400, 1010.0f}, {900'000, 1010.0f}}) {
        // Each case is a save of its own, whose period began so long ago.
        PlayerStore::DeleteKey("paid_offline_reward_date_key");
        // The first call puts the start of the period in the past and the second reports the
        // present, so the reward covers the time between them.
        ProposalsManager::SetLastRewardDate(GameManager::CurrentDateTime().AddSeconds(-seconds));
        ProposalsManager::SetLastRewardDate(GameManager::CurrentDateTime());
        EXPECT_EQ(ProposalsManager::GetOfflineReward(), coins) << seconds;
        // Until the coins are paid, a crash must leave them on offer.
        EXPECT_EQ(Offers().IsOfflineRewardAvailable(), seconds >= 60) << seconds;
        // Ending the period is what withdraws the reward; asking for its amount does not.
        ProposalsManager::EndOfflinePeriod();
        EXPECT_FALSE(Offers().IsOfflineRewardAvailable());
    }
}

// The gift of a day taken, the clock a day forward and back three times: the gift of the next day is taken once.
TEST_F(OffersTest, AClockSentBackAndForthOffersEachDaysGiftOnce) {
    PlayerStore::SetInt("level_complete_count", 3);
    CustomPlayerPrefs::SetDateTime("menu_proposal_DailyGift", DateTime::UtcNow().AddDays(-2));
    EnterMenu();
    int gifts = 0;
    // Uses up the active offer and counts it, but only if it is the daily gift; any other offer is
    // left alone.
    const auto take = [&] {
        MenuProposalBase* offer = Offers().GetMenuProposal();
        if (!offer || offer->ProposalType() != MenuProposalType::DailyGift) return;
        offer->DisappearProposal();
        ++gifts;
    };
    take();
    ASSERT_EQ(gifts, 1);
    for (int trip = 0; trip < 3; ++trip) {
        Skip(86'400);
        take();
        Skip(-86'400);
        take();
    }
    // This is the day that the trips already reached, so nothing is left to take: one gift at the
    // start and one on the first trip make 2.
    Skip(86'400);
    take();
    EXPECT_EQ(gifts, 2);
}

// Three short absences, one before the launch and two behind the subscription popup, end in a
// single payment of 20.
TEST_F(OffersTest, AnAbsenceBehindAnotherPopupIsPaidOnce) {
    ProposalsManager::LastOfflineRewardDate = DateTime::UtcNow().AddSeconds(-60);
    PlayerStore::SetInt("level_complete_count", 3);
    StatisticsManager::IsOneMoreChestActive = true;
    Until("popup show SubscriptionFoolish");
    Wait(1);
    LeaveFor(60);
    LeaveFor(60);
    GUIManager::ActivePopup()->Hide();
    Tap("Collect");
    Until("popup show SecondChest");
    Tap("Close");
    Wait(2);

    EXPECT_EQ(Trace::Count("popup show MoneyOffline"), 1);
    EXPECT_EQ(StatisticsManager::Coins(), 20);
}

// The first popup pays 20 for a minute. The half day that passes while it is open must survive its
// Collect and come back as a second popup worth 510.
TEST_F(OffersTest, AnAbsenceWhileTheOfflinePopupIsOpenIsNotLost) {
    EnterMenu();
    LeaveFor(60);
    Until("popup show MoneyOffline");
    LeaveFor(43'200);
    Tap("Collect");
    Until("popup show MoneyOffline");
    Tap("Collect");
    Until("popup hide MoneyOffline");

    EXPECT_EQ(StatisticsManager::Coins(), 20 + 510);
}

TEST_F(OffersTest, TheSubscriptionIsOfferedOnceAnHourAndNeverToAFormerMember) {
    EnterMenu();
    EXPECT_EQ(Offers().GetDiamondshipPopup(), PopupType::None);
    StatisticsManager::LevelCompleteCount = 3;
    // The hour is counted from here: after 59 minutes there is still no offer, and the sixtieth
    // brings it.
    ProposalsManager::LastFoolishPopupDate = GameManager::CurrentDateTime();
    Skip(59 * 60);
    EXPECT_EQ(Offers().GetDiamondshipPopup(), PopupType::None);
    Skip(60);
    EXPECT_EQ(Offers().GetDiamondshipPopup(), PopupType::SubscriptionFoolish);
    PlayerStore::SetInt("is_subscription_active_once", 1);
    EXPECT_EQ(Offers().GetDiamondshipPopup(), PopupType::None);
}

TEST_F(OffersTest, TheTabStaysEmptyAndQuietWhileEverythingIsLocked) {
    // Static, so that the handler needs no capture and its counter outlives the test body. It is
    // added before the menu is entered, to count rebuilds during the launch too.
    static int rebuilds = 0;
    ProposalsManager::OnUpdateProposal.Add([] { ++rebuilds; });
    EnterMenu();
    EXPECT_EQ(Tab(), MenuProposalType::None);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(OffersTest, TheCountdownHandsTheTabToTheChestWhenTheClockSaysSo) {
    UnlockChest();
    // The chest returns 1800 seconds after it was last taken, so a date 1790 seconds ago makes it
    // due in 10, in step with the appear time below.
    CustomPlayerPrefs::SetDateTime("menu_proposal_FreeChest", DateTime::UtcNow().AddSeconds(10 - 1800));
    FreeChestProposal::AppearTime = DateTime::UtcNow().AddSeconds(10);
    EnterMenu();
    EXPECT_EQ(Tab(), MenuProposalType::FreeChestWait);

    Skip(-5);  // The frames get ahead of the clock.
    // Whatever replaces the wait must be the chest at once. A countdown that trusted frames alone
    // would end 5 seconds before the clock allows the chest, and leave the tab to something else.
    ASSERT_TRUE(RunUntil([] { return Tab() != MenuProposalType::FreeChestWait; }));
    ASSERT_EQ(Tab(), MenuProposalType::FreeChest);

    Offers().ActiveMenuProposal()->DisappearProposal();
    EXPECT_EQ(Tab(), MenuProposalType::FreeChestWait);
    EXPECT_EQ(FreeChestProposal::AppearTime.Get(), GameManager::CurrentDateTime().AddMinutes(30));
    EXPECT_TRUE(StatisticsManager::IsOneMoreChestActive);
}

TEST_F(OffersTest, OffersThatFallDueDuringAMatchWaitForTheMenu) {
    UnlockChest();
    // Due 15 seconds after this point, which the minute away during the pause carries it past.
    CustomPlayerPrefs::SetDateTime("menu_proposal_FreeChest", DateTime::UtcNow().AddSeconds(15 - 1800));
    FreeChestProposal::AppearTime = DateTime::UtcNow().AddSeconds(15);
    EnterMenu();
    Swipe({540, 900}, {540, 400}, 1);
    Until("state Flying");
    Tap("Settings");
    Until("popup show Pause");
    LeaveFor(60);
    // The tab may change during the match, but the popup for the time away must hold back until
    // the player is in the menu again.
    ASSERT_TRUE(RunUntil([] { return Tab() == MenuProposalType::FreeChest; }));
    Tap("Resume");
    Until("popup hide Pause");
    Wait(0.2);
    ASSERT_EQ(Trace::Count("popup show MoneyOffline"), 0);

    Tap("Settings");
    Tap("Home");
    Until("state MainMenu");
    Tap("Collect");
    Until("popup hide MoneyOffline");
}

TEST_F(OffersTest, TheCountdownStartsAfreshWithEachChest) {
    UnlockChest();
    // A stale appear time, 10 minutes off, while the chest is already on offer. Taking the chest
    // must start a full 1800 seconds and not the 600 left over.
    FreeChestProposal::AppearTime = DateTime::UtcNow().AddMinutes(10);
    EnterMenu();
    ASSERT_EQ(Tab(), MenuProposalType::FreeChest);

    Offers().UseUp<FreeChestProposal>();
    EXPECT_FLOAT_EQ(dynamic_cast<TimedProposal&>(*Offers().ActiveMenuProposal()).ProposalTimer()->LeftTime(), 1800);
}

TEST_F(OffersTest, JoiningTheClubDoesNotCostAChestThatFellDueMeanwhile) {
    UnlockChest();
    // Must follow UnlockChest, which writes 3 to the same key.
    PlayerStore::SetInt("level_complete_count", 10);
    CustomPlayerPrefs::SetDateTime("menu_proposal_FreeChest", DateTime::UtcNow().AddSeconds(15 - 1800));
    FreeChestProposal::AppearTime = DateTime::UtcNow().AddSeconds(15);
    EnterMenu();
    Tap("Offer");
    Until("popup show Subscription");
    // The chest falls due while the subscription popup is open, so the purchase below is made with
    // it already in the tab.
    ASSERT_TRUE(RunUntil([] { return Tab() == MenuProposalType::FreeChest; }));

    Tap("Month");
    Tap("Buy");
    Until("popup hide Subscription");
    EXPECT_EQ(Tab(), MenuProposalType::FreeChest);
}

TEST_F(OffersTest, DoubleCoinsIsAtRestByTheTimeItReportsItsEnd) {
    EnterMenu();
    // Static because the captureless handler below reads it. An appear time of 0.05 minutes gives
    // a sale of 3 seconds.
    static auto& offer =
        Spawn<X2CoinsProposal>("X2CoinsProposal: {appearProposalMinutes: 0.05, proposalMinutesTime: 10}");
    // Stays empty if the end is never reported, so the comparison with false fails in that case as
    // well as when the offer is still available.
    static std::optional<bool> wasAvailable;
    MenuProposalBase::OnDisappearProposal.Add([] { wasAvailable = offer.IsProposalAvailable(); });
    offer.AppearProposal();
    EXPECT_FLOAT_EQ(offer.ProposalTimer()->LeftTime(), 3);
    Wait(3.2);
    EXPECT_EQ(wasAvailable, false);
    EXPECT_EQ(offer.ProposalTimer(), nullptr);

    // Another sale, that ran out while the game was closed.
    Skip(2 * 3600);
    const DateTime endedWhileClosed = GameManager::CurrentDateTime().AddHours(-1);
    X2CoinsProposal::AppearTime = endedWhileClosed;
    // Initialising notices that the stored end has passed: it becomes the last proposal time, and
    // the stored value is cleared to the minimum date.
    offer.IntializeProposal();
    EXPECT_EQ(offer.LastProposalTime(), endedWhileClosed);
    EXPECT_EQ(X2CoinsProposal::AppearTime.Get(), DateTime::MinValue());
}

TEST_F(OffersTest, TheMultiplierFollowsTheHighestStepReached) {
    EnterMenu();
    // The entries are out of order on purpose of the lookup: 3 refusals pass the step at 2 and
    // give 6, and 5 pass the step at 4 and give 8. Counts of 0 and 6 give 4, a multiplier that no
    // entry carries.
    const auto& offers = Spawn<ProposalsManager>(
        "ProposalsManager: {moneyFlyingPopupMultiplierInfos: [[X2, 0, 2], [X8, 4, 8], [X6, 2, 6]]}");
    for (const auto& [denied, multiplier] : {std::pair{0, 4}, {3, 6}, {5, 8}, {6, 4}}) {
        ProposalsManager::FlyingCoinsMultiplierDeniedCount = denied;
        EXPECT_EQ(offers.CalculateMoneyPopupMultiplierType(PopupType::MoneyFlying), multiplier) << denied;
    }
    EXPECT_EQ(offers.CalculateMoneyPopupMultiplierType(PopupType::DoubleCoins), 2);
}

TEST_F(OffersTest, ATabDressesAsItsOffer) {
    UnlockChest();
    EnterMenu();
    auto& tab = Spawn<GUIProposalTab>("extends: meta/proposal_tab");
    tab.Initialize(Offers().ActiveMenuProposal());
    // A null offer must not undress the tab, which keeps the chest's look and information.
    tab.Initialize(nullptr);
    EXPECT_EQ(tab.GetProposalInfo().proposalType, MenuProposalType::FreeChest);
    EXPECT_TRUE(tab.GetObject().FindDescendant("Chest")->IsActiveSelf());
}

}  // namespace
