#pragma once

#include "phone/PhoneService.h"

/// The game service: a login, achievements, leaderboards and a saved game, all of one local player.
class GamesService final : public PhoneService {
public:
    struct Score {
        std::int64_t value = 0;
        std::int64_t timestampMillis = 0;

        RECORD(Score, value, timestampMillis)
    };

    struct Profile {
        bool isAuthenticated = false;
        std::map<String, std::int64_t> unlocked;  ///< When, by achievement.
        std::map<String, Score> bestScores;       ///< By leaderboard.
        String savedGame;

        RECORD(Profile, isAuthenticated, unlocked, bestScores, savedGame)
    };

    explicit GamesService(PhoneParts& parts);

private:
    void Authenticate(const Proxy& proxy);
    void SignOut();
    void Unlock(const String& achievementId, const Proxy& proxy);
    void LoadAchievements(const Proxy& proxy);
    void ShowAchievements();
    void SubmitScore(std::int64_t score, const String& leaderboardId, const Proxy& proxy);
    void LoadScores(const String& leaderboardId, int type, int timeSpan, int rowCount, const Proxy& proxy);
    void ShowLeaderboards();
    void ShowList(const String& title, const std::vector<String>& lines);
    /// Leaves the old one if it fails.
    bool ReplaceSavedGame(const String& text);

    Profile profile;
    Proxy saved, loaded;
};
