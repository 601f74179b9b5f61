/*
 * Defines plain records that are converted to and from JSON, with RECORD naming the fields that
 * take part. NewScoreInfo is the body of both posted requests, and GetLeaderboardPosition is what
 * the position request is answered with.
 */
#pragma once

/// What the rating server is sent and what it answers. The fields are the JSON keys.

#include "frame/data/json/JsonValue.h"
#include "meta/leaderboard/LeaderboardInfo.h"

// The position request fills this by field order: userId, nickname, value, countryCode. Swapping
// two fields of the same type would still compile and send them under each other's key.
struct NewScoreInfo {
    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<ScoreRequestInfo> value;
    std::optional<std::string> countryCode;
    std::optional<std::vector<std::string>> paths;

    RECORD(NewScoreInfo, userId, nickname, value, countryCode, paths)
};

struct NewPositionInfo {
    std::optional<std::string> userId;
    JsonValue value;
    std::optional<std::string> path;
    std::optional<std::string> nickname;

    RECORD(NewPositionInfo, userId, value, path, nickname)
};

struct PositionInfo {
    int position = 0;
    std::optional<std::string> date;
    std::optional<LeaderboardInfo> user;

    RECORD(PositionInfo, position, date, user)
};

struct GetLeaderboardPosition {
    int position = 0;
    std::optional<std::string> date;

    RECORD(GetLeaderboardPosition, position, date)
};

struct GetLeaderboardInfo {
    int from = 0;
    std::optional<std::string> date;

    RECORD(GetLeaderboardInfo, from, date)
};
