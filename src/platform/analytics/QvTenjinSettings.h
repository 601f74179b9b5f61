#pragma once

#include "platform/core/QvSdkSettings.h"

/// The key of the second attribution SDK, and what a phone build needs for it.
class QvTenjinSettings final : public QvSdkSettings<QvTenjinSettings> {
public:
    static constexpr std::string_view Section = "tenjin";
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.android.installreferrer:installreferrer:1.0'";

    static std::string ApiKey() { return Configured("apiKey", Instance().apiKey); }

    std::string apiKey;

    FIELDS(QvTenjinSettings, Object, apiKey, androidSettings)
};
