#pragma once

#include "platform/core/QvSdkSettings.h"

/// The Android project's own build lines, apart from those of any SDK.
class GradleBuldSettings final : public QvSdkSettings<GradleBuldSettings> {
public:
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile \"com.android.support:appcompat-v7:$SUPPORT_V7\"\t"
        "compile \"com.android.support:support-compat:$SUPPORT_V7\"\t"
        "//compile \"com.google.firebase:firebase-core:$GOOGLE_PLAY_SERVICES\"\t"
        "compile 'com.google.code.gson:gson:2.8.2'\t"
        "compile 'org.jsoup:jsoup:1.8.3'";

    static const std::vector<std::string>& Files() { return Instance().files; }
    /// Empty, and reported, for a type without a marker.
    static std::string_view GetTagByType(AndroidGradleTagType type);

    std::vector<std::string> files;

    FIELDS(GradleBuldSettings, Object, files, androidSettings)
};
