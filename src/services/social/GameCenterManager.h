#pragma once

#include "frame/app/BundlePrefix.h"
#include "frame/app/SingletonBehaviour.h"

/// Logs the player in to the platform's social service, once, soon after the start, and offers its reports.
class GameCenterManager final : public SingletonBehaviour<GameCenterManager> {
public:
    struct GameCenterScore {
        std::string owner;
        std::int64_t value = 0;
        std::string formattedValue;
        std::int64_t rank = 0;
        bool me = false;
    };
    using Error = std::optional<std::string>;
    /// The rows, or else an error.
    using OnScores = Callback<const std::optional<std::vector<GameCenterScore>>&, const Error&>;

    /// With every answer to a login.
    static inline Event<bool> OnAuthentication;

    static std::string LeaderboardDistanceID() {
        return BundlePrefix::PrefixLeaderboardID() + HIGH_SCORE_DISTANCE_POSTFIX_ID;
    }
    static std::string LeaderboardWinsID() { return BundlePrefix::PrefixLeaderboardID() + HIGH_SCORE_WINS_POSTFIX_ID; }
    static std::string AchievementPrefixID() { return BundlePrefix::PrefixAchievementID(); }

    void LoginUser();
    /// None while logged out.
    std::optional<std::string> UserName() const;
    /// While logged out it only logs in.
    void OpenLeaderboard();

    // While logged out nothing is reported.
    void ReportWinsLeaderboardScore(int score) const { ReportScore(score, LeaderboardWinsID(), nullptr); }
    void ReportAchievementProgress(const std::string& postfix) const;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, const Callback<bool>& completion) const;

    // This platform has no such queries: they answer at once, with no rows or with samples.
    void LoadTopScores(const std::string& leaderboardId, int fetchSize, const OnScores& completion) const;
    void LoadCloseScores(const std::string& leaderboardId, int fetchHalfSize, const OnScores& completion) const;
    void ReportScore(const std::string& leaderboardId, int scoreValue, const Callback<const Error&>& completion) const;

private:
    static constexpr const char* HIGH_SCORE_WINS_POSTFIX_ID = "wins";
    static constexpr const char* HIGH_SCORE_DISTANCE_POSTFIX_ID = "distance";

    void Start() override { StartRoutine(LoginAfterDelay()); }
    Routine LoginAfterDelay();
    Error LoginError() const;
    void Answer(std::vector<GameCenterScore> scores, const OnScores& completion) const;

    bool isAuthenticated = false;

    COMPONENT(GameCenterManager, Component)
};
