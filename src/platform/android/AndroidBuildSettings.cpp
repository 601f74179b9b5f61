/*
 * Stores an SDK's Gradle lines and manifest fragments, and turns the lines into tagged elements.
 */
#include "platform/android/AndroidBuildSettings.h"

void AndroidBuildSettings::SetGradleElements(Lines dependenciesGradle, Lines repositoriesGradle) {
    dependenciesGradleElements = std::move(dependenciesGradle);
    repositoriesGradleElements = std::move(repositoriesGradle);
}

// Order counts, and a list never given differs from an empty one, so either difference reports a
// change.
bool AndroidBuildSettings::IsSettingsChange(const Lines& dependenciesGradle, const Lines& repositoriesGradle) const {
    return dependenciesGradle != dependenciesGradleElements || repositoriesGradle != repositoriesGradleElements;
}

std::vector<AndroidGradleElement> AndroidBuildSettings::AndroidGradleElements() const {
    std::vector<AndroidGradleElement> elements;
    const auto add = [&](AndroidGradleTagType type, const Lines& lines) {
        if (!lines) return;
        for (const std::string& line : *lines) elements.push_back({type, line});
    };
    add(AndroidGradleTagType::Dependencies, dependenciesGradleElements);
    add(AndroidGradleTagType::Repositories, repositoriesGradleElements);
    return elements;
}

void AndroidBuildSettings::SetKeysToManifest(std::span<std::string> keys) {
    // All elements share the keys: "12", once escaped by the first, is no longer digits only and
    // is not escaped again.
    for (AndroidManifestElement& element : androidManifestElements) element.SetValues(keys);
}
