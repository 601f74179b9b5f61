#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "services/rating/RatingRecords.h"
#include "services/rating/RatingServer.h"

/// The client of the rating server's second API. Each request is a task that is answered a few frames after it has
/// ended, with nothing if it failed; leaving the result screen forgets all that are open.
class HTTPRequestsManager final : public SingletonBehaviour<HTTPRequestsManager> {
public:
    template <class T>
    using OnResult = Callback<const std::optional<T>&>;

    /// Whether the row says who the player is and has a score.
    static bool CheckUser(const std::optional<LeaderboardInfo>& row);
    std::optional<LeaderboardInfo> UserLeaderboardInfo();
    /// Ignores a row that fails CheckUser.
    void SetUserLeaderboardInfo(const std::optional<LeaderboardInfo>& row);

    void ReportWinsLeaderboardScoreRequest(float score, OnResult<LeaderboardInfo> callback);
    void GetLeaderboardRequest(int limit, int from, std::string_view date,
                               OnResult<std::vector<LeaderboardInfo>> callback);
    void PositionInWorldLeaderboardRequest(std::string_view userId, OnResult<GetLeaderboardPosition> callback);

private:
    /// In the order in which their tasks are answered.
    enum TaskKind { ScoreReport, ListRequest, PositionRequest, TaskKindCount };

    struct HTTPRequestsTask {
        std::shared_ptr<const HttpCall> request;
        Callback<const HttpResponse&> callback;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    template <class T>
    void Send(TaskKind kind, HttpRequest request, OnResult<T> callback);

    RatingServer server;
    int updateInterval = 3;  ///< Frames.

    std::optional<LeaderboardInfo> cachedUserLeaderboardInfo;
    std::array<std::vector<HTTPRequestsTask>, TaskKindCount> tasks;

    COMPONENT(HTTPRequestsManager, Component, server, updateInterval)
};
