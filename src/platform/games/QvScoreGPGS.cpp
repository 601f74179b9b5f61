/*
 * Builds a leaderboard row from the service's record, with its milliseconds as a date and its rank
 * as an int, and can submit the row's value again through QvSocialGPGS.
 */
#include "platform/games/QvScoreGPGS.h"

#include "platform/games/QvSocialGPGS.h"

QvScoreGPGS::QvScoreGPGS(std::string leaderboardId, const QvNativeScore& native)
    : leaderboardID(std::move(leaderboardId)),
      value(native.score),
      date(native.Date()),
      formattedValue(native.displayScore),
      userID(native.playerId),
      rank(static_cast<int>(native.rank)) {}

void QvScoreGPGS::ReportScore(SocialCallback callback) const {
    QvSocialGPGS::Instance().ReportScore(value, leaderboardID, std::move(callback));
}
