/*
 * Cuts tab-separated text into strings of their own, which outlive the text.
 */
#include "platform/android/AndroidGradleElement.h"

#include "engine/core/Text.h"

std::vector<std::string> SplitGradleLines(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, AndroidUtilsConstants::GRADLE_SEPARATOR);
    return {lines.begin(), lines.end()};
}
