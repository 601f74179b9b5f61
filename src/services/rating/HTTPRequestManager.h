#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"
#include "services/rating/RatingRecords.h"
#include "services/rating/RatingServer.h"

/// The client of the rating server's first API. It remembers who the server says the player is, and raises what it
/// learns as events. `callback` gets every answer that arrived, good or bad, after `resultCallback`.
class HTTPRequestManager final : public SingletonBehaviour<HTTPRequestManager> {
public:
    using OnAnswer = Callback<const HttpCall&>;

    static constexpr std::string_view APP_NAME = "FERNS";
    /// A page of the leaderboard is the longest answer of the rating server, some hundreds of rows.
    static constexpr std::size_t LongestAnswer = std::size_t(1) << 20;

    static inline Event<const std::vector<LeaderboardInfo>&> OnGlobalLeaderboardUpdate;
    static inline Event<const LeaderboardInfo&> OnPositionUpdate;

    /// The server has accepted a score.
    static inline const Stored<bool> WasLogIn{"was_http_login", StoredRule::Flag()};
    static inline const Stored<std::string> UserId{"user_id", StoredRule::Text()};
    /// The player's row, as the JSON of a LeaderboardInfoSave.
    static inline const Stored<std::string> ValueObject{"value_object", StoredRule::Text(StoredRule::DocumentLongest)};

    /// The name on the server, or else the social service's.
    static std::optional<std::string> Nickname();
    static std::optional<ScoreRequestInfo> NotInternetScoreRequestInfo();
    static void SetNotInternetScoreRequestInfo(const std::optional<ScoreRequestInfo>& info);

    void NewScoreRequest(int score, OnAnswer callback = nullptr, Callback<bool> resultCallback = nullptr);
    void GlobalLeaderboardRequest(OnAnswer callback = nullptr, Callback<bool> resultCallback = nullptr);
    void PositionInWorldLeaderboardRequest(OnAnswer callback = nullptr, Callback<bool> resultCallback = nullptr);

    const std::vector<LeaderboardInfo>& GlobalLeaderboardInfos() const { return globalLeaderboardInfos; }
    const std::optional<LeaderboardInfo>& PlayerLeaderboardInfos() const { return playerLeaderboardInfos; }
    const std::optional<PositionInfo>& GetPositionInfo() const { return positionInfo; }

private:
    void Awake() override;
    /// `onSuccess` gets the body of a good answer, and calls `resultCallback` itself.
    void Send(HttpRequest request, OnAnswer callback, Callback<bool> resultCallback,
              Callback<const std::string&> onSuccess);
    void TakePosition(const std::string& body);

    RatingServer server;

    std::vector<LeaderboardInfo> globalLeaderboardInfos;
    std::optional<LeaderboardInfo> playerLeaderboardInfos;
    std::optional<PositionInfo> positionInfo;

    COMPONENT(HTTPRequestManager, Component, server)
};
