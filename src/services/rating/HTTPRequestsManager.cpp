/*
 * Sends three kinds of rating request and answers them through callbacks run from Update. A
 * request method builds a record or a query, the server member turns it into an HttpRequest, and
 * Send starts the call and queues it under its kind. Update polls the queues and runs the
 * callbacks of the calls that have ended. The player's own row is kept both in memory and in
 * StoredUser, and it fills in the user part of the two posted requests. Awake has to configure the
 * server before the first request.
 */
#include "services/rating/HTTPRequestsManager.h"

#include "frame/data/Stored.h"
#include "frame/data/json/JsonConvert.h"
#include "gui/core/GUIScreen.h"
#include "platform/application/QvCountryCodeRegister.h"
#include "services/rating/HTTPRequestManager.h"
#include "services/social/GameCenterManager.h"

REGISTER(HTTPRequestsManager)

using JsonConvert::SerializeObject;
using JsonConvert::TryDeserializeObject;

namespace {

// Goes into the score report and into both queries, so a change here reaches all three requests.
constexpr const char* ScorePath = "value.Score";

const Stored<std::string> StoredUser{"leaderboard_user", StoredRule::Text(StoredRule::DocumentLongest)};

// A finished request can still carry a failing status code, so the result comes from IsSuccess,
// and the state only chooses what is logged.
bool CheckStates(const HttpResponse& response) {
    Log::Info("{}", EnumName(response.state));
    switch (response.state) {
        case HttpState::Finished:
            if (response.IsSuccess()) {
                CustomDebug::Log("Request Finished Successfully!\n{}", response.body);
            } else {
                CustomDebug::LogWarning("Is not valid code:{}", response.body);
            }
            break;
        case HttpState::Failed:
            CustomDebug::LogError("Request Finished with Error! {}",
                                  response.error.empty() ? "No Exception" : response.error);
            break;
        case HttpState::Aborted: CustomDebug::LogWarning("Request Aborted!"); break;
        case HttpState::ConnectionTimedOut: CustomDebug::LogError("Connection Timed Out!"); break;
        case HttpState::TimedOut: CustomDebug::LogError("Processing the request Timed Out!"); break;
        case HttpState::Pending: break;
    }
    return response.IsSuccess();
}

}  // namespace

// A missing id or nickname counts the same as an empty one.
bool HTTPRequestsManager::CheckUser(const std::optional<LeaderboardInfo>& row) {
    return row && !row->userId.value_or("").empty() && !row->nickname.value_or("").empty() && row->value;
}

// Only a row that passes CheckUser is cached. Until there is one, each call reads and parses the
// stored text again.
std::optional<LeaderboardInfo> HTTPRequestsManager::UserLeaderboardInfo() {
    if (cachedUserLeaderboardInfo) return cachedUserLeaderboardInfo;
    std::optional<LeaderboardInfo> row = TryDeserializeObject<LeaderboardInfo>(StoredUser.Get());
    if (CheckUser(row)) cachedUserLeaderboardInfo = row;
    return cachedUserLeaderboardInfo;
}

void HTTPRequestsManager::SetUserLeaderboardInfo(const std::optional<LeaderboardInfo>& row) {
    if (!CheckUser(row)) return;
    StoredUser = SerializeObject(*row);
    // The cache changes together with the stored text, or UserLeaderboardInfo would go on
    // returning the old row.
    cachedUserLeaderboardInfo = row;
}

void HTTPRequestsManager::ReportWinsLeaderboardScoreRequest(float score, OnResult<LeaderboardInfo> callback) {
    NewScoreInfo info{.value = ScoreRequestInfo{score, QvCountryCodeRegister::LocalPlayerCountryCode()},
                      .paths = std::vector<std::string>{ScorePath}};
    // Without a known row the report carries no userId or nickname. With one, the nickname is the
    // current platform name, absent while logged out, and not the one in the row.
    if (const std::optional<LeaderboardInfo> user = UserLeaderboardInfo()) {
        info.userId = user->userId;
        info.nickname = GameCenterManager::Instance()->UserName();
    }
    Send<LeaderboardInfo>(ScoreReport, server.Post("/v2/api/rating", SerializeObject(info)), std::move(callback));
}

void HTTPRequestsManager::GetLeaderboardRequest(int limit, int from, std::string_view,
                                                OnResult<std::vector<LeaderboardInfo>> callback) {
    // The server's "limit" is the end of the range, not its length.
    const std::string target = fmt::format("/api/rating?path={}&limit={}&from={}", ScorePath, from + limit, from);
    // With limit 10 and from 20 the query ends in "limit=30&from=20".
    Send<std::vector<LeaderboardInfo>>(ListRequest, server.Get(target), std::move(callback));
}

void HTTPRequestsManager::PositionInWorldLeaderboardRequest(std::string_view userId,
                                                            OnResult<GetLeaderboardPosition> callback) {
    NewScoreInfo info;
    // paths stays unset here, since the path travels in the query. Without a known row the whole
    // body is unset.
    if (const auto user = UserLeaderboardInfo()) info = {user->userId, user->nickname, user->value, user->countryCode};
    const std::string target =
        fmt::format("/v2/api/rating/position?path={}&userId={}", ScorePath, RatingServer::Escaped(userId));
    Send<GetLeaderboardPosition>(PositionRequest, server.Post(target, SerializeObject(info), false),
                                 std::move(callback));
}

void HTTPRequestsManager::Awake() {
    SingletonBehaviour::Awake();
    server.Configure("HTTPRequestsManager");
}

void HTTPRequestsManager::OnEnable() {
    Listen(GUIScreen::OnScreenHide, [this](const GUIScreen& screen) {
        // Dropping the tasks drops their callbacks too, so a late answer no longer reaches them.
        if (screen.ScreenType() == GUIScreenType::Result) tasks = {};
    });
}

void HTTPRequestsManager::Update() {
    // The max keeps an interval of 0 from dividing by zero. With 3, the frames 0, 3, 6 and so on
    // do the polling.
    if (Time::FrameCount() % std::max(updateInterval, 1) != 0) return;
    const auto isDone = [](const HTTPRequestsTask& task) { return task.request->IsDone(); };
    for (std::vector<HTTPRequestsTask>& list : tasks) {
        std::vector<HTTPRequestsTask> done;
        std::copy_if(list.rbegin(), list.rend(), std::back_inserter(done), isDone);
        // Ended tasks leave the list before a callback runs, because a callback may send a new
        // request or clear the tasks, which would invalidate a loop over the list itself. The copy
        // runs from the newest task to the oldest.
        std::erase_if(list, isDone);
        for (const HTTPRequestsTask& task : done) Guarded([&] { task.callback(task.request->response); });
    }
}

template <class T>
void HTTPRequestsManager::Send(TaskKind kind, HttpRequest request, OnResult<T> callback) {
    request.longestAnswer = HTTPRequestManager::LongestAnswer;
    // A failed request and a body that does not parse both reach the callback as nullopt.
    const auto answer = [callback](const HttpResponse& response) {
        callback(CheckStates(response) ? TryDeserializeObject<T>(response.body) : std::nullopt);
    };
    tasks[kind].push_back({Http::Send(std::move(request)), answer});
}
