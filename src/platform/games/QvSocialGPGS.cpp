/*
 * Carries the game's social requests to the Java side and turns JSON answers into achievements and
 * scores. Activate is the entry step: it stores the client id, makes this object the active
 * platform and initialises the Java part. Requests that have a result pass a Proxy of the
 * callback, and the load methods put a parsing step in front of it. The shared leaderboardConfig
 * supplies the settings of new boards and of the short form of LoadScores.
 */
#include "platform/games/QvSocialGPGS.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/games/QvGPGSSettings.h"

REGISTER(QvGPGSSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvSocialGPGSInit";
constexpr std::string_view METHOD_UNLOCK_ACHIEVEMENT = "QvSocialGPGSUnlockAchievement";
constexpr std::string_view METHOD_SUBMIT_SCORE = "QvSocialGPGSSubmitScore";
constexpr std::string_view METHOD_SHOW_ACHIEVEMENTS_UI = "QvSocialGPGSShowAchievementsUI";
constexpr std::string_view METHOD_SHOW_LEADERBOARD_UI = "QvSocialGPGSShowLeaderboardUI";
constexpr std::string_view METHOD_LOAD_SCORES = "QvSocialGPGSLoadScores";
constexpr std::string_view METHOD_LOAD_ACHIEVEMENTS = "QvSocialGPGSLoadAchievements";
constexpr std::string_view METHOD_GET_SERVER_AUTH_CODE = "QvSocialGPGSGetServerAuthCode";
constexpr std::string_view METHOD_HAS_PERMISSION = "QvSocialGPGSHasPermission";
constexpr std::string_view METHOD_REQUEST_PERMISSION = "QvSocialGPGSRequestPermission";
constexpr std::string_view METHOD_SIGN_OUT = "QvSocialGPGSSignOut";

using JsonCallback = Callback<const std::string&>;

// Every scope other than Today and Week counts as AllTime.
QvLeaderboardTimeSpan GetNativeTimeSpan(SocialTimeScope timeScope) {
    switch (timeScope) {
        case SocialTimeScope::Today: return QvLeaderboardTimeSpan::Daily;
        case SocialTimeScope::Week: return QvLeaderboardTimeSpan::Weekly;
        default: return QvLeaderboardTimeSpan::AllTime;
    }
}

/// The current player's score comes as one object, all others as a list.
QvSocialGPGS::Scores ReadScores(const std::string& json, const std::string& leaderboardId, QvLeaderboardType type) {
    // Empty text gives nullopt, while text that does not parse gives an empty list.
    // QvLeaderboardGPGS takes both as a failure, but a direct caller can tell them apart.
    if (json.empty()) return std::nullopt;
    std::vector<QvScoreGPGS> scores;
    // The single object becomes a list of one, so that callers read both kinds alike.
    if (type == QvLeaderboardType::CurrentPlayer) {
        if (const auto row = JsonConvert::TryDeserializeObject<QvNativeScore>(json))
            scores.emplace_back(leaderboardId, *row);
    } else if (const auto rows = JsonConvert::TryDeserializeObject<std::vector<QvNativeScore>>(json)) {
        for (const QvNativeScore& row : *rows) scores.emplace_back(leaderboardId, row);
    }
    return scores;
}

QvSocialGPGS::Achievements ReadAchievements(const std::string& json) {
    const auto list = JsonConvert::TryDeserializeObject<std::vector<QvNativeAchievement>>(json);
    // Unlike with scores, text that does not parse gives nullopt here, so an empty list means that
    // there are no achievements.
    if (!list) return std::nullopt;
    // The range constructor builds each element directly from its record, which works although the
    // achievement's constructor is explicit.
    return std::vector<QvAchievementGPGS>(list->begin(), list->end());
}

}  // namespace

QvSocialGPGS& QvSocialGPGS::Instance() {
    static QvSocialGPGS instance;
    return instance;
}

QvSocialGPGS& QvSocialGPGS::Activate() {
    CustomDebug::Log("Activate social for Android");
    QvSocialGPGS& instance = Instance();
    const std::string clientId = QvGPGSSettings::WebClientId();
    // A missing id goes to Java as a default JavaString and not as the setting's empty text.
    instance.webClientId = clientId.empty() ? JavaString() : clientId;
    SetActive(&instance);
    Call(METHOD_INIT, {instance.webClientId});
    return instance;
}

void QvSocialGPGS::SignOut() {
    Call(METHOD_SIGN_OUT);
}

std::string QvSocialGPGS::GetServerAuthCode() const {
    // Java is asked only if a code was requested; otherwise the result is empty.
    return IsRequestAuthCode() ? Call<std::string>(METHOD_GET_SERVER_AUTH_CODE) : "";
}

bool QvSocialGPGS::HasPermission(QvGooglePermission permission) const {
    // The permission crosses the bridge as a number, so the values of the enum are part of the
    // contract with the Java side.
    return Call<bool>(METHOD_HAS_PERMISSION, {static_cast<int>(permission)});
}

void QvSocialGPGS::RequestPermission(QvGooglePermission permission, const SocialCallback& callback) {
    Call(METHOD_REQUEST_PERMISSION, {static_cast<int>(permission), Proxy(callback)});
}

void QvSocialGPGS::ReportProgress(const std::string& achievementId, double progress, SocialCallback callback) {
    // Progress can be sent only as an unlock. With 99.5 the callback gets false before this method
    // returns, and Java is not called.
    if (progress != 100) return callback(false);
    Call(METHOD_UNLOCK_ACHIEVEMENT, {achievementId, Proxy(callback)});
}

void QvSocialGPGS::LoadAchievements(Callback<const Achievements&> callback) {
    if (!callback) return;
    // Holds its own copy of the callback, since the answer may come after this method has
    // returned.
    const JsonCallback onAnswer = [callback](const std::string& json) { callback(ReadAchievements(json)); };
    Call(METHOD_LOAD_ACHIEVEMENTS, {Proxy(onAnswer)});
}

void QvSocialGPGS::ShowAchievementsUI() {
    Call(METHOD_SHOW_ACHIEVEMENTS_UI);
}

std::unique_ptr<QvLeaderboardGPGS> QvSocialGPGS::CreateLeaderboard() const {
    // The configured row count is not passed on, since a board asks for its own MaxRange, which is
    // 25.
    return std::make_unique<QvLeaderboardGPGS>(leaderboardConfig.leaderboardType, leaderboardConfig.timeScope);
}

void QvSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId, SocialCallback callback) {
    // The score is sent even without a callback, unlike the loads, which have no use without one.
    Call(METHOD_SUBMIT_SCORE, {score, leaderboardId, Proxy(callback)});
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, Callback<const Scores&> callback) {
    // Takes the three settings by position, so these names must keep the order in which the struct
    // declares its fields.
    const auto [type, timeScope, rowCount] = leaderboardConfig;
    LoadScores(leaderboardID, type, timeScope, rowCount, std::move(callback));
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, QvLeaderboardType type, SocialTimeScope timeScope,
                              int rowCount, Callback<const Scores&> callback) {
    if (!callback) return;
    // Copies what it needs, since the arguments may be gone when the answer comes. The id goes
    // along because the rows do not name their leaderboard, and the type because it decides
    // whether one object or a list is read.
    const JsonCallback onAnswer = [=](const std::string& json) { callback(ReadScores(json, leaderboardID, type)); };
    // Both enums cross as numbers, the time scope only after its translation to the native one.
    Call(METHOD_LOAD_SCORES, {leaderboardID, static_cast<int>(type), static_cast<int>(GetNativeTimeSpan(timeScope)),
                              rowCount, Proxy(onAnswer)});
}

// Passes no leaderboard id, so the Java side is not told of a particular board.
void QvSocialGPGS::ShowLeaderboardUI() {
    Call(METHOD_SHOW_LEADERBOARD_UI);
}
