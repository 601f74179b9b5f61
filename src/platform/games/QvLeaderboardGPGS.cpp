/*
 * Loads a leaderboard's rows through QvSocialGPGS in one or two requests. A board of many players
 * takes its rows first and then asks for the local player's score. Each answer that arrives leads
 * to Finish, at once or after the second request.
 */
#include "platform/games/QvLeaderboardGPGS.h"

#include "platform/games/QvSocialGPGS.h"

void QvLeaderboardGPGS::LoadScores(SocialCallback callback) {
    isLoading = true;
    const auto onScores = [this, callback](const QvSocialGPGS::Scores& answer) {
        // An answer without rows fails like a missing one, and the rows of the previous load stay
        // in place.
        if (!answer || answer->empty()) return Finish(callback, false);
        scores = *answer;
        leaderboardType == QvLeaderboardType::CurrentPlayer ? Finish(callback, true) : LoadLocalUserScore(callback);
    };
    QvSocialGPGS::Instance().LoadScores(id, leaderboardType, timeScope, MaxRange(), Bind(this, onScores));
}

void QvLeaderboardGPGS::LoadLocalUserScore(SocialCallback callback) {
    constexpr int AnyRowCount = -1;
    isLoading = true;
    const auto onScores = [this, callback](const QvSocialGPGS::Scores& answer) {
        const bool hasScore = answer && !answer->empty();
        if (hasScore) localUserScore = answer->front();
        Finish(callback, hasScore);
    };
    QvSocialGPGS::Instance().LoadScores(id, QvLeaderboardType::CurrentPlayer, timeScope, AnyRowCount,
                                        Bind(this, onScores));
}

// Clears the flag before the call, so that a new load started by the callback keeps its own flag.
void QvLeaderboardGPGS::Finish(const SocialCallback& callback, bool isSuccess) {
    isLoading = false;
    callback(isSuccess);
}
