/*
 * Holds the active platform, which starts as a built-in one that is service and user in a single
 * object. Its requests post their answers through Application rather than calling back at once, so
 * a caller never gets its answer inside its own call.
 */
#include "engine/host/SocialPlatform.h"

#include "engine/host/Application.h"

namespace {

void Succeed(SocialCallback onDone) {
    Application::Post([onDone = std::move(onDone)] { onDone(true); });
}

class LocalPlatform final : public SocialPlatform, private SocialUser {
    SocialUser& LocalUser() override { return *this; }
    void ReportProgress(const std::string&, double, SocialCallback onDone) override { Succeed(std::move(onDone)); }
    void ReportScore(int64_t, const std::string&, SocialCallback onDone) override { Succeed(std::move(onDone)); }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}

    void Authenticate(SocialCallback onDone) override {
        // Has to run before the answer, since onDone may ask IsAuthenticated; this counts on posts
        // running in order.
        Application::Post([this] { isAuthenticated = true; });
        Succeed(std::move(onDone));
    }
    bool IsAuthenticated() const override { return isAuthenticated; }
    std::string Id() const override { return "local"; }
    std::string UserName() const override { return "Player"; }

    bool isAuthenticated = false;
};

LocalPlatform local;
SocialPlatform* active = &local;

}  // namespace

SocialPlatform& SocialPlatform::Active() {
    return *active;
}

void SocialPlatform::SetActive(SocialPlatform* platform) {
    active = platform ? platform : &local;
}
