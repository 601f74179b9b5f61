#include "gui/core/GUIManager.h"
#include "meta/MenuTest.h"
#include "meta/gifts/DailyGiftScreen.h"
#include "meta/gifts/GiftManager.h"

namespace {

using testing::ElementsAre;

class GiftsTest : public MenuTest {
protected:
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
    EXPECT_EQ(timesShown("Day 2"), 2);
    EXPECT_EQ(timesShown("Claimed"), 0);
    screen.DisableCurrentRewatdInfo();
    EXPECT_EQ(timesShown("Claimed"), 1);
    EXPECT_EQ(timesShown("Lucky chest"), 0);
}

}  // namespace
