#pragma once

#include "engine/host/UserSettings.h"
#include "frame/app/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

/// The settings of one SDK. Its keys and identifiers are left empty in the data; an installation gives them in its own
/// settings.json as "Section.field". `Section` and the lines for the Gradle file are constants of T.
template <class T>
class QvSdkSettings : public ScriptableSingleton<T> {
public:
    static AndroidBuildSettings& AndroidSettings() { return T::Instance().androidSettings; }
    static std::vector<std::string> DependenciesGradleElements() {
        return SplitGradleLines(T::DEPENDENCIES_GRADLE_ELEMENTS);
    }
    static std::vector<std::string> RepositoriesGradleElements() {
        return SplitGradleLines(T::REPOSITORIES_GRADLE_ELEMENTS);
    }

    AndroidBuildSettings androidSettings;

protected:
    static std::string Configured(std::string_view field, const std::string& assetValue) {
        return UserSettings::GetString(fmt::format("{}.{}", T::Section, field), assetValue);
    }
};
