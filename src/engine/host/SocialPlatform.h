#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

enum class SocialTimeScope { Today, Week, AllTime };
enum class SocialUserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

/// Says whether a request succeeded. May be empty.
using SocialCallback = Callback<bool>;

/// The player, as a game service knows them.
class SocialUser {
public:
    virtual ~SocialUser() = default;

    virtual void Authenticate(SocialCallback onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
};

/// A game service with a login, leaderboards and achievements. Until one is made active, a local one stands in, which
/// calls the player "Player", keeps nothing, and answers every request with true in the next frame.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;

    static SocialPlatform& Active();
    /// The platform must outlive its use. Null brings back the local one.
    static void SetActive(SocialPlatform* platform);

    virtual SocialUser& LocalUser() = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, SocialCallback onDone) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, SocialCallback onDone) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};
