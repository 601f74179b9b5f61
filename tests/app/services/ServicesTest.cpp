/*
 * Drives the menu's services through the whole simulated game: a test opens a popup, taps buttons
 * by their labels, waits for time or a trace line, then checks the trace, the saved preferences or
 * a manager. EnterMenu has to come first in each test. Trace counts are totals, so what an earlier
 * step wrote still counts in a later check.
 */
#include "gui/core/GUIManager.h"
#include "gui/toolkit/CircleScrollView.h"
#include "harness/MenuGameTest.h"
#include "services/age/AgePopup.h"
#include "services/device/NotificationManager.h"
#include "services/social/GameCenterManager.h"
#include "services/social/SubscribeManager.h"

namespace {

using Services = MenuGameTest;

TEST_F(Services, TheAgeWheelKeepsItsRowsHoweverFarItJumps) {
    EnterMenu();
    std::vector<bool> answers;
    AgePopup::OnAgeSelected.Add([&](bool isAdult) { answers.push_back(isAdult); });
    // Rows down from 25. The blank row takes no answer.
    const std::pair<int, const char*> cases[] = {{9, "16"}, {11, "1-15"}, {13, "99"}, {-74, "99"}, {10, nullptr}};
    for (const auto& [rows, age] : cases) {
        GUIManager::ShowPopup(PopupType::SelectAge);
        Wait(0.5);
        CircleScrollView& wheel = *GUIManager::ActivePopup()->GetObject().GetComponentInChildren<CircleScrollView>();
        // A row is 72 units high and 25 sits three rows down, so 9 rows further is 72 * 12 = 864.
        // The cases 13 and -74 lie 87 rows apart, one full turn of the wheel, which is why both
        // answer 99.
        wheel.contentContainer->SetLocalPosition({0, 72 * (3 + rows), 0});
        wheel.ContentPositionChangedManually();
        wheel.OnFinishedSnap(nullptr);
        if (!age) {
            EXPECT_THROW(Tap("Enter", 1), std::exception);
            break;
        }
        Tap("Enter");
        Until(fmt::format(R"({{\"value\": {}}})", age));
        Until("popup hide SelectAge");
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false, true, true));
}

TEST_F(Services, RemindersWaitForTheirSwitchAndForNineInTheMorning) {
    EnterMenu();
    const auto remind = [] {
        NotificationManager::RegisterNotification(NotificationManager::LocalNotificationType::OfflineCoins,
                                                  DateTime::Of({2026, 1, 31, 7, 30}), 2);
    };
    remind();
    EXPECT_EQ(Trace::Count("offline_earnings_notification"), 0);

    NotificationManager::IsEnableNotification = true;
    PlayerStore::SetInt("notification_offline_money", 1500);
    remind();
    // Half past seven is before nine, so the first reminder falls on the same day and the second
    // on the next, across the end of the month.
    for (const char* once : {"\"01/31/2026 09:00:00\"", "\"02/01/2026 09:00:00\""}) EXPECT_EQ(Trace::Count(once), 1);
    EXPECT_EQ(Trace::Count("1.5K coins"), 2);
    EXPECT_EQ(Trace::Count("offline_earnings_notification"), 3) << "The old series is cancelled first";
}

TEST_F(Services, EachPageIsOfferedOnceAndTheLoginComesByItself) {
    EnterMenu();
    // Read this before any waiting: the login arrives during the waits below, without a tap that
    // asks for it.
    EXPECT_EQ(GameCenterManager::Instance()->UserName(), std::nullopt);
    for (const char* key : {"prefix_open_link_VeInstSubscribe", "prefix_open_link_KoInstSubscribe"}) {
        EXPECT_TRUE(SubscribeManager::Instance()->IsAvailable());
        GUIManager::ShowPopup(PopupType::Subscribe);
        Tap("Send");
        Wait(3);
        EXPECT_EQ(PlayerStore::GetInt(key), 1);
    }
    EXPECT_FALSE(SubscribeManager::Instance()->IsAvailable());
    EXPECT_EQ(GameCenterManager::Instance()->UserName(), "Player");
}

TEST_F(Services, AnInvitationClosesItsPopupWhenTheShareSheetDoes) {
    EnterMenu();
    GUIManager::ShowPopup(PopupType::Invite);
    Tap("Send");
    Tap("Cancel");
    Until("popup hide Invite");
}

}  // namespace
