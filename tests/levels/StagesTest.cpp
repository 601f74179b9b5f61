/*
 * Plays whole stages with the autopilot in a simulated game. Each stage is tested alone, once to
 * be won and once to show that flinging straight up is not enough, and a journey plays them all in
 * order as a new player. FindTheWayToTheMenu links the attempts: it reads the screen, touches what
 * leads on and returns once the menu is quiet.
 */
#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"
#include "harness/ScreenContents.h"
#include "harness/autopilot/Autopilot.h"
#include "levels/LevelsManager.h"
#include "levels/format/StageLevelsId.h"

namespace {

/// Accepts what must be accepted and declines the rest, until the next menu has been left alone for a while.
void FindTheWayToTheMenu(SimulatedGame& game) {
    // Four looks half a second apart mean two seconds of quiet; a popup that opens in between
    // starts the count again.
    constexpr int QuietLooks = 4;
    // Only a menu entered after this call counts, so the trace of an earlier one cannot end the
    // search too soon.
    const int menusBefore = Trace::Count("state MainMenu");
    for (int looks = 0, quiet = 0; quiet < QuietLooks; ++looks) {
        game.Wait(0.5);
        const ScreenContents screen = ScreenContents::Read();
        // After more than 300 looks, some 150 seconds, the search gives up and reports what is on
        // the screen.
        if (looks > 300) throw std::runtime_error("There is no way on. The screen has:\n" + screen.Describe());

        const bool isInMenu = Trace::Count("state MainMenu") > menusBefore && !GUIManager::ActivePopup() &&
                              screen.FindControl("TouchField");
        quiet = isInMenu ? quiet + 1 : 0;
        // The order decides which button wins when several are there. Only one is touched per
        // look, since the touch may change the screen and make the other positions stale.
        for (const char* name : {"ACCEPT", "Close", "Collect", "Claim", "Next", "Magnet"}) {
            const ScreenContents::Control* control = screen.FindControl(name);
            if (!control || isInMenu) continue;
            game.Down(control->position);
            game.Up();
            break;
        }
    }
}

/// Plays the current stage. It gets three tries, since a gun can fire just as the autopilot passes its muzzle.
testing::AssertionResult Wins(SimulatedGame& game) {
    std::string heights;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A lost attempt ends outside the menu, so the way back has to be found before the next
        // one can start.
        if (attempt > 0) FindTheWayToTheMenu(game);
        const Autopilot::Outcome outcome = Autopilot(game, Autopilot::Hand::Steady()).Play();
        if (outcome.isWon) return testing::AssertionSuccess();
        heights += fmt::format(" {:.0f}", outcome.height);
    }
    return testing::AssertionFailure() << "it lost at the heights" << heights;
}

std::vector<std::string> StagesAfterTheTutorial() {
    std::vector<std::string> ids;
    for (const std::string_view id : StageLevelsId::All) {
        // The prefix keeps out every id of another kind.
        if (id.starts_with("stage")) ids.emplace_back(id);
    }
    return ids;
}

class StageTest : public MenuGameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // The stage is stored before Until runs the game, and the wait ends when the trace names
        // this very stage.
        PlayerStore::SetString("stage_level_id", GetParam());
        Until("stage " + GetParam());
    }
};

TEST_P(StageTest, CanBeWon) {
    EXPECT_TRUE(Wins(*this));
}

TEST_P(StageTest, IsNotWonByFlingingStraightUp) {
    EXPECT_FALSE(Autopilot(*this, {.onlyFlingsUp = true}).Play().isWon);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTest, testing::ValuesIn(StagesAfterTheTutorial()),
                         [](const auto& stage) { return stage.param; });

class JourneyTest : public GameTest {};

TEST_F(JourneyTest, ANewPlayerWinsEveryStageInOrderAndCompletesTheTower) {
    PlayerStore::SetInt("current_gdpr_group", 1);  // Two dialogs, and no wheel of ages to turn.
    FindTheWayToTheMenu(*this);

    for (const StageLevelInfo& stage : LevelsManager::StageLevelsInfos()) {
        // Winning must have moved the player on to exactly this stage; an assertion that fails
        // ends the journey, as later stages would fail along with it.
        ASSERT_EQ(LevelsManager::StageLevelInfoProp().levelID, stage.levelID);
        ASSERT_FALSE(LevelsManager::IsGameComplete.Get());
        ASSERT_TRUE(Wins(*this)) << stage.levelID;
        FindTheWayToTheMenu(*this);
    }
    EXPECT_TRUE(LevelsManager::IsGameComplete.Get());
    EXPECT_EQ(Trace::Count("screen show Tower"), 44);
    EXPECT_EQ(Trace::Count("lesson ends"), 1);
    // With the tower complete, the current stage is the first one again.
    EXPECT_EQ(LevelsManager::StageLevelInfoProp().levelID, "stage_1_1");
}

}  // namespace
