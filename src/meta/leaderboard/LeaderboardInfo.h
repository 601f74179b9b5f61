#pragma once

#include <optional>
#include <string>

#include "engine/core/Describe.h"

/// A score as the rating server knows it. The fields of these records are spelt as their JSON keys.
struct ScoreRequestInfo {
    float Score = 0;
    std::optional<std::string> CountryCode;

    RECORD(ScoreRequestInfo, Score, CountryCode)
};

/// One player's row of a leaderboard.
struct LeaderboardInfo {
    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<ScoreRequestInfo> value;
    std::optional<std::string> countryCode;
    int playerPlace = 0;

    RECORD(LeaderboardInfo, userId, nickname, value, countryCode, playerPlace)
};

struct LeaderboardInfoSave {
    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<ScoreRequestInfo> value;
    int playerPlace = 0;

    RECORD(LeaderboardInfoSave, userId, nickname, value, playerPlace)
};
