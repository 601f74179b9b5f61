/*
 * Drives achievements and leagues through the running menu and checks what they pay, save and
 * report. A test that needs an earlier state writes it to PlayerStore before entering the menu,
 * then raises the game's own events or adds coins, and reads the outcome from the wallet, the
 * achievement levels or the reported events. Rewards land in the same wallet that some
 * achievements watch, so the expected sums include coins won along the way.
 */
#include "flight/aiming/AbilityBase.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/obstacles/ObstacleBase.h"
#include "gui/core/GUIControl.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dSprite.h"
#include "harness/Grant.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "meta/MenuTest.h"
#include "meta/achievements/LevelAchievement.h"
#include "meta/achievements/MicroAchievementManager.h"
#include "meta/achievements/RuntimeAchievement.h"
#include "meta/achievements/kinds/HitNObstaclesNTimesAchievement.h"
#include "meta/achievements/kinds/HitOdstacleNTimesAchievement.h"
#include "meta/leagues/LeagueManager.h"

namespace {

using Kind = MicroAchievementType;

class AchievementsTest : public MenuTest {
protected:
    static MicroAchievementManager& Manager() { return *MicroAchievementManager::Instance(); }
    // A level of 0 means not reached yet. The type must be one that the manager holds, as the
    // result is dereferenced unchecked.
    static int LevelOf(Kind type) { return Manager().GetAchievement(type)->AchievementLevel(); }
    static void Complete(const std::string& levelID) {
        StageLevelInfo stage;
        stage.levelID = levelID;
        StageLevel::OnStageComplete(stage);
    }
};

TEST_F(AchievementsTest, ACountPaysOnceAtItsValue) {
    PlayerStore::SetInt("ability_usings_count", 23);
    EnterMenu();
    // From the saved 23 the count goes to 24, 25 and 26: nothing at first, 50 coins at 25, and no
    // second payment after that.
    for (const int coins : {0, 50, 50}) {
        // The total is raised before the event, so that its handlers judge the new count.
        StatisticsManager::TotalAbilityUsings += 1;
        AbilityBase::OnAbilityUsed();
        EXPECT_EQ(StatisticsManager::Coins(), coins);
    }
    EXPECT_EQ(PlayerStore::GetInt("UseAbilityNTimesAtAlllevel_key"), 1);
    EXPECT_EQ(PlayerStore::GetInt("Achievements_Open"), 1);
    EXPECT_EQ(Reported("achievement_unlocked").size(), 1u);
}

TEST_F(AchievementsTest, SavingUpPaysInsideAGainWithoutLosingEither) {
    PlayerStore::SetInt("coins_count", 9990);
    EnterMenu();
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(20, settling); });
    // The wallet now holds 10,010, but it was judged at 9,990, before the coins went in. The next
    // addition finds it large enough and pays 500 while its own coin is still being added; both
    // must survive.
    EXPECT_EQ(LevelOf(Kind::CollectNCoins), 0);
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(1, settling); });
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(1, settling); });
    EXPECT_EQ(StatisticsManager::Coins(), 10'012 + 500);
}

TEST_F(AchievementsTest, ALevelFarBelowZeroCountsAsNotReachedAndPaysOnce) {
    PlayerStore::SetInt("coins_count", 9990);
    PlayerStore::SetInt("CollectNCoinslevel_key", std::numeric_limits<int>::min());
    EnterMenu();
    EXPECT_EQ(LevelOf(Kind::CollectNCoins), 0);
    // The wallet is looked at before it grows.
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(100, settling); });
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(1, settling); });
    EXPECT_EQ(LevelOf(Kind::CollectNCoins), 1);
    EXPECT_EQ(StatisticsManager::Coins(), 10'091 + 500);

    // The saved level is pushed below zero again while the game runs, so the achievement can be
    // won anew: 10,091 + 500 + 9 makes 10,600, and another 500 comes on top. A level remembered
    // from the first win would not allow this.
    PlayerStore::SetInt("CollectNCoinslevel_key", -1000);
    Grant([](const Settling& settling) { StatisticsManager::AddCoins(9, settling); });
    EXPECT_EQ(LevelOf(Kind::CollectNCoins), 1);
    EXPECT_EQ(StatisticsManager::Coins(), 10'600 + 500);
}

TEST_F(AchievementsTest, TheCollectorsCascadeAndEachPaysOnce) {
    EnterMenu();
    int total = 0;
    // Summed up front over all achievements, collectors included, so the final balance shows that
    // none paid twice or was skipped.
    for (const auto& achievement : Manager().Achievements()) total += achievement->Reward();
    for (const auto& achievement : Manager().Achievements()) {
        // Relies on the order of the enum: the collectors stand at its end, from this kind on.
        // They are not registered here, because the others must bring them about.
        const bool isCollector = achievement->Type() >= Kind::OpenNAchievementsAchievement;
        // Coins paid for earlier ones may already have reached this one, so it is not registered a
        // second time.
        if (isCollector || achievement->IsReached()) continue;
        EXPECT_EQ(LevelOf(Kind::OpenAllAchievements), 0);
        Manager().RegisterAchievement(achievement->Type());
    }

    for (const auto& achievement : Manager().Achievements())
        EXPECT_EQ(achievement->AchievementLevel(), 1) << achievement->Name();
    EXPECT_EQ(StatisticsManager::Coins(), total);
}

TEST_F(AchievementsTest, ALevelledOnePaysTheLevelJustWonAndStopsAtItsLast) {
    EnterMenu();
    auto& achievement =
        Spawn<LevelAchievement>("LevelAchievement: {type: MakeNUpgrades, levels: [{reward: 10}, {reward: 200}]}");
    // The first call pays level one's 10, the second adds 200, and the third finds no level left
    // and pays nothing.
    for (const int coins : {10, 210, 210}) {
        achievement.ReachAchievement();
        EXPECT_EQ(StatisticsManager::Coins(), coins);
    }
    EXPECT_EQ(achievement.Name(), "Error");
}

TEST_F(AchievementsTest, HitsCountWithinOneLifeOrOneChain) {
    EnterMenu();
    const auto& spikes = *Templates::Load("obstacles/spikes")->GetComponent<ObstacleBase>();
    auto& inOneLife = Spawn<HitOdstacleNTimesAchievement>(
        "HitOdstacleNTimesAchievement: {type: HitSealNTimesAchievement, targetObstacles: Spikes, achievementInfo: "
        "{requiredValue: 2}}");
    auto& inAChain = Spawn<HitNObstaclesNTimesAchievement>(
        "HitNObstaclesNTimesAchievement: {type: HitNObstaclesNTimesAchievement, suitableObstacles: Spikes, "
        "achievementInfo: {requiredValue: 2}}");
    // Calls both handlers directly, so no collision has to be staged. The pair holds the one-life
    // result first, then the chain's.
    const auto hit = [&] {
        inOneLife.ObstacleBase_OnCollisionWithCharacter(spikes);
        inAChain.ObstacleBase_OnCollisionWithCharacter(spikes);
        return std::pair(inOneLife.IsReached(), inAChain.IsReached());
    };

    hit();
    // The death and the pause part the first hit from the rest. Had it still counted towards the
    // one-life achievement, the next hit would reach the required 2.
    FlyingPenguinCharacter::OnCharacterDeath();
    Skip(61);
    EXPECT_EQ(hit(), std::pair(false, false));
    EXPECT_EQ(hit(), std::pair(true, false));
    // With the same required value, the chain is reached one hit later than the one-life count.
    EXPECT_EQ(hit(), std::pair(true, true));
}

TEST_F(AchievementsTest, LeaguesAreReachedInTurnAndTheThirdBringsItsAchievement) {
    PlayerStore::SetInt("is_league_reach_bronze_1_key", 1);
    EnterMenu();
    const LeagueManager& ladder = *LeagueManager::Instance();
    // With bronze 1 already reached, the stage at index 2 comes too early and is ignored, the one
    // at index 1 reaches its league, and its repeat changes nothing. Hence a single report, with
    // bronze 3 still to come.
    for (const int index : {2, 1, 1}) Complete(ladder.Leagues()[index].levelID);
    EXPECT_EQ(ladder.CurrentLeague()->leagueKey, "bronze_3_key");
    EXPECT_EQ(Reported("league_reached").size(), 1u);
    EXPECT_EQ(LevelOf(Kind::CompleteBronzeLeague), 0);

    // Goes through the whole ladder in order, including leagues already reached; once none is
    // left, the current league is null.
    for (const League& league : ladder.Leagues()) Complete(league.levelID);
    EXPECT_EQ(ladder.CurrentLeague(), nullptr);
    for (const Kind type : {Kind::CompleteBronzeLeague, Kind::CompleteSilverLeague, Kind::CompleteGoldLeague})
        EXPECT_EQ(LevelOf(type), 1);
}

TEST_F(AchievementsTest, TheLaddersStagesComeInTheOrderOfPlay) {
    EnterMenu();
    // Starting at -1 lets the first stage have index 0. The strict comparison also rules out two
    // leagues sharing a stage.
    int previous = -1;
    for (const League& league : LeagueManager::Instance()->Leagues()) {
        LevelsManager::CurrentStageLevelID() = league.levelID;
        EXPECT_GT(LevelsManager::CurrentStageIndex(), previous) << league.leagueKey;
        previous = LevelsManager::CurrentStageIndex();
    }
}

TEST_F(AchievementsTest, OnlyACupThatWasSeenBeforeGlints) {
    // Both cups are reached, but only Bronze1 has the key that marks it as seen on the screen.
    for (const char* key : {"is_league_reach_bronze_1_key", "is_league_reach_bronze_2_key",
                            "league_achevement_screen_reach_prefixbronze_1_key"})
        PlayerStore::SetInt(key, 1);
    Tap("Trophies");
    Until("screen show Achievements");
    const auto glare = [](const char* cup) {
        return GUIManager::ActiveScreen()
            ->GetObject()
            .FindDescendant(cup)
            ->FindDescendant("Glint")
            ->GetComponent<vx2dSprite>()
            ->GetColor()
            .a;
    };

    // The glint must both light up and fade to exactly 0, so a constantly lit sprite would fail.
    // Bronze2 has to stay dark for a whole wait of the same length.
    EXPECT_TRUE(RunUntil([&] { return glare("Bronze1") > 0.9f; }, 4));
    EXPECT_TRUE(RunUntil([&] { return glare("Bronze1") == 0; }, 1));
    EXPECT_FALSE(RunUntil([&] { return glare("Bronze2") > 0; }, 4));
}

TEST_F(AchievementsTest, TheToastShowsTheRewardLiftedToTheNextFive) {
    EnterMenu();
    RuntimeAchievement& toast = *Scene::FindAll<RuntimeAchievement>().at(0);
    toast.Initialize(*Manager().GetAchievement(Kind::UseAbilityNTimesAtAll));
    toast.GetObject().GetComponentInParent<GUIControl>()->Show();
    // The reward is 50, already a multiple of five, and is still lifted to the next one, 55.
    UntilShown("+55", 1);
}

}  // namespace
