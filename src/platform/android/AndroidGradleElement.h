#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

enum class AndroidGradleTagType { Dependencies, Repositories };
ENUM(AndroidGradleTagType, Dependencies, Repositories)

/// The marker lines of the Gradle template.
struct AndroidGradleTagString final {
    static constexpr std::string_view DEPENDENCIES = "**DEPENDENCIES**";
    static constexpr std::string_view REPOSITORIES = "**REPOSITORIES**";
};

struct AndroidUtilsConstants final {
    static constexpr char GRADLE_SEPARATOR = '\t';
    /// Below the project's folder.
    static constexpr std::string_view GRADLE_FILE_PATH = "Plugins/Android/mainTemplate.gradle";
};

/// One line for the Gradle template, and the marker above which it belongs.
struct AndroidGradleElement {
    AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
    std::string additionalText;

    RECORD(AndroidGradleElement, type, additionalText)
};

std::vector<std::string> SplitGradleLines(std::string_view text);
