#include "phone/services/GamesService.h"

#include "engine/core/DateTime.h"
#include "phone/PhoneFile.h"
#include "phone/PhoneSwitches.h"
#include "phone/screen/PhoneDialog.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view FileName = "games";
/// The saved game, escaped, and some thousands of achievements and boards.
constexpr PhoneFile::Limits Limits{.bytes = std::size_t(4) << 20, .elements = 50'000};
constexpr const char* PlayerId = "local-player";
constexpr int CurrentPlayerBoard = 0;

std::int64_t NowInMillis() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / (TimeSpan::TicksPerSecond / 1000);
}

/// An achievement's or a leaderboard's id is the game's, and short.
constexpr std::size_t LongestId = 1024;
/// The game's save, which the cloud keeps.
constexpr std::size_t LongestSavedGame = 1 << 20;

/// Holds what the file says to what the game could have sent: ids of a sane length, times that have passed, and a
/// saved game of a sane size.
void Hold(GamesService::Profile& profile) {
    const std::int64_t now = NowInMillis();
    std::erase_if(profile.unlocked, [](const auto& entry) { return entry.first.size() > LongestId; });
    for (auto& [id, time] : profile.unlocked) time = std::min(time, now);
    std::erase_if(profile.bestScores, [](const auto& entry) { return entry.first.size() > LongestId; });
    for (auto& [id, best] : profile.bestScores) best.timestampMillis = std::min(best.timestampMillis, now);
    if (profile.savedGame.size() > LongestSavedGame) profile.savedGame.clear();
}

}  // namespace

GamesService::GamesService(PhoneParts& parts)
    : PhoneService(parts), profile(PhoneFile::Load<Profile>(FileName, Limits)) {
    Hold(profile);
    methods.In("QvSocialGPGS")
        .Record<String>("QvSocialGPGSInit")
        .Define("QvSocialGPGSUnlockAchievement", this, &GamesService::Unlock)
        .Define("QvSocialGPGSLoadAchievements", this, &GamesService::LoadAchievements)
        .Define("QvSocialGPGSShowAchievementsUI", this, &GamesService::ShowAchievements)
        .Define("QvSocialGPGSSubmitScore", this, &GamesService::SubmitScore)
        .Define("QvSocialGPGSLoadScores", this, &GamesService::LoadScores)
        .Define("QvSocialGPGSShowLeaderboardUI", this, &GamesService::ShowLeaderboards)
        .Define("QvSocialGPGSGetServerAuthCode", [] { return "stand-in"; })
        .Define("QvSocialGPGSHasPermission", [](int /*permission*/) { return true; })
        .Define("QvSocialGPGSRequestPermission",
                [this](int /*permission*/, const Proxy& proxy) { answers.Post("permission", proxy, {true}); })
        .Define("QvSocialGPGSSignOut", this, &GamesService::SignOut);

    methods.In("QvLocalUserGPGS", "QvSocialGPGS")
        .Define("QvLocalUserGPGSAuthenticate", this, &GamesService::Authenticate)
        .Define("QvLocalUserGPGSIsAuthenticated", [this] { return profile.isAuthenticated; })
        .Define("QvLocalUserGPGSIsUnderage", [] { return false; })
        .Define("QvLocalUserGPGSGetCurrentPlayerJSON", [] {
            return Json{{"id", PlayerId}, {"displayName", "Player"}}.dump();
        });

    methods.In("QvSavedGamesGPGS", "QvSocialGPGS")
        .Record("QvSavedGamesGPGSInit")
        .Define("QvSavedGamesGPGSSetCallbacks",
                [this](const Proxy& save, const Proxy& load) { std::tie(saved, loaded) = std::tie(save, load); })
        .Define("QvSavedGamesGPGSLoadGameProgress",
                [this] { answers.Post("game loaded", loaded, {profile.savedGame}); })
        .Define("QvSavedGamesGPGSSaveGameProgress",
                [this](const String& text) { answers.Post("game saved", saved, {ReplaceSavedGame(text)}); })
        .Define("QvSavedGamesGPGSDeleteGameProgress", [this] { ReplaceSavedGame(""); });
}

void GamesService::Authenticate(const Proxy& proxy) {
    profile.isAuthenticated = !PhoneSwitches::Is("login", "fail");
    PhoneFile::Save(FileName, Limits, profile);
    answers.Post("games login", proxy, {profile.isAuthenticated});
}

void GamesService::SignOut() {
    profile.isAuthenticated = false;
    PhoneFile::Save(FileName, Limits, profile);
}

void GamesService::Unlock(const String& achievementId, const Proxy& proxy) {
    profile.unlocked.emplace(achievementId, NowInMillis());
    answers.Post("achievement unlocked", proxy, {PhoneFile::Save(FileName, Limits, profile)});
}

void GamesService::LoadAchievements(const Proxy& proxy) {
    Json list = Json::array();
    for (const auto& [id, time] : profile.unlocked)
        list.push_back({{"id", id}, {"name", id}, {"state", 0}, {"type", 0}, {"lastUpdatedTimestamp", time}});
    answers.Post("achievements", proxy, {PhoneFile::ToJson(list)});
}

void GamesService::ShowAchievements() {
    std::vector<String> lines;
    for (const auto& [id, time] : profile.unlocked) lines.push_back(id);
    ShowList("Achievements", lines);
}

void GamesService::SubmitScore(std::int64_t score, const String& leaderboardId, const Proxy& proxy) {
    const auto best = profile.bestScores.find(leaderboardId);
    if (best == profile.bestScores.end() || best->second.value < score)
        profile.bestScores[leaderboardId] = {score, NowInMillis()};
    answers.Post("score submitted", proxy, {PhoneFile::Save(FileName, Limits, profile)});
}

void GamesService::LoadScores(const String& leaderboardId, int type, int /*timeSpan*/, int /*rowCount*/,
                              const Proxy& proxy) {
    const auto best = profile.bestScores.find(leaderboardId);
    if (best == profile.bestScores.end()) return answers.Post("scores", proxy, {""});

    const auto [value, time] = best->second;
    const Json row{{"score", value},
                   {"timestampMillis", time},
                   {"displayScore", std::to_string(value)},
                   {"playerId", PlayerId},
                   {"rank", 1}};
    answers.Post("scores", proxy, {(type == CurrentPlayerBoard ? row : Json::array({row})).dump()});
}

void GamesService::ShowLeaderboards() {
    std::vector<String> lines;
    for (const auto& [id, best] : profile.bestScores) lines.push_back(fmt::format("{}: {}", id, best.value));
    ShowList("Best scores", lines);
}

void GamesService::ShowList(const String& title, const std::vector<String>& lines) {
    screen.Open(std::make_shared<PhoneDialog>(PhoneDialog::Content{
        .title = title,
        .message = lines.empty() ? "None yet." : fmt::format("{}", fmt::join(lines, "\n")),
        .footnote = "These are kept on this computer only.",
        .choices = {{"Close", {}, true}},
        .onCancel = Callback<>(),
    }));
}

bool GamesService::ReplaceSavedGame(const String& text) {
    Profile changed = profile;
    changed.savedGame = text;
    if (PhoneSwitches::Is("cloud", "fail") || !PhoneFile::Save(FileName, Limits, changed)) return false;
    profile = std::move(changed);
    return true;
}
