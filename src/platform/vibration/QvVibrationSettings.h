#pragma once

#include "frame/app/ScriptableSingleton.h"
#include "platform/vibration/VibrationType.h"

struct AndroidVibrationPreset {
    VibrationType type = VibrationType::None;
    std::int64_t milliseconds = 0;
    int amplitude = 0;
    bool lowAmplitude = false;
    bool disabled = false;

    RECORD(AndroidVibrationPreset, type, milliseconds, amplitude, lowAmplitude, disabled)
};

/// How each kind of vibration feels.
class QvVibrationSettings final : public ScriptableSingleton<QvVibrationSettings> {
public:
    /// The first that the list has for the type; null if it has none.
    const AndroidVibrationPreset* GetAndroidVibrationPreset(VibrationType type) const;

    bool isVibrationOn = true;
    std::vector<AndroidVibrationPreset> vibrationSettingsList;

    FIELDS(QvVibrationSettings, Object, isVibrationOn, vibrationSettingsList)
};
