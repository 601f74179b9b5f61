#pragma once

#include "platform/games/NotImplementedError.h"
#include "platform/games/QvScoreGPGS.h"

enum class QvLeaderboardType { CurrentPlayer, Centered, Top };

/// A leaderboard and the rows last loaded for it. If it is destroyed while loading, the callback is never called.
class QvLeaderboardGPGS final : public Object {
public:
    static constexpr const char* DEFAULT_TITLE = "Default";
    static constexpr int DEFAULT_MAX_RANGE = 25;
    static constexpr QvLeaderboardType DEFAULT_LEADERBOARD_TYPE = QvLeaderboardType::CurrentPlayer;
    static constexpr SocialTimeScope DEFAULT_TIME_SCOPE = SocialTimeScope::AllTime;

    explicit QvLeaderboardGPGS(QvLeaderboardType type = DEFAULT_LEADERBOARD_TYPE,
                               SocialTimeScope initialTimeScope = DEFAULT_TIME_SCOPE)
        : timeScope(initialTimeScope), leaderboardType(type) {}

    /// True if there are rows and, on a board of many players, the local one has a score too.
    void LoadScores(SocialCallback callback);
    void LoadLocalUserScore(SocialCallback callback);

    bool IsLoading() const { return isLoading; }
    std::string Title() const { return DEFAULT_TITLE; }
    int MaxRange() const { return DEFAULT_MAX_RANGE; }
    const std::optional<QvScoreGPGS>& LocalUserScore() const { return localUserScore; }
    const std::vector<QvScoreGPGS>& Scores() const { return scores; }

    [[noreturn]] std::pair<int, int> Range() const { throw NotImplementedError("Range"); }
    [[noreturn]] void SetRange(int /*from*/, int /*count*/) { throw NotImplementedError("SetRange"); }
    [[noreturn]] int UserScope() const { throw NotImplementedError("UserScope"); }
    [[noreturn]] void SetUserScope(int /*scope*/) { throw NotImplementedError("SetUserScope"); }
    [[noreturn]] void SetUserFilter(const std::vector<std::string>& /*ids*/) {
        throw NotImplementedError("SetUserFilter");
    }

    std::string id;
    SocialTimeScope timeScope;

private:
    void Finish(const SocialCallback& callback, bool isSuccess);

    QvLeaderboardType leaderboardType;
    bool isLoading = false;
    std::optional<QvScoreGPGS> localUserScore;
    std::vector<QvScoreGPGS> scores;
};
