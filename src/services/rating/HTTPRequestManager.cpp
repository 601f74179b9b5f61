/*
 * Sends scores to the rating server, fetches the leaderboard and the player's place in it, and
 * keeps what the answers say. The three requests all go through Send, which sorts good answers
 * from failures and fixes the order of the callbacks. They feed one another through stored state:
 * an accepted score supplies the user id and row that the position request sends, and a position
 * supplies the date that the leaderboard request adds.
 */
#include "services/rating/HTTPRequestManager.h"

#include "frame/data/json/JsonConvert.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/social/GameCenterManager.h"

REGISTER(HTTPRequestManager)

using JsonConvert::SerializeObject;
using JsonConvert::TryDeserializeObject;

namespace {

const Stored<std::string> StoredNickname{"user_nickname", StoredRule::Text()};
const Stored<std::string> StoredOfflineScore{"not_internet_highscore", StoredRule::Text()};

std::string UserQuery() {
    return "?path=value.Score&userId=" + RatingServer::Escaped(HTTPRequestManager::UserId.Get());
}

// Overwrites all three stored values, so a field absent from the answer clears the old one instead
// of keeping it.
void RememberUser(const LeaderboardInfo& row) {
    StoredNickname = row.nickname.value_or("");
    HTTPRequestManager::UserId = row.userId.value_or("");
    HTTPRequestManager::ValueObject =
        SerializeObject(LeaderboardInfoSave{row.userId, row.nickname, row.value, row.playerPlace});
}

}  // namespace

std::optional<std::string> HTTPRequestManager::Nickname() {
    const std::string stored = StoredNickname;
    return stored.empty() ? GameCenterManager::Instance()->UserName() : stored;
}

std::optional<ScoreRequestInfo> HTTPRequestManager::NotInternetScoreRequestInfo() {
    return TryDeserializeObject<ScoreRequestInfo>(StoredOfflineScore.Get());
}

void HTTPRequestManager::SetNotInternetScoreRequestInfo(const std::optional<ScoreRequestInfo>& info) {
    StoredOfflineScore = info ? SerializeObject(*info) : "";
}

void HTTPRequestManager::NewScoreRequest(int score, OnAnswer callback, Callback<bool> resultCallback) {
    NewScoreInfo info{.nickname = Nickname(), .value = ScoreRequestInfo{static_cast<float>(score)}};
    if (info.nickname == "") info.nickname.reset();
    // The id goes along only once a score has been accepted; before that the request carries no
    // user id.
    if (WasLogIn) info.userId = UserId;
    Send(server.Post("/api/rating?path=value.Score", SerializeObject(info)), callback, resultCallback,
         [resultCallback](const std::string& body) {
             // Runs before the new identity is stored, so resultCallback still sees the old
             // UserId, while the OnAnswer callback, called later by Send, sees the new one.
             resultCallback(true);
             WasLogIn = true;
             if (const auto row = TryDeserializeObject<LeaderboardInfo>(body)) RememberUser(*row);
         });
}

void HTTPRequestManager::GlobalLeaderboardRequest(OnAnswer callback, Callback<bool> resultCallback) {
    std::string target = "/api/rating" + UserQuery();
    // Added only after a position request has succeeded in this run, since positionInfo is not
    // stored.
    if (positionInfo) target += "&date=" + RatingServer::Escaped(positionInfo->date.value_or(""));
    Send(server.Get(target), callback, resultCallback, [this, resultCallback](const std::string& body) {
        if (auto rows = TryDeserializeObject<std::vector<LeaderboardInfo>>(body)) {
            globalLeaderboardInfos = std::move(*rows);
            OnGlobalLeaderboardUpdate(globalLeaderboardInfos);
        }
        // Also true when the body could not be read as rows; then the old list stays and no event
        // is raised.
        resultCallback(true);
    });
}

void HTTPRequestManager::PositionInWorldLeaderboardRequest(OnAnswer callback, Callback<bool> resultCallback) {
    const std::string row = ValueObject;
    // With no row remembered yet, an empty JSON object is sent so that the body is still valid
    // JSON.
    Send(server.Post("/api/rating/position" + UserQuery(), row.empty() ? "{}" : row), callback, resultCallback,
         [this, resultCallback](const std::string& body) {
             resultCallback(true);
             TakePosition(body);
         });
}

void HTTPRequestManager::Awake() {
    SingletonBehaviour::Awake();
    server.Configure("HTTPRequestManager");
}

void HTTPRequestManager::Send(HttpRequest request, OnAnswer callback, Callback<bool> resultCallback,
                              Callback<const std::string&> onSuccess) {
    request.longestAnswer = LongestAnswer;
    Http::Send(std::move(request), Bind(this, [=](const HttpCall& call) {
                   // A good answer must reach resultCallback through onSuccess, as only failures
                   // are reported here.
                   call.response.IsSuccess() ? onSuccess(call.response.body) : resultCallback(false);
                   // An error answer that arrived gives resultCallback(false) and then callback; a
                   // request that never finished gives only the former.
                   if (call.response.state == HttpState::Finished) callback(call);
               }));
}

void HTTPRequestManager::TakePosition(const std::string& body) {
    const std::optional<PositionInfo> position = TryDeserializeObject<PositionInfo>(body);
    if (!position) return;
    positionInfo = position;
    // The score is the phone's own best distance and the name comes from Nickname(); only the
    // place is taken from the answer.
    playerLeaderboardInfos = {.nickname = Nickname(),
                              .value = ScoreRequestInfo{StatisticsManager::TopDistance()},
                              .playerPlace = position->position};
    if (position->user) UserId = position->user->userId.value_or("");
    // Raised last, so listeners find positionInfo, the player's row and UserId already updated.
    OnPositionUpdate(*playerLeaderboardInfos);
}
