/*
 * Drives the daily gift screen in a running game and checks the coins, calendar position, screen
 * texts and analytics that follow. OpenGifts writes the two stored numbers that place the player
 * in a calendar and then shows the screen, so a test starts on the day it needs without claiming
 * up to it. The last test also arms a strike at each settlement step in turn, to see the claim
 * undone and then repeated.
 */
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "meta/MenuTest.h"
#include "meta/gifts/DailyGiftScreen.h"
#include "meta/gifts/GiftManager.h"
#include "phone/screen/PhoneScreen.h"

namespace {

using testing::ElementsAre;

/// Each step of a settlement, struck before it and after it.
std::vector<SettlementStrike> StrikesOf(const char* flow) {
    // Three steps with two sides each make six strikes, ordered price before, price after, goods
    // before and so on.
    std::vector<SettlementStrike> strikes;
    for (const char* step : {"price", "goods", "claim"}) {
        for (const bool isAfter : {false, true}) strikes.push_back({flow, step, isAfter});
    }
    return strikes;
}

class GiftsTest : public MenuTest {
protected:
    void TearDown() override {
        // TearDown runs even when a test ends early on a fatal failure, so an armed strike can't
        // reach the next test.
        SetSettlementStrike(std::nullopt);
        MenuTest::TearDown();
    }

    void OpenGifts(int sequence, int day) {
        PlayerStore::SetInt("gift_sequence_number", sequence);
        PlayerStore::SetInt("last_gift_number", day);
        GUIManager::ShowScreen(GUIScreenType::Gift);
        Wait(2);
    }
};

TEST_F(GiftsTest, TheLastGiftPaysItsOwnValueAndTurnsToTheOtherCalendar) {
    EnterMenu();
    for (const int sequence : {0, 1}) {
        const int before = StatisticsManager::Coins();
        // Days count from 0 and a calendar has 15 cells, so 14 is the last. Claiming it takes the
        // number back to 0 and the sequence from 0 to 1, or from 1 to 0.
        OpenGifts(sequence, 14);
        Tap("Claim");
        UntilShown("Day 1");
        Until("screen hide Gift");
        Wait(2);
        EXPECT_EQ(StatisticsManager::Coins(), before + 1505);
        EXPECT_EQ(GiftManager::CurrentSequenceNumber(), 1 - sequence);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 0);
        EXPECT_EQ(GiftManager::Instance()->CellsInfo().size(), 15u);
    }
    const AnalyticsParameters claim{{"type", 1505}};
    EXPECT_THAT(Reported("daily_gift_claim"), ElementsAre(claim, claim));
}

TEST_F(GiftsTest, DamagedNumbersReadAsTheFirstGiftOfTheFirstCalendar) {
    EnterMenu();
    // Valid days are 0 to 14, so -3 and 15 fall outside on either side.
    for (const int day : {-3, 15, std::numeric_limits<int>::min()}) {
        PlayerStore::SetInt("gift_sequence_number", 7);
        PlayerStore::SetInt("last_gift_number", day);
        EXPECT_EQ(GiftManager::CurrentSequenceNumber(), 0);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 0) << day;
    }
    OpenGifts(7, 15);
    Tap("Claim");
    Wait(0.1);
    EXPECT_EQ(StatisticsManager::Coins(), 505);
}

TEST_F(GiftsTest, ThePanelCanShowTomorrowsGiftOrTodaysAsClaimed) {
    EnterMenu();
    OpenGifts(0, 0);
    const auto timesShown = [](const std::string& text) {
        return std::ranges::count(ScreenContents::Read().texts, text);
    };
    auto& screen = dynamic_cast<DailyGiftScreen&>(*GUIManager::ActiveScreen());
    EXPECT_EQ(timesShown("Day 2"), 1);
    screen.SetNextrewardInfo();
    // The calendar already shows "Day 2" once, so the panel's copy makes two.
    EXPECT_EQ(timesShown("Day 2"), 2);
    EXPECT_EQ(timesShown("Claimed"), 0);
    screen.DisableCurrentRewatdInfo();
    EXPECT_EQ(timesShown("Claimed"), 1);
    EXPECT_EQ(timesShown("Lucky chest"), 0);
}

// A claim undone at any step leaves the screen as it was, taking input with the gift still on offer, and tells the
// player; the gift can then be claimed again, once.
TEST_F(GiftsTest, AClaimThatIsUndoneLeavesTheScreenToTryAgain) {
    EnterMenu();
    std::vector<std::string> toasts;
    PhoneScreen::OnToast.Add([&](const std::string& text) { toasts.push_back(text); });
    for (const SettlementStrike& strike : StrikesOf("daily-gift")) {
        SCOPED_TRACE(fmt::format("{} {}", strike.step, strike.isAfter));
        toasts.clear();
        SetSettlementStrike(strike);
        // This also puts the day back to 0, which the previous round's successful claim had moved
        // to 1.
        OpenGifts(0, 0);
        const int before = StatisticsManager::Coins();
        Tap("Claim");
        Wait(1);
        EXPECT_TRUE(IsInputFree());
        EXPECT_EQ(StatisticsManager::Coins(), before);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 0);
        EXPECT_EQ(std::ranges::count(ScreenContents::Read().texts, "Claimed"), 0);
        EXPECT_EQ(toasts.size(), 1u);

        // The screen isn't reopened here, so the second tap proves that the same screen still
        // works.
        SetSettlementStrike(std::nullopt);
        Tap("Claim");
        Until("screen hide Gift");
        Wait(1);
        EXPECT_EQ(StatisticsManager::Coins(), before + 505);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 1);
    }
    // Each of the six rounds has one undone claim and one that succeeds. Reporting the undone ones
    // too would give twelve.
    EXPECT_EQ(Reported("daily_gift_claim").size(), 6u);
}

}  // namespace
