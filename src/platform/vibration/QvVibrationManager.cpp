/*
 * Keeps the player's vibration switch in a stored flag, and turns a vibration type into a bridge
 * call with the values of its preset. A request ends silently if the player's switch or the
 * settings' switch is off, if the type is None, or if no enabled preset matches.
 */
#include "platform/vibration/QvVibrationManager.h"

#include "frame/data/Stored.h"
#include "platform/vibration/QvVibrationSettings.h"

namespace {

constexpr std::string_view METHOD_PLAY_VIBRATION = "QvVibrationManagerPlayVibration";

// The choice is stored under this text, so a changed key would no longer find what players have
// saved.
constexpr const char* VIBRATION_KEY = "Vibration";
const Stored<bool> PlayerSwitch{VIBRATION_KEY, StoredRule::Flag(), true};

}  // namespace

bool QvVibrationManager::IsVibrationEnabled() {
    return PlayerSwitch;
}

void QvVibrationManager::SetVibrationEnabled(bool value) {
    PlayerSwitch = value;
}

void QvVibrationManager::PlayVibration(VibrationType type) {
    const QvVibrationSettings& settings = QvVibrationSettings::Instance();
    if (!IsVibrationEnabled() || type == VibrationType::None || !settings.isVibrationOn) return;

    const AndroidVibrationPreset* preset = settings.GetAndroidVibrationPreset(type);
    if (!preset || preset->disabled) return;
    Call(METHOD_PLAY_VIBRATION, {preset->milliseconds, preset->amplitude, preset->lowAmplitude});
}
