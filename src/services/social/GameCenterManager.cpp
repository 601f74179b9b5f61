/*
 * Tracks whether the player is logged in to the social platform and lets that flag decide what
 * each call does. Start runs LoginAfterDelay, LoginUser sets the flag from the platform's answer,
 * and the reports and queries read it. While it is false, calls with a completion answer at once
 * with false or an error.
 */
#include "services/social/GameCenterManager.h"

#include "engine/host/SocialPlatform.h"

REGISTER(GameCenterManager)

namespace {

constexpr float LoginDelay = 5;
constexpr const char* NOT_AUTHENTICATED_ERROR_TEXT = "Player is not authenticated.";

}  // namespace

void GameCenterManager::LoginUser() {
    SocialPlatform::Active().LocalUser().Authenticate(Bind(this, [this](bool isSuccess) {
        // The flag is set before the event goes out, so a listener can already call UserName or
        // send a report.
        isAuthenticated = isSuccess;
        OnAuthentication(isSuccess);
    }));
}

std::optional<std::string> GameCenterManager::UserName() const {
    return isAuthenticated ? std::optional(SocialPlatform::Active().LocalUser().UserName()) : std::nullopt;
}

void GameCenterManager::OpenLeaderboard() {
    isAuthenticated ? SocialPlatform::Active().ShowLeaderboardUI() : LoginUser();
}

void GameCenterManager::ReportAchievementProgress(const std::string& postfix) const {
    if (isAuthenticated) SocialPlatform::Active().ReportProgress(AchievementPrefixID() + postfix, 100, nullptr);
}

void GameCenterManager::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    const Callback<bool>& completion) const {
    isAuthenticated ? SocialPlatform::Active().ReportScore(score, leaderboardId, completion) : completion(false);
}

// An empty list means logged in with no rows, while nullopt comes with the login error.
void GameCenterManager::LoadTopScores(const std::string&, int, const OnScores& completion) const {
    Answer({}, completion);
}

void GameCenterManager::LoadCloseScores(const std::string&, int, const OnScores& completion) const {
    const std::vector<GameCenterScore> testScores{
        {"LikeaBOSS", 325, "325 ft", 325, false},
        {"KittyLitter", 326, "326 ft", 326, false},
        {"GuinnyPig", 327, "327 ft", 327, true},
        {"Purry", 328, "328 ft", 328, false},
    };
    Answer(testScores, completion);
}

// Only the login state is reported back: no error when logged in, else the error text.
void GameCenterManager::ReportScore(const std::string&, int, const Callback<const Error&>& completion) const {
    completion(LoginError());
}

Routine GameCenterManager::LoginAfterDelay() {
    co_await Seconds(LoginDelay);
    // The player may have logged in during the wait, for example through OpenLeaderboard, and is
    // then not asked again.
    if (!isAuthenticated) LoginUser();
}

GameCenterManager::Error GameCenterManager::LoginError() const {
    return isAuthenticated ? Error() : NOT_AUTHENTICATED_ERROR_TEXT;
}

// The rows and the error depend on the same flag, so the completion gets exactly one of them.
void GameCenterManager::Answer(std::vector<GameCenterScore> scores, const OnScores& completion) const {
    completion(isAuthenticated ? std::optional(std::move(scores)) : std::nullopt, LoginError());
}
