/*
 * Reads advert pacing straight from the platform's remote settings and tracks whether a fetch has
 * succeeded, so that start-up code can wait for it for a limited time.
 */
#include "services/analytics/FirebaseRemoteManager.h"

#include "platform/analytics/QvFirebaseManager.h"

REGISTER(FirebaseRemoteManager)

namespace {

constexpr float SETTING_WAITING_SECONDS_TIME = 5;

}  // namespace

int FirebaseRemoteManager::InterstitialMatchDelay() {
    return QvFirebaseManager::GetRemoteSettingsInt(FirebaseRemoteKeys::INTERSTITIAL_MATCH_DELAY);
}

int FirebaseRemoteManager::InterstitialDelay() {
    return QvFirebaseManager::GetRemoteSettingsInt(FirebaseRemoteKeys::INTERSTITIAL_DELAY);
}

int FirebaseRemoteManager::InterstitialAfterVideoDelay() {
    return QvFirebaseManager::GetRemoteSettingsInt(FirebaseRemoteKeys::INTERSTITIAL_AFTER_VIDEO_DELAY);
}

void FirebaseRemoteManager::Awake() {
    SingletonBehaviour::Awake();
    QvFirebaseManager::OnRemoteConfigDidFetch.Add(this, [this](RemoteConfigFetchStatus status) {
        // Only ever set, so a later failed fetch does not take it back.
        if (status == RemoteConfigFetchStatus::Success) isRemotePrepared = true;
    });
}

Routine FirebaseRemoteManager::WaitRemoteSettings(Callback<> callback) const {
    const double deadline = Time::RealNow() + SETTING_WAITING_SECONDS_TIME;
    while (!isRemotePrepared && Time::RealNow() < deadline) co_await NextFrame();
    // Reached on success and on timeout alike; the callback can ask IsRemotePrepared which it was.
    callback();
}
