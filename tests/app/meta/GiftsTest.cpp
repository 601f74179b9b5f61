#include "app/meta/MenuTest.h"
#include "frame/app/GameManager.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIManager.h"
#include "harness/Strikes.h"
#include "meta/gifts/DailyGiftScreen.h"
#include "meta/gifts/GiftManager.h"
#include "meta/offers/MenuProposalBase.h"
#include "meta/offers/ProposalsManager.h"
#include "phone/screen/PhoneScreen.h"
#include "services/device/NotificationManager.h"

namespace {

using testing::ElementsAre;

class GiftsTest : public MenuTest {
protected:
    void TearDown() override {
        SetSettlementStrike(std::nullopt);
        MenuTest::TearDown();
    }

    static MenuProposalType Tab() {
        const MenuProposalBase* offer = ProposalsManager::Instance()->ActiveMenuProposal();
        return offer ? offer->ProposalType() : MenuProposalType::None;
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

// A claim undone at any step leaves the screen as it was, taking input with the gift still on offer, and tells the
// player; the gift can then be claimed again, once.
// Nor are the reminders handed to the phone, nor the offers chosen anew, for a claim that is undone.
TEST_F(GiftsTest, AClaimThatIsUndoneLeavesTheScreenToTryAgain) {
    // The first gift claimed turns the reminders on, and each claim uses the tab's offer up.
    PlayerStore::SetInt("tutorial_dailygift_open", 0);
    PlayerStore::SetInt("is_enable_notification_key", 0);
    PlayerStore::SetInt("level_complete_count", 3);
    CustomPlayerPrefs::SetDateTime("menu_proposal_DailyGift", DateTime::UtcNow().AddDays(-2));
    PlayerStore::SetInt("is_subscription_active_once", 1);  // A past member, whom the club is not offered again.
    EnterMenu();
    std::vector<std::string> toasts;
    PhoneScreen::OnToast.Add([&](const std::string& text) { toasts.push_back(text); });
    Object listener;
    int offersChosen = 0;
    ProposalsManager::OnUpdateProposal.Add(&listener, [&] { ++offersChosen; });
    const auto reminders = [] {
        return std::pair(Trace::Count("daily_gift_notification"), Trace::Count("daily_notification"));
    };
    for (const SettlementStrike& strike : StrikesOf("daily-gift")) {
        SCOPED_TRACE(fmt::format("{} {}", strike.step, strike.isAfter));
        toasts.clear();
        CustomPlayerPrefs::SetDateTime("menu_proposal_FreeChest", GameManager::CurrentDateTime());
        ProposalsManager::LastFoolishPopupDate = GameManager::CurrentDateTime().AddDays(1);
        ProposalsManager::Instance()->UpdateProposals();
        ASSERT_EQ(Tab(), MenuProposalType::DailyGift);
        SetSettlementStrike(strike);
        OpenGifts(0, 0);
        const int before = StatisticsManager::Coins();
        const auto remindedBefore = reminders();
        const bool wasEnabled = NotificationManager::IsEnableNotification;
        offersChosen = 0;
        Tap("Claim");
        Wait(1);
        EXPECT_TRUE(IsInputFree());
        EXPECT_EQ(StatisticsManager::Coins(), before);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 0);
        EXPECT_EQ(std::ranges::count(ScreenContents::Read().texts, "Claimed"), 0);
        // The reminders that fall due while the game is open are toasts too.
        EXPECT_EQ(std::ranges::count_if(toasts, [](const std::string& text) { return text.starts_with("Something"); }),
                  1);
        EXPECT_EQ(reminders(), remindedBefore);
        EXPECT_EQ(NotificationManager::IsEnableNotification.Get(), wasEnabled);
        EXPECT_EQ(offersChosen, 0);
        EXPECT_EQ(Tab(), MenuProposalType::DailyGift);

        SetSettlementStrike(std::nullopt);
        Tap("Claim");
        Until("screen hide Gift");
        Wait(1);
        EXPECT_EQ(StatisticsManager::Coins(), before + 505);
        EXPECT_EQ(GiftManager::CurrentGiftNumber(), 1);
        // Paid, the claim schedules both series anew: each is cancelled, then set for its days.
        EXPECT_GT(reminders().first, remindedBefore.first);
        EXPECT_GT(reminders().second, remindedBefore.second);
        EXPECT_GE(offersChosen, 1);
        EXPECT_NE(Tab(), MenuProposalType::DailyGift);
        // The next day's offer.
        Skip(86'400);
    }
    EXPECT_EQ(Reported("daily_gift_claim").size(), 6u);
}

}  // namespace
