#pragma once

#include "frame/app/SingletonBehaviour.h"

namespace FirebaseRemoteKeys {
inline constexpr const char* INTERSTITIAL_DELAY = "InterstitialDelay";
inline constexpr const char* INTERSTITIAL_MATCH_DELAY = "InterstitialMatchDelay";
inline constexpr const char* INTERSTITIAL_AFTER_VIDEO_DELAY = "InterstitialAfterVideoDelay";
}  // namespace FirebaseRemoteKeys

/// The remotely configured pacing of adverts. Every read asks the phone afresh; until a fetch has succeeded the answers
/// are the defaults in QvFirebaseSettings.
class FirebaseRemoteManager final : public SingletonBehaviour<FirebaseRemoteManager> {
public:
    /// Matches between two interstitials.
    static int InterstitialMatchDelay();
    /// Seconds to the next interstitial after one, and after a rewarded video.
    static int InterstitialDelay();
    static int InterstitialAfterVideoDelay();

    bool IsRemotePrepared() const { return isRemotePrepared; }
    /// Calls back once a fetch has succeeded, or after five seconds of real time.
    void CallOnRemoteSettingsGetOrTimeout(Callback<> callback) {
        StartRoutine(WaitRemoteSettings(std::move(callback)));
    }

private:
    void Awake() override;
    Routine WaitRemoteSettings(Callback<> callback) const;

    bool isRemotePrepared = false;

    COMPONENT(FirebaseRemoteManager, Component)
};
