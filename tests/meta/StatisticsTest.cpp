/*
 * Checks the player's statistics: coin announcements, play time, collision and return counts,
 * analytics routing and the booster hint. Most tests set stored values, move the game through
 * matches or absences, and then read the store, the reported events or the trace. The fixture adds
 * nothing to MenuTest, whose LeaveFor is what makes time pass in the background.
 */
#include "engine/host/Application.h"
#include "flight/obstacles/ObstacleBase.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "harness/Grant.h"
#include "meta/MenuTest.h"

namespace {

using StatisticsTest = MenuTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Told once the balance holds them, and within a settlement once its save does.
TEST_F(StatisticsTest, AnnouncesAGainAndAnExpenseAfterThem) {
    PlayerStore::SetInt("coins_count", 100);
    EnterMenu();
    // Static, so the listeners can use it without capturing it, and it is still there if one of
    // them is called after this function returns.
    static std::vector<std::string> heard;
    const auto note = [](const char* what) {
        // The balance is read when the listener is called, so each entry shows whether the change
        // had already been made: "add 50 at 150" means that the 50 were in.
        return
            [what](int value) { heard.push_back(fmt::format("{} {} at {}", what, value, StatisticsManager::Coins())); };
    };
    StatisticsManager::OnAddCoins.Add(note("add"));
    StatisticsManager::OnSubCoins.Add(note("sub"));
    StatisticsManager::OnCoinsChanged.Add(note("changed"));

    Grant([](const Settling& settling) {
        StatisticsManager::AddCoins(50, settling);
        // Still inside the settlement, so the gain has been requested but must not be announced
        // yet.
        EXPECT_THAT(heard, IsEmpty());
    });
    // The balance is 150, so spending 160 stops at 0 instead of going to -10, while the
    // announcement and the total spent both keep the full 160.
    StatisticsManager::SubCoins(160);
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(7, settling); });

    EXPECT_THAT(heard, ElementsAre("add 50 at 150", "changed 150 at 150", "changed 0 at 0", "sub 160 at 0",
                                   "add 7 at 7", "changed 7 at 7"));
    EXPECT_EQ(PlayerStore::GetInt("total_spend_coins"), 160);
}

TEST_F(StatisticsTest, CountsOnlyTheTimeInFront) {
    PlayerStore::SetFloat("minutes_in_game", 2);
    EnterMenu();
    Wait(13);
    LeaveFor(600);
    // EnterMenu waits 2 seconds and the test 13 more, a quarter of a minute on top of the stored
    // 2. Counting the 600 seconds away would give more than 12.
    EXPECT_NEAR(PlayerStore::GetFloat("minutes_in_game"), 2.25f, 0.01f);
    Wait(15);
    EXPECT_NEAR(StatisticsManager::MinutesInGame(), 2.5f, 0.01f);
}

TEST_F(StatisticsTest, ReportsAMatchsCollisionsOnceWhenItCloses) {
    EnterMenu();
    for (const char* obstacle : {"obstacles/spikes", "obstacles/gun", "obstacles/spikes"}) {
        // The event is raised directly on templates, so no flight has to be played.
        ObstacleBase::OnCollision(*Templates::Load(obstacle)->GetComponent<ObstacleBase>());
    }
    Cannonball::OnCollisionWithCharacter();
    StatisticsManager::SetMatchCount(7);
    // The second close comes without new collisions. If the first had not cleared the counts, each
    // obstacle would be reported twice.
    StatisticsManager::SetMatchCount(8);

    const auto hits = [](int count) { return AnalyticsParameters{{"count", count}, {"level_nm", "stage_1_1"}}; };
    EXPECT_THAT(Reported("obstruction_spikes"), ElementsAre(hits(2)));
    EXPECT_THAT(Reported("obstruction_gun"), ElementsAre(hits(1)));
    EXPECT_THAT(Reported("obstruction_trampoline"), IsEmpty());
    EXPECT_EQ(Trace::Count("matches_count_7"), 2);
    EXPECT_EQ(Trace::Count("matches_count_8"), 0);
}

TEST_F(StatisticsTest, SendsABareEventToTheChosenServicesButNotInDevelopment) {
    EnterMenu();
    const auto receivers = [](AnalyticsType type) {
        // The trace keeps growing, so remembering its length limits the search to lines written by
        // this one event.
        const std::size_t start = Trace::Lines().size();
        StatisticsManager::SendSimpleEvent("probe", type);
        std::vector<std::string> services;
        for (std::size_t i = start; i < Trace::Lines().size(); ++i) {
            for (const char* name : {"analytics probe", "Firebase", "Appsflyer", "Tenjin", "Tapjoy", "Facebook"}) {
                if (Trace::Lines()[i].find(name) != std::string::npos) services.emplace_back(name);
            }
        }
        return services;
    };

    EXPECT_THAT(receivers(AnalyticsType::DefaultGame | AnalyticsType::AppsFlyer),
                ElementsAre("analytics probe", "Firebase", "Appsflyer"));
    EXPECT_THAT(receivers(AnalyticsType::All),
                ElementsAre("analytics probe", "Appsflyer", "Tenjin", "Tapjoy", "Facebook"));
    Application::SetDevelopment(true);
    EXPECT_THAT(receivers(AnalyticsType::All), IsEmpty());
}

TEST_F(StatisticsTest, CountsReturnsByTheLatestDaySeen) {
    constexpr double Day = 86'400;
    EnterMenu();
    LeaveFor(Day);
    // The return after a whole day is the first of that day and these are the second to fourth, so
    // the next one is the fifth and triggers the event.
    for (int i = 0; i < 3; ++i) LeaveFor(1);
    EXPECT_EQ(Trace::Count("return_1_5"), 0);
    LeaveFor(1);
    EXPECT_EQ(Trace::Count("return_1_5"), 1);

    LeaveFor(Day);
    // Setting the clock back doesn't start a new day: the latest day seen stays the second. The
    // three absences from the previous line on therefore count as three returns on it, and its
    // retention is reported once.
    LeaveFor(-Day);
    LeaveFor(Day);
    EXPECT_EQ(Trace::Count("retention_2"), 1);
    EXPECT_EQ(PlayerStore::GetInt("current_day_return_count"), 3);
}

TEST_F(StatisticsTest, PointsAtABoosterOnlyWhenOneIsDueAndAffordable) {
    EnterMenu();
    struct Case {
        bool hasUsedOne;
        int winsWithout, coins;
        bool isShown;
    };
    // A player who has never used a booster is due for the hint at once, and one who has is due
    // when the count without one reaches 5, so 4 is still too few. In both cases 10 coins don't
    // pay for a booster.
    for (const Case& c : {Case{false, 0, 5000, true},
                          {false, 0, 10, false},
                          {true, 4, 5000, false},
                          {true, 5, 5000, true},
                          {true, 5, 10, false}}) {
        StatisticsManager::IsFirstUseBoosterTutorialComplete = c.hasUsedOne;
        StatisticsManager::MatchCountWithoutUseBooster = c.winsWithout;
        PlayerStore::SetInt("coins_count", c.coins);
        EXPECT_EQ(StatisticsManager::IsUseBoosterTutorialAvailable(), c.isShown)
            << c.hasUsedOne << " " << c.winsWithout << " " << c.coins;
    }
}

}  // namespace
