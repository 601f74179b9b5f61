/*
 * Drives the leaderboard of the result screen and compares what its rows show. Setup opens the
 * screen and numbers the rows from 0, so that a test can move one row and read back names, ranks
 * and heights. The last test turns lines of text into players instead, and puts one of them in a
 * row.
 */
#include "app/meta/MenuTest.h"
#include "gui/core/GUIManager.h"
#include "meta/leaderboard/GUILeagueThresholdCell.h"
#include "meta/leaderboard/LeaderboardScrollView.h"
#include "meta/leagues/LeagueManager.h"
#include "meta/results/ResultScreen.h"

namespace {

using testing::ElementsAre;

class LeaderboardTest : public MenuTest {
protected:
    void SetUp() override {
        EnterMenu();
        GUIManager::ShowScreen(GUIScreenType::Result);
        Wait(2);
        screen = dynamic_cast<ResultScreen*>(GUIManager::ActiveScreen());
        view = screen->GetObject().GetComponentInChildren<LeaderboardScrollView>();
        for (int rank = 0; const auto& row : view->CellsList()) row->SetRank(rank++);
    }

    // Replace reports its end through the callback, so frames run until the flag is set, and a
    // move that takes too long fails.
    void Move(int from, int to) {
        bool isDone = false;
        view->Replace(from, to, 200, [&] { isDone = true; });
        ASSERT_TRUE(RunUntil([&] { return isDone; }, 10));
    }

    /// "Name rank y" for each row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : view->CellsList()) {
            rows.push_back(fmt::format("{} {} {}", row->GetObject().Name(), row->Rank(),
                                       RoundToInt(row->GetTransform().LocalPosition().y)));
        }
        return rows;
    }

    Ref<ResultScreen> screen;
    Ref<LeaderboardScrollView> view;
};

// The rows start as Bronze3, Bronze2, Bronze1, Player. Moved from 3 to 1, the player takes rank 1
// and the two rows it passed drop to 2 and 3.
TEST_F(LeaderboardTest, AClimbingRowRenumbersThoseItPassesAndAnnouncesTheLeagues) {
    // Connected before the move, or the leagues passed on the way up would go unrecorded.
    LeaderboardScrollView::OnLeagueReach.Add(screen.Get(), &ResultScreen::LeaderboardScrollView_OnLeagueReach);
    Move(3, 1);

    EXPECT_THAT(Rows(), ElementsAre("Bronze3 0 -40", "Player 1 -120", "Bronze2 2 -200", "Bronze1 3 -280"));
    std::vector<std::string> passed;
    for (const auto& [reached, next] : screen->ThresholdCells())
        passed.push_back(reached->GetObject().Name() + " " + next->GetObject().Name());
    EXPECT_THAT(passed, ElementsAre("Bronze1 Bronze2", "Bronze2 Bronze3"));
}

TEST_F(LeaderboardTest, AFallingRowLandsBelowThoseItPasses) {
    Move(1, 2);
    EXPECT_THAT(Rows(), ElementsAre("Bronze3 0 0", "Bronze1 1 -80", "Bronze2 2 -160", "Player 3 -240"));
}

TEST_F(LeaderboardTest, ReadsAPlayerOnlyFromAWholeLine) {
    const auto player = LeagueManager::CreatePlayer("Pip,250,no,x");
    ASSERT_TRUE(player);
    dynamic_cast<GUIPlayerGameCenterCell&>(*view->CellsList().back()).SetScore(*player);
    UntilShown("Pip", 1);
    UntilShown("250 m", 1);

    // Each line breaks one rule: no fields at all, three fields for four, a score that is not
    // whole, then an empty name, third and fourth field.
    for (const char* line : {"", "Pip,250,no", "Pip,2.5,no,x", ",250,no,x", "Pip,250,,x", "Pip,250,no,"}) {
        EXPECT_FALSE(LeagueManager::CreatePlayer(line)) << line;
    }
}

}  // namespace
