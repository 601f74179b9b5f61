#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"
#include "harness/ScreenContents.h"
#include "harness/autopilot/Autopilot.h"
#include "levels/LevelsManager.h"
#include "levels/format/StageLevelsId.h"

namespace {

std::vector<std::string> StagesAfterTheTutorial() {
    std::vector<std::string> ids;
    for (const std::string_view id : StageLevelsId::All) {
        if (id.starts_with("stage")) ids.emplace_back(id);
    }
    return ids;
}

class StageTest : public MenuGameTest, public testing::WithParamInterface<std::string> {
protected:
    Autopilot::Outcome Play(const Autopilot::Hand& hand) {
        PlayerStore::SetString("stage_level_id", GetParam());
        Until("stage " + GetParam());
        return Autopilot(*this, hand).Play();
    }
};

TEST_P(StageTest, CanBeWon) {
    const Autopilot::Outcome outcome = Play(Autopilot::Hand::Steady());
    EXPECT_TRUE(outcome.isWon) << "It ended at height " << outcome.height;
}

TEST_P(StageTest, IsNotWonByFlingingStraightUp) {
    EXPECT_FALSE(Play({.onlyFlingsUp = true}).isWon);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTest, testing::ValuesIn(StagesAfterTheTutorial()),
                         [](const auto& stage) { return stage.param; });

class JourneyTest : public GameTest {
protected:
    /// Accepts what must be accepted and declines the rest, until the menu has been left alone for a while.
    void FindTheWayToTheMenu(int timesSeenBefore) {
        constexpr int QuietLooks = 4;
        for (int looks = 0, quiet = 0; quiet < QuietLooks; ++looks) {
            Wait(0.5);
            const ScreenContents screen = ScreenContents::Read();
            if (looks > 300) throw std::runtime_error("There is no way on. The screen has:\n" + screen.Describe());

            const bool isInMenu = Trace::Count("state MainMenu") > timesSeenBefore && !GUIManager::ActivePopup() &&
                                  screen.FindControl("TouchField");
            quiet = isInMenu ? quiet + 1 : 0;
            for (const char* name : {"ACCEPT", "Close", "Collect", "Claim", "Next", "Magnet"}) {
                const ScreenContents::Control* control = screen.FindControl(name);
                if (!control || isInMenu) continue;
                Down(control->position);
                Up();
                break;
            }
        }
    }
};

TEST_F(JourneyTest, ANewPlayerWinsEveryStageInOrderAndCompletesTheTower) {
    PlayerStore::SetInt("current_gdpr_group", 1);  // Two dialogs, and no wheel of ages to turn.
    FindTheWayToTheMenu(0);
    ASSERT_EQ(LevelsManager::TotalStagesCount(), 44);

    for (const StageLevelInfo& stage : LevelsManager::StageLevelsInfos()) {
        ASSERT_EQ(LevelsManager::StageLevelInfoProp().levelID, stage.levelID);
        ASSERT_FALSE(LevelsManager::IsGameComplete().Get());
        // Popups shift the moment of each start, so a shell can still surprise it.
        for (bool isWon = false; !isWon;) {
            ASSERT_LT(Trace::Count("state ResultLose"), 4) << stage.levelID;
            const int menus = Trace::Count("state MainMenu");
            isWon = Autopilot(*this, Autopilot::Hand::Steady()).Play().isWon;
            FindTheWayToTheMenu(menus);
        }
    }
    EXPECT_TRUE(LevelsManager::IsGameComplete().Get());
    EXPECT_EQ(Trace::Count("screen show Tower"), 44);
    EXPECT_EQ(Trace::Count("lesson ends"), 1);
    EXPECT_EQ(LevelsManager::StageLevelInfoProp().levelID, "stage_1_1");
}

}  // namespace
