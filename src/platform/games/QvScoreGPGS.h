/*
 * Joins a score to the id of its leaderboard, which the native record lacks and ReportScore needs.
 */
#pragma once

#include "engine/host/SocialPlatform.h"
#include "platform/games/QvNativeRecords.h"

/// One row of a leaderboard.
struct QvScoreGPGS {
    QvScoreGPGS(std::string leaderboardId, const QvNativeScore& native);

    void ReportScore(SocialCallback callback) const;

    std::string leaderboardID;
    std::int64_t value = 0;
    DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank = 0;
};
