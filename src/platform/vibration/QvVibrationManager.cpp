#include "platform/vibration/QvVibrationManager.h"

#include "frame/data/CustomPlayerPrefs.h"
#include "platform/vibration/QvVibrationSettings.h"

constexpr std::string_view VIBRATION_KEY = "Vibration";

bool QvVibrationManager::IsVibrationEnabled() {
    return CustomPlayerPrefs::GetBool(VIBRATION_KEY, true);
}

void QvVibrationManager::SetVibrationEnabled(bool value) {
    CustomPlayerPrefs::SetBool(VIBRATION_KEY, value);
}

void QvVibrationManager::PlayVibration(VibrationType type) {
    const QvVibrationSettings& settings = QvVibrationSettings::Instance();
    if (!IsVibrationEnabled() || type == VibrationType::None || !settings.isVibrationOn) return;

    const AndroidVibrationPreset* preset = settings.GetAndroidVibrationPreset(type);
    if (!preset || preset->disabled) return;
    Call("QvVibrationManagerPlayVibration", {preset->milliseconds, preset->amplitude, preset->lowAmplitude});
}
