/*
 * Exercises the Google Play Games classes for sign-in, achievements, leaderboards and saved games
 * on the phone harness. Most answers come back through callbacks while frames run, so the tests
 * make their calls, advance frames and then look at the results the fixture has collected.
 */
#include "app/support/PhoneTest.h"
#include "phone/PhoneSwitches.h"
#include "platform/games/QvSavedGamesGPGS.h"
#include "platform/games/QvSocialGPGS.h"

using namespace testing;

class GameService : public PhoneTest {
protected:
    using SavedGames = QvSavedGamesGPGS;

    // Activated while the fixture is built, so SocialPlatform::Active already leads here when a
    // test body starts.
    QvSocialGPGS& social = QvSocialGPGS::Activate();
    std::vector<bool> results;
    const SocialCallback note = [this](bool result) { results.push_back(result); };
};

TEST_F(GameService, TakesTheEnginesSocialCalls) {
    SocialPlatform::Active().LocalUser().Authenticate(note);
    SocialPlatform::Active().ReportProgress("almost", 99.9, note);
    SocialPlatform::Active().ReportProgress("first_throw", 100, note);
    QvSocialGPGS::Achievements achievements;
    social.LoadAchievements([&](const QvSocialGPGS::Achievements& loaded) { achievements = loaded; });
    RunFrames();

    // The false stands first although Authenticate was called earlier: 99.9 percent is turned down
    // at once, while the other two answers wait for a frame.
    EXPECT_THAT(results, ElementsAre(false, true, true));
    EXPECT_EQ(social.LocalUser().UserName(), "Player");
    EXPECT_THAT(TakeCalls(), Contains("QvSocialGPGSInit(null)"));
    ASSERT_THAT(achievements, Optional(SizeIs(1)));
    EXPECT_EQ(achievements->front().id, "first_throw");
    EXPECT_EQ(achievements->front().percentCompleted, 100);
    EXPECT_EQ(achievements->front().lastReportedDate, DateTime::Of({2026, 1, 1, 12}));
}

TEST_F(GameService, IncrementalAchievementsCountTheirSteps) {
    // 3 of 4 steps make 75 percent; with no total given the result is 0.
    const QvAchievementGPGS stepped({.type = QvAchievementType::Incremental, .currentSteps = 3, .totalSteps = 4});
    EXPECT_EQ(stepped.percentCompleted, 75);
    EXPECT_EQ(QvAchievementGPGS({.type = QvAchievementType::Incremental, .currentSteps = 3}).percentCompleted, 0);
    EXPECT_EQ(QvAchievementGPGS({.state = QvAchievementState::Revealed}).percentCompleted, 0);
    EXPECT_THROW(stepped.ReportProgress(note), NotImplementedError);
}

TEST_F(GameService, ATopBoardAsksForThePlayersOwnScoreOnlyIfItHasRows) {
    QvLeaderboardGPGS board(QvLeaderboardType::Top, SocialTimeScope{9});
    board.id = "height";
    TakeCalls();
    board.LoadScores(note);
    RunFrames(3);
    // With no rows the load ends as false after this one request.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(QvSocialGPGSLoadScores("height", 2, 2, 25, proxy))"));

    // The first score does not fit into 32 bits, so it must stay 64 bits wide on the way there and
    // back. The later 7 does not replace it.
    for (const std::int64_t score : {5'000'000'000, 7L}) social.ReportScore(score, "height", {});
    board.LoadScores(note);
    RunFrames();
    // The second request, for the player's own score, takes another frame, and the board counts as
    // loading until then.
    EXPECT_TRUE(board.IsLoading());
    RunFrames();
    EXPECT_FALSE(board.IsLoading());
    EXPECT_EQ(TakeCalls().back(), R"(QvSocialGPGSLoadScores("height", 0, 2, -1, proxy))");
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(board.Scores(), SizeIs(1));
    EXPECT_EQ(board.LocalUserScore().value().value, 5'000'000'000);
}

TEST_F(GameService, ASavedGameComesBackWithItsValuesAndAFailedSaveReloadsIt) {
    SavedGames::OnProgressLoad.Add(note);
    // Set before Initialize, this value is neither saved nor found after loading.
    SavedGames::SetInt("early", 1, true);
    EXPECT_THAT(TakeCalls(), Not(HasLine("Save")));
    SavedGames::Initialize();
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(false));

    const DateTime date = DateTime::Of({2026, 2, 3, 4, 5, 6});
    SavedGames::SetInt("k", 5, false);
    SavedGames::SetFloat("half", 2.5f, false);
    SavedGames::SetString("text", "12", false);
    SavedGames::SetDateTime("date", date, true);
    PhoneSwitches::Set("cloud", "fail");
    // This save fails and the stored game is loaded again, which puts k back from 6 to 5.
    SavedGames::SetInt("k", 6, true);
    RunFrames(3);

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(SavedGames::IsLoaded());
    EXPECT_EQ(SavedGames::GetInt("k", 7), 5);
    EXPECT_EQ(SavedGames::GetString("k"), "5");
    EXPECT_EQ(SavedGames::GetFloat("half", 0), 2.5f);
    EXPECT_EQ(SavedGames::GetDateTime("date"), date);
    // The text "12" is not read as a number, so the default of 7 comes back, as it does for the
    // date and the missing key.
    for (const char* key : {"early", "text", "date"}) EXPECT_EQ(SavedGames::GetInt(key, 7), 7) << key;
}
