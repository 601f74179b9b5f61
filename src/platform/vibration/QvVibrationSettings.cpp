/*
 * Finds the preset of a vibration type by searching the settings' list from the front.
 */
#include "platform/vibration/QvVibrationSettings.h"

REGISTER(QvVibrationSettings)

const AndroidVibrationPreset* QvVibrationSettings::GetAndroidVibrationPreset(VibrationType type) const {
    const auto found = std::ranges::find(vibrationSettingsList, type, &AndroidVibrationPreset::type);
    // This points into the list itself, so adding or removing presets can leave it dangling.
    return found == vibrationSettingsList.end() ? nullptr : &*found;
}
