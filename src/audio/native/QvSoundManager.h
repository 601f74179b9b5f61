#pragma once

#include <string>

#include "engine/core/Event.h"

/// The phone's native sound player. This platform has none, so the calls are silent and no answer ever comes.
class QvSoundManager final {
public:
    static constexpr int SOURCE_AMOUNT = 28;

    static inline Event<const std::string&> OnStoppedSound;
    static inline Event<const std::string&> OnErrorSound;

    static void PlaySound(std::string_view /*fileName*/) {}
    static void PlaySound(std::string_view /*uid*/, std::string_view /*filePath*/, float /*volume*/, float /*pitch*/,
                          bool /*looped*/, float /*x*/, float /*y*/, float /*z*/, float /*minDistance*/,
                          float /*maxDistance*/, float /*rolloff*/) {}
    static void UpdateSound(std::string_view /*uid*/, float /*volume*/, float /*pitch*/, bool /*looped*/, float /*x*/,
                            float /*y*/, float /*z*/, float /*minDistance*/, float /*maxDistance*/, float /*rolloff*/) {
    }
    static void StopSound(std::string_view /*uid*/) {}
    static void PauseSound(std::string_view /*uid*/, bool /*pause*/) {}
    static void SetListenerPosition(float /*x*/, float /*y*/, float /*z*/) {}

    // What a native player calls.
    static void OnStoppedSoundCallback(const std::string& uid) { OnStoppedSound(uid); }
    static void OnErrorSoundCallback(const std::string& error);
};
