/*
 * Checks the match's state graph by setting triggers and comparing the states it announces, joined
 * into one string. Play makes a new graph, takes it to Aiming, clears the string and then feeds it
 * one step after another. Time moves only through Step, so triggers in one inner list really
 * compete within the same frame.
 */
#include "assets/Yaml.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "levels/match/TutorialLevelStateMachineState.h"
#include "support/SceneTest.h"

namespace {

class MatchGraphTest : public SceneTest {
protected:
    MatchGraphTest() {
        StageLevelStateMachineState::OnLevelStateEnter.Add(
            [this](StageLevelStates state) { announced += EnumName(state) + " "; });
    }

    /// Plays steps of triggers that are set in one frame, a second apart, and gives the states announced after Aiming.
    std::string Play(const std::vector<std::vector<std::string>>& steps) {
        Animator& graph = *Instantiate(*level).GetComponent<Animator>();
        Step(graph, {"MainMenu", "CatchPenguin"});
        // Taking the string also empties it, so the result of Play holds only what follows. Other
        // states may be announced before MainMenu.
        EXPECT_THAT(std::exchange(announced, ""), testing::EndsWith("MainMenu Aiming "));
        for (const auto& step : steps) Step(graph, step);
        return std::exchange(announced, "");
    }

    static void Step(Animator& graph, const std::vector<std::string>& parameters) {
        // LevelComplete is a lasting flag and stays set, while a trigger is used up by the
        // transition that takes it.
        for (const std::string& name : parameters)
            name == "LevelComplete" ? graph.SetBool(name, true) : graph.SetTrigger(name);
        // Ten ticks of 0.1 make the second between steps and leave room for several transitions in
        // a row.
        for (int tick = 0; tick < 10; ++tick) graph.Advance(0.1f);
    }

    Ref<SceneObject> level = Define("Animator: {graph: stage_level, advancesItself: false}");
    std::string announced;
};

TEST_F(MatchGraphTest, APauseBeforeTheThrowIsSilentAndDoesNotCountAsTheThrow) {
    // The first two Flying triggers only end a pause and announce nothing; the third is the throw.
    EXPECT_EQ(Play({{"Pause"}, {"Flying"}, {"Pause"}, {"Flying"}, {"Flying"}}), "Flying ");
}

TEST_F(MatchGraphTest, APullTooShortToThrowGoesBackToTheMenu) {
    // The pause in the menu and the Flying that ends it must leave nothing behind, or Aiming would
    // be followed by a throw at once.
    EXPECT_EQ(Play({{"WeakSwipe"}, {"Pause"}, {"Flying"}, {"CatchPenguin"}, {"Flying"}}), "MainMenu Aiming Flying ");
}

TEST_F(MatchGraphTest, ADeathInTheFrameOfAPauseIsNotLost) {
    // Pause goes first and Revive stays set meanwhile, to be taken as soon as flying resumes.
    EXPECT_EQ(Play({{"Flying"}, {"Revive", "Pause"}, {"Flying"}}), "Flying Pause Flying Revive ");
}

TEST_F(MatchGraphTest, APauseDuringTheOfferDoesNotFollowTheRevive) {
    // Both triggers set during the offer have to be dropped; a Pause left over would show up after
    // ReviveAccepted.
    EXPECT_EQ(Play({{"Flying"}, {"Revive"}, {"Pause", "Flying"}, {"ReviveAccepted"}}), "Flying Revive ReviveAccepted ");
}

TEST_F(MatchGraphTest, ReachingTheFinishWinsEvenWithADeathInTheSameFrame) {
    EXPECT_EQ(Play({{"Flying"}, {"ReviveDecline", "LevelComplete"}, {"Restart"}}),
              "Flying Result ResultWin TowerScreen Restart ");
}

TEST_F(MatchGraphTest, CampaignAndTutorialStatesAnnounceThemselvesAndClearTheirTriggers) {
    CampaignLevelStateMachineState::OnLevelStateEnter.Add(
        [this](CampaignLevelStates state) { announced += "campaign " + EnumName(state) + " "; });
    TutorialLevelStateMachineState::OnLevelStateEnter.Add(
        [this](TutorialLevelStates state) { announced += "tutorial " + EnumName(state) + " "; });
    Animator& graph = *Instantiate(*level).GetComponent<Animator>();
    graph.SetGraph(std::make_shared<AnimatorGraph>(ParseYaml(R"(
        triggers: [Flying, Pause]
        states:
          First:
            behaviour: {type: CampaignLevelStateMachineState, campaignLevelStates: Upgrade, resetCampaignParameterInfos: [Pause]}
            transitions: {to: Second, when: Flying}
          Second:
            behaviour: {type: TutorialLevelStateMachineState, tutorialLevelStates: ThrowTutorial, resetTutorialParameterInfos: [Flying]}
            transitions: {to: First, when: Pause})")));

    // Flying leads to Second, and First has cleared Pause by the time it is left, so the graph
    // does not bounce back. In the next step the roles are swapped, and it stops in First.
    Step(graph, {"Flying", "Pause"});
    EXPECT_EQ(std::exchange(announced, ""), "campaign Upgrade tutorial ThrowTutorial ");
    Step(graph, {"Flying", "Pause"});
    EXPECT_EQ(announced, "campaign Upgrade ");
}

}  // namespace
