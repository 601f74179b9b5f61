#pragma once

#include "platform/games/QvAchievementGPGS.h"
#include "platform/games/QvLeaderboardGPGS.h"
#include "platform/games/QvLocalUserGPGS.h"

enum class QvLeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class QvGooglePermission { Profile, DriveAppFolder, GamesLite };

struct LeaderboardConfiguration {
    QvLeaderboardType leaderboardType = QvLeaderboardGPGS::DEFAULT_LEADERBOARD_TYPE;
    SocialTimeScope timeScope = QvLeaderboardGPGS::DEFAULT_TIME_SCOPE;
    int rowCount = QvLeaderboardGPGS::DEFAULT_MAX_RANGE;
};

/// The phone's game service behind the engine's social interface. The game does not activate it.
class QvSocialGPGS final : public SocialPlatform, QvBridge<QvSocialGPGS> {
public:
    /// Nothing when the service had no answer.
    using Scores = std::optional<std::vector<QvScoreGPGS>>;
    using Achievements = std::optional<std::vector<QvAchievementGPGS>>;

    static QvSocialGPGS& Instance();
    /// From now on the engine's social calls come here.
    static QvSocialGPGS& Activate();

    QvLocalUserGPGS& LocalUser() override { return QvLocalUserGPGS::Instance(); }
    void SignOut();
    bool IsRequestAuthCode() const { return webClientId.has_value(); }
    std::string GetServerAuthCode() const;
    bool HasPermission(QvGooglePermission permission) const;
    void RequestPermission(QvGooglePermission permission, const SocialCallback& callback);

    QvAchievementGPGS CreateAchievement() const { return {}; }
    /// Only exactly 100 is sent, as an unlock; anything else fails at once.
    void ReportProgress(const std::string& achievementId, double progress, SocialCallback callback) override;
    void LoadAchievements(Callback<const Achievements&> callback);
    void LoadAchievementDescriptions(Callback<const Achievements&> callback) { LoadAchievements(std::move(callback)); }
    void ShowAchievementsUI() override;

    std::unique_ptr<QvLeaderboardGPGS> CreateLeaderboard() const;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, SocialCallback callback) override;
    void LoadScores(const std::string& leaderboardID, Callback<const Scores&> callback);
    void LoadScores(const std::string& leaderboardID, QvLeaderboardType type, SocialTimeScope timeScope, int rowCount,
                    Callback<const Scores&> callback);
    void LoadScores(QvLeaderboardGPGS& leaderboard, SocialCallback callback) {
        leaderboard.LoadScores(std::move(callback));
    }
    bool GetLoading(const QvLeaderboardGPGS& leaderboard) const { return leaderboard.IsLoading(); }
    void ShowLeaderboardUI() override;

    // The Java side has nothing for these, and their callbacks are never called.
    void IncrementAchievement(const std::string& /*id*/, int /*steps*/, const SocialCallback&) {}
    void Authenticate(SocialUser&, const SocialCallback&) {}
    void AuthenticateWithError(SocialUser&, const Callback<bool, const std::string&>&) {}
    void LoadFriends(SocialUser&, const SocialCallback&) {}
    void LoadUsers(const std::vector<std::string>& /*ids*/, const Callback<const std::vector<QvUserProfileGPGS>&>&) {}

    LeaderboardConfiguration leaderboardConfig;

private:
    QvSocialGPGS() = default;

    JavaString webClientId;
};
