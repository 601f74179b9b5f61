#include "platform/games/QvSocialGPGS.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/games/QvGPGSSettings.h"

REGISTER(QvGPGSSettings)

namespace {

using JsonCallback = Callback<const std::string&>;

QvLeaderboardTimeSpan GetNativeTimeSpan(SocialTimeScope timeScope) {
    switch (timeScope) {
        case SocialTimeScope::Today: return QvLeaderboardTimeSpan::Daily;
        case SocialTimeScope::Week: return QvLeaderboardTimeSpan::Weekly;
        default: return QvLeaderboardTimeSpan::AllTime;
    }
}

/// The current player's score comes as one object, all others as a list.
QvSocialGPGS::Scores ReadScores(const std::string& json, const std::string& leaderboardId, QvLeaderboardType type) {
    if (json.empty()) return std::nullopt;
    std::vector<QvScoreGPGS> scores;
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
    if (!list) return std::nullopt;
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
    instance.webClientId = clientId.empty() ? JavaString() : clientId;
    SetActive(&instance);
    Call("QvSocialGPGSInit", {instance.webClientId});
    return instance;
}

void QvSocialGPGS::SignOut() {
    Call("QvSocialGPGSSignOut");
}

std::string QvSocialGPGS::GetServerAuthCode() const {
    return IsRequestAuthCode() ? Call<std::string>("QvSocialGPGSGetServerAuthCode") : "";
}

bool QvSocialGPGS::HasPermission(QvGooglePermission permission) const {
    return Call<bool>("QvSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void QvSocialGPGS::RequestPermission(QvGooglePermission permission, const SocialCallback& callback) {
    Call("QvSocialGPGSRequestPermission", {static_cast<int>(permission), Proxy(callback)});
}

void QvSocialGPGS::ReportProgress(const std::string& achievementId, double progress, SocialCallback callback) {
    if (progress != 100) return callback(false);
    Call("QvSocialGPGSUnlockAchievement", {achievementId, Proxy(callback)});
}

void QvSocialGPGS::LoadAchievements(Callback<const Achievements&> callback) {
    if (!callback) return;
    const JsonCallback onAnswer = [callback](const std::string& json) { callback(ReadAchievements(json)); };
    Call("QvSocialGPGSLoadAchievements", {Proxy(onAnswer)});
}

void QvSocialGPGS::ShowAchievementsUI() {
    Call("QvSocialGPGSShowAchievementsUI");
}

std::unique_ptr<QvLeaderboardGPGS> QvSocialGPGS::CreateLeaderboard() const {
    return std::make_unique<QvLeaderboardGPGS>(leaderboardConfig.leaderboardType, leaderboardConfig.timeScope);
}

void QvSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId, SocialCallback callback) {
    Call("QvSocialGPGSSubmitScore", {score, leaderboardId, Proxy(callback)});
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, Callback<const Scores&> callback) {
    const auto [type, timeScope, rowCount] = leaderboardConfig;
    LoadScores(leaderboardID, type, timeScope, rowCount, std::move(callback));
}

void QvSocialGPGS::LoadScores(const std::string& leaderboardID, QvLeaderboardType type, SocialTimeScope timeScope,
                              int rowCount, Callback<const Scores&> callback) {
    if (!callback) return;
    const JsonCallback onAnswer = [=](const std::string& json) { callback(ReadScores(json, leaderboardID, type)); };
    Call("QvSocialGPGSLoadScores", {leaderboardID, static_cast<int>(type),
                                    static_cast<int>(GetNativeTimeSpan(timeScope)), rowCount, Proxy(onAnswer)});
}

void QvSocialGPGS::ShowLeaderboardUI() {
    Call("QvSocialGPGSShowLeaderboardUI");
}
