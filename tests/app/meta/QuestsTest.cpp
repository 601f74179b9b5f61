/*
 * Checks how daily quests are drawn, advanced, completed, paid and shown. Some tests save a chosen
 * set with Preset before the launch and then work through the manager; others spawn a lone quest
 * from YAML, outside the manager's set, to fix its numbers. Progress comes from the game's own
 * events, such as coins spent, collisions, matches and distance, which the tests raise directly or
 * cause with a real throw.
 */
#include "app/meta/MenuTest.h"
#include "engine/physics/Physics.h"
#include "flight/aiming/SlingshotAbility.h"
#include "flight/obstacles/ObstacleCoin.h"
#include "gui/core/GUIManager.h"
#include "harness/ScreenContents.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/StageLevelInfo.h"
#include "levels/building/LevelsCreaterManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/GUIDailyQuestIngameCell.h"
#include "meta/quests/kinds/CollideWithObstacleNTimesQuest.h"
#include "meta/quests/kinds/FlyInTheSkyForNSecondsQuest.h"

namespace {

using enum DailyQuestType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class QuestsTest : public MenuTest {
protected:
    static DailyQuestManager& Manager() { return *DailyQuestManager::Instance(); }
    // The type must be among the manager's quests, since the result of the search is dereferenced
    // straight away. The quest need not be in progress.
    static DailyQuest& Quest(DailyQuestType type) {
        return **std::ranges::find(Manager().Quests(), type, &DailyQuest::GetType);
    }

    /// Before the launch: makes it one of today's set.
    static void Preset(DailyQuestType type, int required, float progress = 0) {
        // Dated now, so that the launch keeps this set instead of drawing another over it.
        DailyQuestManager::LastQuestDate = DateTime::UtcNow();
        PlayerStore::SetInt("is_quest_in_progress_" + EnumName(type), 1);
        PlayerStore::SetInt("quest_required_value" + EnumName(type), required);
        PlayerStore::SetFloat("quest_progress_" + EnumName(type), progress);
    }

    // Starting the quest fixes its required value and reward from the ranges in the YAML, so a
    // range with equal ends gives a known goal.
    static DailyQuest& Started(const std::string& yaml) {
        DailyQuest& quest = Spawn<DailyQuest>(yaml);
        quest.StartQuest();
        return quest;
    }

    // One component stands in for every type, because only the type matters to the quests. The
    // copy is inactive and serves just as the argument of a collision.
    static ObstacleBase& ObstacleOf(ObstacleTypes type) {
        return Spawn<ObstacleBase>(fmt::format("ObstacleFinish: {{obstacleType: {}}}\nactive: false", EnumName(type)));
    }
};

TEST_F(QuestsTest, EveryKindIsDrawnWithAFairRewardAndAnUpToDateText) {
    EnterMenu();
    std::set<DailyQuestType> seen;
    // Enough draws to meet all ten kinds: if three of ten were drawn evenly, the chance of missing
    // a given kind each time would be 0.7 to the power of 100.
    for (int draw = 0; draw < 100; ++draw) {
        Manager().Refresh();
        ASSERT_EQ(Manager().QuestsInProgress().size(), 3u);
        // Counting the flags as well as the list catches a quest that stays in progress after it
        // has left the set.
        ASSERT_EQ(std::ranges::count_if(Manager().Quests(), &DailyQuest::IsInProgress), 3);
        for (const Ref<DailyQuest>& quest : Manager().QuestsInProgress()) {
            seen.insert(quest->GetType());
            EXPECT_FALSE(quest->IsComplete());
            EXPECT_GE(quest->Reward(), 305);
            EXPECT_LE(quest->Reward(), 3005);
            EXPECT_THAT(quest->Description(), HasSubstr(fmt::format(" {} ", quest->RequiredValueToComplete())));
            // A percent sign or a double space would mean that a value was not filled into the
            // text.
            EXPECT_THAT(quest->Description(), Not(testing::ContainsRegex("%|  ")));
        }
    }
    EXPECT_EQ(seen.size(), 10u);
}

// The top of each range is paid. For levels it counts thousands: 3.9 is cut to 3, which makes
// 3000, and 0.8 is cut to 0. The lift to a multiple of five is strict, so 3000 becomes 3005, 0
// becomes 5 and 900 becomes 905, just as 902 does. The distance quest also raises its goal of 150
// to 200.
TEST_F(QuestsTest, RewardsAreWholeUnitsLiftedToTheNextFive) {
    EnterMenu();
    const struct {
        const char* kind;
        const char* reward;
        int required, coins;
    } cases[] = {{"CompleteNLevelsQuest", "[1, 3.9]", 150, 3005},
                 {"CompleteNLevelsQuest", "[0.2, 0.8]", 150, 5},
                 {"PlayNTimesQuest", "[300, 902]", 150, 905},
                 {"ClaimNChestsInFlyQuest", "[300, 900]", 150, 905},
                 {"FlyNMetersPerGameQuest", "[1, 2]", 200, 2005}};
    for (const auto& [kind, reward, required, coins] : cases) {
        const DailyQuest& quest = Started(
            fmt::format("{}: {{requiredValue: [150, 150], reward: {}, rewardCurve: [[0, 0], [1, 2]]}}", kind, reward));
        EXPECT_EQ(quest.RequiredValueToComplete(), required) << kind;
        EXPECT_EQ(quest.Reward(), coins) << kind;
    }
}

TEST_F(QuestsTest, CompletesOnceAndPaysOnce) {
    Preset(SpendNCoinsQuest, 200);
    Preset(ClaimNCoinsQuest, 10);
    PlayerStore::SetInt("reward_SpendNCoinsQuest", 1005);
    EnterMenu();

    StatisticsManager::SubCoins(150);
    // Asking for the reward at 150 of 200 must pay nothing.
    Manager().GetReward(SpendNCoinsQuest);
    EXPECT_EQ(StatisticsManager::Coins(), 0) << "not complete yet";
    StatisticsManager::SubCoins(50);
    StatisticsManager::SubCoins(500);
    // The step that completes the quest is not added to its progress, and neither is spending
    // after that, so 150 remains.
    EXPECT_EQ(Quest(SpendNCoinsQuest).Progress(), 150);
    EXPECT_EQ(Reported("mission_completed").size(), 1u);
    // The main reward waits for the whole set, and the coin quest is still open.
    EXPECT_FALSE(DailyQuestManager::IsDailyQuestsRewardReady);

    const int before = StatisticsManager::Coins();
    Manager().GetReward(SpendNCoinsQuest);
    Manager().GetReward(SpendNCoinsQuest);
    EXPECT_EQ(StatisticsManager::Coins(), before + 1005);

    // Two gains of 5 reach the goal of 10, which completes the second and last quest of the set.
    ObstacleCoin::OnCoinGained(5);
    ObstacleCoin::OnCoinGained(5);
    EXPECT_TRUE(DailyQuestManager::IsDailyQuestsRewardReady);
    EXPECT_EQ(Reported("mission_mainprize_completed").size(), 1u);
}

TEST_F(QuestsTest, DrawsAWholeDayLaterUnlessTheSetIsUntouched) {
    EnterMenu();
    const DateTime firstDraw = DailyQuestManager::LastQuestDate;
    Skip(86'400);
    // A day has passed since the draw, but no quest has been completed, so the old set stays.
    EXPECT_FALSE(Manager().IsNewQuestAvailable());
    Tap("Quests");
    Wait(2);
    UntilShown("00:00:00");
    EXPECT_EQ(Trace::Count("popup hide DailyQuest"), 0) << "an overdue set can still be read";
    Tap("Close");
    Until("popup hide DailyQuest");

    // Steps back to less than a day after the draw, so that the end of the day arrives while the
    // popup is open.
    Skip(-20);
    Manager().QuestsInProgress().front()->CompleteQuest();
    DailyQuestManager::IsRefresh = true;
    Tap("Quests");
    Wait(5);
    EXPECT_EQ(DailyQuestManager::LastQuestDate.Get(), firstDraw);
    Until("popup hide DailyQuest");
    // The popup closes itself when the day is over, and by then the new set is drawn, one whole
    // day after the first.
    EXPECT_EQ((DailyQuestManager::LastQuestDate.Get() - firstDraw).Days(), 1);
    EXPECT_EQ(Manager().QuestsInProgress().size(), 3u);
    EXPECT_TRUE(Manager().CompletedQuests().empty());
    EXPECT_FALSE(DailyQuestManager::IsRefresh);
}

TEST_F(QuestsTest, DrawsNothingDuringTheTutorial) {
    PlayerStore::SetInt("is_third_tutorial_phase_complete", 0);
    EnterMenu();
    EXPECT_TRUE(Manager().QuestsInProgress().empty());
}

TEST_F(QuestsTest, ListsTheCompleteFirstAndThenTheNearest) {
    Preset(PlayNTimesQuest, 5, 1);
    // Progress of 3.7 is shown cut to 3, and at over nine tenths of its goal this quest comes
    // before the one at 1 of 5.
    Preset(UseSlowMoNSecondsQuest, 4, 3.7f);
    Preset(CompleteNLevelsQuest, 7);
    EnterMenu();
    Quest(CompleteNLevelsQuest).CompleteQuest();
    Tap("Quests");
    Wait(1);

    std::vector<std::string> states = ScreenContents::Read().texts;
    // Keeps the claim button and the texts with a slash. The last of these, 1/3, counts the
    // completed quests of the set.
    std::erase_if(states, [](const std::string& text) { return text != "Claim" && text.find('/') == text.npos; });
    EXPECT_THAT(states, ElementsAre("Claim", "3/4", "1/5", "1/3"));
}

TEST_F(QuestsTest, OnlyAWinAtTheFirstMatchIsAFirstTry) {
    EnterMenu();
    // A goal of 9 keeps the quest open, because the step that completes a quest does not show in
    // its progress.
    const DailyQuest& quest = Started("CompleteLevelFirstTimeQuest: {requiredValue: [9, 9]}");
    // Plays the stage the given number of times, stepping the match count after each start, and
    // wins after the last. With 2 matches the first was not a win, so the quest must not count it.
    const auto winAfter = [](const char* id, int matches) {
        StageLevelInfo stage;
        stage.levelID = id;
        for (int match = 0; match < matches; ++match) {
            StageLevel::OnStageStart(stage);
            StatisticsManager::SetMatchCount(StatisticsManager::MatchCount() + 1);
        }
        StageLevel::OnStageComplete(stage);
    };
    winAfter("stage_1_1", 2);
    EXPECT_EQ(quest.Progress(), 0);
    winAfter("stage_1_2", 1);
    EXPECT_EQ(quest.Progress(), 1);
}

TEST_F(QuestsTest, SlowMotionCountsRealSecondsFromTheLastSwipeToItsRelease) {
    Preset(UseSlowMoNSecondsQuest, 9);
    Preset(UseAbilityNTimesQuest, 9);
    EnterMenu();
    // At a tenth of normal speed, two seconds measured in game time would come to only 0.2.
    Time::SetScale(0.1f);
    for (const double seconds : {1.0, 2.0}) {
        SlingshotAbility::OnAbilityActivate();
        Wait(seconds);
    }
    // The second swipe restarts the measure, so the first second is dropped. The second release
    // adds no time, though it does count as another use of an ability.
    AbilityBase::OnAbilityUsed();
    AbilityBase::OnAbilityUsed();
    EXPECT_NEAR(Quest(UseSlowMoNSecondsQuest).Progress(), 2, 0.05);
    EXPECT_EQ(Quest(UseAbilityNTimesQuest).Progress(), 2);
}

TEST_F(QuestsTest, CollisionsCountOnlyWithTheTarget) {
    EnterMenu();
    const DailyQuest& quest = Started(
        "CollideWithObstacleNTimesQuest: {requiredValue: [9, 9], availableObstacleTypes: Trampoline, "
        "description: ui.quest.collide.goal}");
    // The wall and the spikes must leave the progress alone, so only the trampoline in the middle
    // counts.
    for (const ObstacleTypes type : {ObstacleTypes::Wall, ObstacleTypes::Trampoline, ObstacleTypes::Spikes})
        ObstacleBase::OnCollision(ObstacleOf(type));
    EXPECT_EQ(quest.Progress(), 1);
    EXPECT_EQ(quest.Description(), "Hit trampolines 9 times");
}

// A quest that names an obstacle which some stage lacks can stay at 0 for a day of play, since the player cannot
// choose the stage. Each target that the shipped quest draws is looked for in every stage that the player meets.
TEST_F(QuestsTest, EveryObstacleThatTheCollisionQuestAsksForIsInEveryStage) {
    EnterMenu();
    // The word class is needed because using enum brings in an enumerator of the same name, which
    // hides the type.
    auto& quest =
        dynamic_cast<class CollideWithObstacleNTimesQuest&>(Quest(DailyQuestType::CollideWithObstacleNTimesQuest));
    std::set<ObstacleTypes> targets;
    // The target is drawn at each start, so repeated starts gather the different obstacles that
    // the quest can name.
    for (int draw = 0; draw < 20; ++draw) {
        quest.StartQuest();
        targets.insert(quest.TargetObstacleType());
    }
    ASSERT_THAT(targets, Not(testing::Contains(ObstacleTypes::None)));

    for (const StageLevelInfo& stage : LevelsManager::StageLevelsInfos()) {
        // Each stage is loaded under a holder of its own, so the search below finds the obstacles
        // of that stage alone.
        SceneObject& holder = Scene::Create("Holder");
        LevelsCreaterManager::Instance()->LoadLevel(stage.levelID, holder.GetTransform());
        std::set<ObstacleTypes> found;
        for (const ObstacleBase* obstacle : holder.GetComponentsInChildren<ObstacleBase>(Search::All))
            found.insert(obstacle->GetObstacleType());
        for (const ObstacleTypes target : targets) EXPECT_TRUE(found.contains(target)) << stage.levelID;
        Destroy(holder);
    }
}

TEST_F(QuestsTest, AThrowThatBouncesOffTheIceWallsCountsTowardsHittingWalls) {
    EnterMenu();
    DailyQuest& quest = Quest(CollideWithObstacleNTimesQuest);
    quest.StartQuest();
    // The throw proves nothing unless walls are the target, so that is checked first.
    EXPECT_THAT(quest.Description(), testing::StartsWith("Hit walls "));
    // Slanted, 240 across for 500 along, to send the throw towards the side walls.
    Swipe({540, 900}, {300, 400}, 1);
    Until("state Flying");
    Wait(4);
    EXPECT_GE(quest.Progress(), 1);
}

TEST_F(QuestsTest, DistanceCountsFromEachDraw) {
    EnterMenu();
    StatisticsManager::SetTotalDistance(1000);
    // The range of 120 becomes a goal of 150: at 149.9 past the draw the quest shows 149 and is
    // still open, and at 150 it is complete.
    DailyQuest& quest = Started("FlyNMeterQuest: {requiredFloatValue: [120, 120]}");
    StatisticsManager::SetTotalDistance(1149.9f);
    EXPECT_EQ(quest.Progress(), 149);
    StatisticsManager::SetTotalDistance(1150);
    EXPECT_TRUE(quest.IsComplete());

    // Started again at a total of 1150, the quest counts from there, so 1160 gives 10.
    quest.StartQuest();
    StatisticsManager::SetTotalDistance(1160);
    EXPECT_EQ(quest.Progress(), 10);
}

TEST_F(QuestsTest, TimeInTheSkyStartsAfreshAtEachWall) {
    EnterMenu();
    auto& quest = Spawn<class FlyInTheSkyForNSecondsQuest>("FlyInTheSkyForNSecondsQuest: {requiredValue: [3, 3]}");
    quest.StartQuest();
    // Two flights of 2 seconds make 4 in all, more than the goal of 3, but the second wall starts
    // the count again. The further 1.2 seconds then bring it to 3.2.
    for (int wall = 0; wall < 2; ++wall) {
        quest.ObstacleBase_OnCollision(ObstacleOf(ObstacleTypes::Wall));
        Wait(2);
    }
    EXPECT_TRUE(quest.IsInProgress());
    Wait(1.2);
    EXPECT_TRUE(quest.IsComplete());
}

TEST_F(QuestsTest, QuestsWonInFlightAreAnnouncedOneAfterAnotherAndOnceEach) {
    for (const DailyQuestType type : {SpendNCoinsQuest, CompleteNLevelsQuest, OpenNChests}) Preset(type, 9);
    EnterMenu();
    Swipe({540, 900}, {540, 400}, 1);
    Until("state Flying");
    // With physics stopped, no collision can interfere while the notices play.
    Physics::SetSimulating(false);

    const auto& cell =
        *GUIManager::Instance()->GetObject().GetComponentInChildren<GUIDailyQuestIngameCell>(Search::All);
    std::vector<DailyQuestType> announced;
    // Records a quest when the cell turns to it, not while it stays. The lambda keeps the last
    // quest seen in its own copy, and an empty cell between notices is not recorded.
    AddWatch([&, last = static_cast<DailyQuest*>(nullptr)]() mutable {
        if (HasQuit()) return;
        DailyQuest* shown = cell.CachedQuest();
        if (std::exchange(last, shown) != shown && shown) announced.push_back(shown->GetType());
    });

    // The stage quest is completed twice but must be announced once.
    for (const DailyQuestType type : {SpendNCoinsQuest, CompleteNLevelsQuest, CompleteNLevelsQuest})
        Quest(type).CompleteQuest();
    UntilShown("Win 9 stages");
    Wait(2.1);  // Just as the second notice leaves.
    Quest(OpenNChests).CompleteQuest();
    Wait(6);
    EXPECT_THAT(announced, ElementsAre(SpendNCoinsQuest, CompleteNLevelsQuest, OpenNChests));
    EXPECT_EQ(cell.CachedQuest(), nullptr);
    // The watch holds references to locals of this test, so the game is ended before they go;
    // after that the watch returns at once.
    Quit();
}

TEST_F(QuestsTest, OnlyAQuestInProgressCanBeAdvancedOrDrawnAnewByItsType) {
    // A goal of 1000 is above what a draw gives, so a smaller one after the reset shows that the
    // value was drawn anew.
    Preset(PlayNTimesQuest, 1000, 4);
    EnterMenu();
    // The quest in progress goes from 4 to 5, while the one outside the set stays at 0.
    for (const DailyQuestType type : {PlayNTimesQuest, OpenNChests}) Manager().ReportProgress(type);
    EXPECT_EQ(Quest(PlayNTimesQuest).Progress(), 5);
    EXPECT_EQ(Quest(OpenNChests).Progress(), 0);

    for (const DailyQuestType type : {PlayNTimesQuest, OpenNChests}) Manager().ResetQuest(type);
    EXPECT_EQ(Quest(PlayNTimesQuest).Progress(), 0);
    EXPECT_LT(Quest(PlayNTimesQuest).RequiredValueToComplete(), 1000);
    // The reset renews a quest in its place: the set still holds one, and the other quest has not
    // been started by it.
    EXPECT_EQ(Manager().QuestsInProgress().size(), 1u);
    EXPECT_FALSE(Quest(OpenNChests).IsInProgress());
}

}  // namespace
