/*
 * Checks a stage level from its file to its result: what is built, what happens when the file is
 * bad, and what a win, a loss, a pause or a revive changes in progress, statistics and reports.
 * Most tests reach the menu with StartAt, change a file or the stage id, and call Rebuild to have
 * the level made again. Results are announced through the level's state event instead of being
 * played for. The outcome is then read from the store, the obstacle list and counts of trace
 * lines, which add up over a whole test.
 */
#include <gmock/gmock.h>

#include "engine/host/EngineAnalytics.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerStore.h"
#include "flight/characters/CharactersManager.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleCoin.h"
#include "frame/data/json/JsonConvert.h"
#include "harness/GameTest.h"
#include "harness/LevelFiles.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/backgrounds/BackgroundManager.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/format/LevelDescription.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/skins/SkinsPopup.h"

using testing::ElementsAre;

namespace {

using enum ObstacleTypes;

class StageLevelTest : public GameTest {
protected:
    // The stored flags are set before any test body runs the game towards the menu. The handler
    // keeps the latest parameters under each report name, so a second report of the same name
    // replaces the first.
    StageLevelTest() {
        PlayerStore::SetInt("is_gdpr_passed", 1);
        PlayerStore::SetInt("is_story_shown", 1);
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        EngineAnalytics::OnReport.Add(
            [this](const AnalyticsReport& report) { reports[report.name] = report.parameters; });
    }

    // The id is stored before the wait, since the level is chosen on the way to the menu.
    void StartAt(std::string_view stage) {
        PlayerStore::SetString("stage_level_id", stage);
        Until("state MainMenu");
    }
    // The standing level was built from the old file and id, so a change to either shows only
    // after this. It stops that level first and then waits for one more entry into the menu.
    void Rebuild() {
        LevelsManager::Instance()->StopLevel();
        LevelsManager::Instance()->CreateNewStageLevel();
        Until("state MainMenu");
    }
    static StageLevel& Stage() { return *LevelsManager::CurrentStageLevel(); }
    static std::string StoredStage() { return PlayerStore::GetString("stage_level_id"); }
    // Tells the listeners of a state directly, so a test needs no flight to get a win or a loss.
    static void Enter(StageLevelStates state) { StageLevelStateMachineState::OnLevelStateEnter(state); }

    // A triangle with corners (5, 0), (5, 9) and (8, 0), whose left face stands at x = 5. The
    // collider's outline repeats its first point to close itself. The triangle indexes come from
    // the caller, so a test can name a corner that does not exist: only 0, 1 and 2 do.
    static ObstacleDescription Wall(const std::vector<int>& triangles,
                                    const std::vector<std::optional<ObstacleDescription>>& children = {}) {
        const FormInfo shape{.vertexes = {{5, 0, 0}, {5, 9, 0}, {8, 0, 0}},
                             .colliderVertexes = {{5, 0}, {5, 9}, {8, 0}, {5, 0}},
                             .triangles = triangles};
        return {.obstacleTypes = ObstacleTypes::BackgroundForm,
                .additionalInfo = JsonConvert::SerializeObject(BackgroundFormInfo{shape, children})};
    }
    // Writes a whole level file with one form, which holds the wall if there is one, and the free
    // obstacles beside it. An empty optional leaves a hole in the list.
    static std::string FileOf(const std::vector<std::optional<ObstacleDescription>>& obstacles,
                              const std::optional<ObstacleDescription>& wall = {}) {
        return JsonConvert::SerializeObject(
            LevelDescription{{FormDescription{.obstacleDescription = wall}}, obstacles});
    }
    // Keeps the order of the level's own list, which the tests compare, and passes over references
    // that are empty.
    static std::vector<ObstacleTypes> BuiltTypes() {
        std::vector<ObstacleTypes> types;
        for (const Ref<ObstacleBase>& obstacle : Stage().Obstacles()) {
            if (obstacle) types.push_back(obstacle->GetObstacleType());
        }
        return types;
    }

    std::map<std::string, AnalyticsParameters> reports;
};

TEST_F(StageLevelTest, AWinMovesOnAndAfterTheLastStageSkipsTheTutorial) {
    StartAt("stage_1_1");
    Enter(StageLevelStates::ResultWin);
    EXPECT_EQ(StoredStage(), "stage_1_2");
    EXPECT_FALSE(LevelsManager::IsGameComplete);

    // The id alone does not change the level that is standing, so the last stage has to be built
    // before it can be won. Its win leads to stage_1_1 and not to tutorial_1, where the list of
    // stages begins.
    LevelsManager::CurrentStageLevelID() = LevelsManager::StageLevelsInfos().back().levelID;
    Rebuild();
    Enter(StageLevelStates::ResultWin);
    EXPECT_EQ(StoredStage(), "stage_1_1");
    EXPECT_TRUE(LevelsManager::IsGameComplete);
}

TEST_F(StageLevelTest, ResultsCountAttemptsAndCoins) {
    using Parameter = AnalyticsParameters::value_type;
    StartAt("stage_1_1");
    EngineAnalytics::SetEnabled(true);
    ObstacleCoin::OnCoinGained(7);
    Enter(StageLevelStates::ResultLose);
    // ElementsAre fixes the order of the parameters too. The minutes depend on the run, so only
    // their key is compared.
    EXPECT_THAT(reports["match_result"], ElementsAre(Parameter("level_nm", "stage_1_1"), Parameter("result", false),
                                                     testing::Key("minutes_ingame"), Parameter("coins_total", 7.0f)));
    EXPECT_EQ(StoredStage(), "stage_1_1");

    Rebuild();
    ObstacleCoin::OnCoinGained(2);
    Enter(StageLevelStates::ResultWin);
    // The count is 2 because the lost attempt at this stage is included, while the passes below
    // count the win alone. Coins add up over both matches: 7 + 2 = 9.
    EXPECT_THAT(reports["match_completed"], ElementsAre(Parameter("level_nm", "stage_1_1"), Parameter("count", 2)));
    EXPECT_EQ(LevelsManager::CurrentStageLevelPassesCount.Get(), 1);
    EXPECT_EQ(StatisticsManager::MatchCount(), 2);
    EXPECT_EQ(StatisticsManager::LevelCompleteCount.Get(), 1);
    EXPECT_EQ(StatisticsManager::TotalEarnedCoins(), 9);
}

TEST_F(StageLevelTest, OneReviveIsOfferedHighUpAndAShieldDoesNotUseIt) {
    StartAt("stage_1_1");
    Transform& penguin = Stage().GetFlyingPenguinCharacter()->GetTransform();
    penguin.SetPosition({0, 20, 0});
    // The height has to be above 20, not equal to it: 20 gives no revive and 20.1 does.
    EXPECT_FALSE(Stage().IsReviveAvailable());

    penguin.SetPosition({0, 20.1f, 0});
    // Being saved by the shield leaves the revive on offer; accepting the revive is what uses it
    // up.
    Enter(StageLevelStates::SavedByShield);
    EXPECT_TRUE(Stage().IsReviveAvailable());
    Enter(StageLevelStates::ReviveAccepted);
    EXPECT_FALSE(Stage().IsReviveAvailable());
}

TEST_F(StageLevelTest, LeavingAPausedLevelSwitchesPhysicsBackOn) {
    StartAt("stage_1_1");
    Enter(StageLevelStates::Pause);
    EXPECT_FALSE(Physics::IsSimulating());
    // Nothing resumes the paused level before it is replaced. Physics is shared by all levels, so
    // left off it would freeze the next one.
    Rebuild();
    EXPECT_TRUE(Physics::IsSimulating());
}

TEST_F(StageLevelTest, ASkinChosenInTheMenuIsTheOneThatFlies) {
    StartAt("stage_1_1");
    const SkinType chosen = CharactersManager::Instance()->SkinInfos().back().skinType;
    // There is no rebuild after the choice, so the penguin that already stands in the level has to
    // change its skin.
    SkinsPopup::OnChangeSkin(chosen);
    EXPECT_EQ(Stage().GetFlyingPenguinCharacter()->CurrentSkinInfo()->skinType, chosen);
}

TEST_F(StageLevelTest, AStoredIdThatIsNoStagePlaysTheFirst) {
    // This name belongs to a level file that is not a stage. The fallback also overwrites the
    // stored id, so the next start finds a real stage.
    StartAt("towerWall");
    EXPECT_EQ(Stage().CurrentStageInfo().levelID, "tutorial_1");
    EXPECT_EQ(StoredStage(), "tutorial_1");
}

TEST_F(StageLevelTest, WithoutAnIceFloeTheLevelRefusesToPlay) {
    StartAt("stage_1_1");
    // The start location is taken away under a finished level, and Initialize is then run again on
    // the same background. It has to report the lack by its result and in the log.
    BackgroundManager::Instance()->CreateStartLocation(StartLocationType::None);
    EXPECT_FALSE(Stage().Initialize(Stage().CachedBackground().Get(), false));
    EXPECT_EQ(Trace::Count("it has no ice floe"), 1);
}

TEST_F(StageLevelTest, FreeObstaclesComeFirstThenEachWallAfterItsChildren) {
    StartAt("stage_1_1");
    // The platform asks to move, but as the wall's child it ends up without a behaviour of its
    // own, while the wall keeps its own.
    const ObstacleDescription fixed{.obstacleTypes = SnowPlatform, .behaviourType = BehaviourType::Move};
    ObstacleDescription wall = Wall({0, 1, 2}, {fixed, std::nullopt});
    wall.behaviourType = BehaviourType::Move;
    // Of a kind without a template, or of a kind that this build does not know, nothing is made, and the log says so.
    LevelFiles::Replace("stage_1_1", FileOf({ObstacleDescription{.obstacleTypes = Chest}, std::nullopt,
                                             ObstacleDescription{.position = {0, 9, 0}, .obstacleTypes = Coin},
                                             ObstacleDescription{.obstacleTypes = ObstacleTypes{99999999}}},
                                            wall));
    Rebuild();

    // Of the four free entries only the coin is left: the chest, the hole and the unknown kind add
    // nothing to the list, not even an empty place that would shift the indexes used below.
    ASSERT_THAT(BuiltTypes(), ElementsAre(Coin, SnowPlatform, ObstacleTypes::BackgroundForm));
    EXPECT_EQ(Trace::Count("warning Obstacle NULL - with type: Chest"), 1);
    EXPECT_EQ(Trace::Count("warning Obstacle NULL - with type: 99999999"), 1);
    const auto& built = Stage().Obstacles();
    EXPECT_TRUE(built[1]->GetTransform().IsBelow(built[2]->GetTransform()));
    EXPECT_EQ(built[1]->ObstacleBehaviour(), nullptr);
    EXPECT_NE(built[2]->ObstacleBehaviour(), nullptr);
}

TEST_F(StageLevelTest, AWallAnswersAHitButNotATouch) {
    StartAt("stage_1_1");
    LevelFiles::Replace("stage_1_1", FileOf({}, Wall({0, 1, 2})));
    Rebuild();
    FlyingPenguinCharacter& penguin = *Stage().GetFlyingPenguinCharacter();
    // Returns the running total of wall sounds, so 0 and then 1 means that only the second hit was
    // heard. The contact lies on the left face, at x = 5 and between the heights 0 and 9, with its
    // normal against the flight.
    const auto soundsAfter = [&](float speed) {
        penguin.SetCharacterVelocity({speed, 0});
        Stage().Obstacles().at(0)->EnterCollision(&penguin, {.position = {5, 4, 0}, .normal = {-1, 0, 0}});
        return Trace::Count("sound wall");
    };
    EXPECT_EQ(soundsAfter(1.2f), 0);
    EXPECT_EQ(soundsAfter(1.3f), 1);
}

class StoryAfterWinTest : public StageLevelTest, public testing::WithParamInterface<StoryType> {};
INSTANTIATE_TEST_SUITE_P(, StoryAfterWinTest, testing::Values(StoryType::Kidnapping, StoryType::Final),
                         [](const auto& story) { return EnumName(story.param); });

TEST_P(StoryAfterWinTest, LeadsOnToTheTower) {
    StartAt("stage_1_1");
    Animator& graph = *Stage().GetComponent<Animator>();
    // The story and the win are set before the triggers, so they are in place when the graph comes
    // to choose its way after the flight.
    graph.SetInteger("StoryType", static_cast<int>(GetParam()));
    graph.SetBool("LevelComplete", true);
    graph.SetTrigger("CatchPenguin");
    Until("state Aiming");
    graph.SetTrigger("Flying");
    Until(GetParam() == StoryType::Final ? "state FinalStory" : "state KidnappedStory");
    Until("state TowerScreen");
}

TEST_F(StageLevelTest, ABadFileIsLoggedAndTheFirstStageIsBuiltInstead) {
    StartAt("stage_1_1");
    // The fallback stage is cut down to a single obstacle. A level of exactly one Finish therefore
    // comes from this file, with nothing left over from the bad one.
    LevelFiles::Replace("tutorial_1",
                        R"({"obstacleDescriptions": [{"obstacleTypes": 5, "position": {"x": 0, "y": 23, "z": 0}}]})");
    const ObstacleDescription coin{.obstacleTypes = Coin};
    const std::string sound = FileOf({coin}, Wall({0, 1, 2}));
    // The first five are bad as a whole: missing, empty, null, of the wrong shape or cut in half.
    // The others parse as a level but fail inside an obstacle, such as a triangle that names
    // corner 3 of a wall with corners 0 to 2. Several begin with a good coin, which would show up
    // if a half-built level were kept.
    const std::optional<std::string> files[] = {
        std::nullopt,
        "",
        "null",
        "[1, 2]",
        sound.substr(0, sound.size() / 2),
        FileOf({coin}, Wall({0, 1, 3})),
        FileOf({coin}, ObstacleDescription{.obstacleTypes = ObstacleTypes::BackgroundForm, .additionalInfo = "{}"}),
        FileOf({coin, ObstacleDescription{.obstacleTypes = Trampoline, .additionalInfo = R"({"power": )"}}),
        FileOf({coin, ObstacleDescription{.obstacleTypes = Gun, .additionalInfo = "null"}}),
        FileOf(
            {ObstacleDescription{.obstacleTypes = Coin, .behaviourType = BehaviourType::Move, .behaviourInfo = "{"}}),
    };

    for (int errors = 0; const auto& file : files) {
        SCOPED_TRACE(file.value_or("missing"));
        LevelFiles::Replace("stage_1_1", file);
        // The round before ended with tutorial_1 as the current stage, so the id has to be set
        // back each time.
        LevelsManager::CurrentStageLevelID() = "stage_1_1";
        Rebuild();
        // The trace is not cleared between rounds, so the expected total grows by one with each
        // file and reaches 10 at the last.
        EXPECT_EQ(Trace::Count("error The level file Levels/stage_1_1"), ++errors);
        EXPECT_EQ(StoredStage(), "tutorial_1");
        EXPECT_THAT(BuiltTypes(), ElementsAre(Finish));
        // Searches the whole scene, and so also finds obstacles that were made but are no longer
        // in the level's list.
        EXPECT_EQ(Scene::FindAll<ObstacleBase>().size(), 1u);
    }
}

TEST_F(StageLevelTest, WithoutTheFirstStagesFileEitherNothingIsBuilt) {
    StartAt("stage_1_1");
    LevelFiles::Replace("stage_1_1", std::nullopt);
    LevelFiles::Replace("tutorial_1", std::nullopt);
    Rebuild();
    // One line for each of the two files: the fallback is tried once and not over and over.
    EXPECT_EQ(Trace::Count("is missing"), 2);
    EXPECT_TRUE(BuiltTypes().empty());
}

TEST_F(StageLevelTest, AMissingTowerBackdropCostsNoProgress) {
    StartAt("stage_1_1");
    LevelFiles::Replace("towerWall", std::nullopt);
    Transform& backdrop = Scene::Create("Backdrop").GetTransform();
    // The tower's wall is loaded as scenery, so its failure must not send the player back to the
    // first stage as a bad stage file does.
    LevelsCreaterManager::Instance()->LoadLevel("towerWall", backdrop);
    EXPECT_EQ(backdrop.ChildCount(), 0);
    EXPECT_EQ(StoredStage(), "stage_1_1");
}

TEST_F(StageLevelTest, AnEndlessRowOfSpikesCountsAsDamage) {
    // 3e38 still fits in a float, so the number itself can be read; what is refused is the length
    // of the row.
    const ObstacleDescription spikes{.obstacleTypes = Spikes,
                                     .additionalInfo = R"({"spriteDimentions":{"x":3e38,"y":113}})"};
    // The file is replaced before the first build, so no Rebuild is needed, and the message is
    // expected once.
    LevelFiles::Replace("stage_1_1", JsonConvert::SerializeObject(LevelDescription{.obstacleDescriptions = {spikes}}));
    StartAt("stage_1_1");
    EXPECT_EQ(Trace::Count("stage_1_1 is damaged: a row of spikes is too long"), 1);
}

}  // namespace
