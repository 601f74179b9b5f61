#pragma once

#include <optional>

#include "platform/android/AndroidGradleElement.h"
#include "platform/android/AndroidManifestElement.h"

/// What the Android project needs in order to build one SDK. The running game only carries it.
class AndroidBuildSettings final {
public:
    /// A list that was never given differs from an empty one.
    using Lines = std::optional<std::vector<std::string>>;

    AndroidBuildSettings() = default;
    AndroidBuildSettings(Lines dependenciesGradle, Lines repositoriesGradle) {
        SetGradleElements(std::move(dependenciesGradle), std::move(repositoriesGradle));
    }

    void SetGradleElements(Lines dependenciesGradle, Lines repositoriesGradle);
    bool IsSettingsChange(const Lines& dependenciesGradle, const Lines& repositoriesGradle) const;
    /// The dependencies, then the repositories.
    std::vector<AndroidGradleElement> AndroidGradleElements() const;
    void SetKeysToManifest(std::span<std::string> keys);

    std::vector<AndroidManifestElement> androidManifestElements;
    bool isUseStartGradleElements = false;

private:
    Lines dependenciesGradleElements;
    Lines repositoriesGradleElements;

    RECORD(AndroidBuildSettings, androidManifestElements, isUseStartGradleElements, dependenciesGradleElements,
           repositoriesGradleElements)
};
