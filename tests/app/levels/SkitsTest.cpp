/*
 * Puts the menu's skits through their paces: which stages get one, whether two partners act in
 * matching states, and whether a call from outside the scene turns only the role it names. The
 * tests ask performers for acts through MakeActivity or OnOutOfSceneActivity, then judge them by
 * animator state names and by sounds in the trace. The helpers look the scene up anew at each use,
 * because restarting a level replaces it.
 */
#include "engine/animation/Animator.h"
#include "harness/MenuGameTest.h"
#include "levels/LevelsManager.h"
#include "levels/skits/PerformanceMember.h"
#include "levels/skits/PerformanceScene.h"
#include "levels/skits/PerformanceSceneManager.h"

namespace {

using enum PerformanceActivityType;

class SkitsTest : public MenuGameTest {
protected:
    // The values are indexes into the performers found under the scene, so their order has to
    // match the order of that search.
    enum Role { First, Second, Solo };

    static Ref<PerformanceScene> Skit() { return PerformanceSceneManager::Instance()->CurrentScene(); }
    static PerformanceMember& Member(Role role) {
        return *Skit()->GetObject().GetComponentsInChildren<PerformanceMember>().at(role);
    }
    static std::string_view StateOf(Role role) { return Member(role).GetComponent<Animator>()->StateName(); }
    static int PairActs() { return static_cast<int>(Trace::Count("sound five") + Trace::Count("sound fight")); }
    [[nodiscard]] bool UntilActing(Role role) {
        return RunUntil([role] { return StateOf(role) != "Idle"; }, 8);
    }
};

TEST_F(SkitsTest, OnlyAStageInTheSkyGetsOneAndEachAttemptANewOne) {
    PlayerStore::SetString("stage_level_id", "tutorial_1");
    EnterMenu();
    EXPECT_FALSE(Skit());

    LevelsManager::CurrentStageLevelID() = "stage_1_1";
    LevelsManager::Instance()->RestartLevel();
    EnterMenu();
    const Ref<PerformanceScene> first = Skit();
    ASSERT_TRUE(first);

    LevelsManager::Instance()->RestartLevel();
    EnterMenu();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Skit());
}

TEST_F(SkitsTest, ThePairKeepsInStepRoundAfterRoundUntilThePlayerAims) {
    EnterMenu();
    // A state of the first partner that the map lacks also throws, from at(), so the watch lets no
    // fourth state through.
    AddWatch([skit = Skit()] {
        if (!skit) return;
        const std::map<std::string_view, std::string_view> answers{
            {"Idle", "Idle"}, {"GiveFive", "TakeFive"}, {"StartFight", "FightBack"}};
        if (answers.at(StateOf(First)) != StateOf(Second)) throw std::runtime_error("the partners are out of step");
    });
    // The soloist has to be acting at some point, or finding him idle at the end would prove
    // little.
    ASSERT_TRUE(UntilActing(Solo));
    ASSERT_TRUE(RunUntil([] { return PairActs() == 4; }));

    Down({540, 900});
    Wait(20);
    EXPECT_EQ(PairActs(), 4);
    EXPECT_EQ(StateOf(Solo), "Idle");
}

TEST_F(SkitsTest, TheActAskedForLastWinsOnBothSides) {
    EnterMenu();
    Member(First).MakeActivity(HighFive);
    Member(Second).MakeActivity(Fight);
    // None comes last yet does not cancel the fight: the second partner starts it, and the first
    // drops his high five to answer.
    Member(Second).MakeActivity(None);

    ASSERT_TRUE(UntilActing(First));
    EXPECT_EQ(StateOf(First), "FightBack");
    EXPECT_EQ(StateOf(Second), "StartFight");
}

TEST_F(SkitsTest, ACallToOneSideTurnsOnlyThatRoleAndOnlyOnce) {
    EnterMenu();
    const float x = Member(Solo).GetTransform().LocalPosition().x;
    const PerformanceActivityStatesInfo call{.activityType = HeadFreeze,
                                             .memberType = PerformanceMembertype::SoloDancer};
    PerformanceScene::OnOutOfSceneActivity(call, true);
    // If the repeated call turned him back, x would regain its sign and the product below would be
    // positive.
    PerformanceScene::OnOutOfSceneActivity(call, true);

    EXPECT_TRUE(Member(Solo).IsRefected());
    EXPECT_LT(Member(Solo).GetTransform().LocalPosition().x * x, 0);
    EXPECT_FALSE(Member(First).IsRefected());
    Until("sound sneeze", 8);
}

}  // namespace
