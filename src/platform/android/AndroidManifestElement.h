#pragma once

#include <span>
#include <string>

#include "engine/core/Describe.h"

enum class AndroidManifestParent { Manifest, Application, MainActivity };
ENUM(AndroidManifestParent, Manifest, Application, MainActivity)

/// A fragment of the Android manifest, with "{0}", "{1}" ... where an SDK's keys go.
struct AndroidManifestElement {
    static constexpr std::string_view UNICODE_FORMAT = "\\u{:04X}";

    AndroidManifestParent parent = AndroidManifestParent::Manifest;
    std::string contentFormat;
    std::string content;

    const std::string& Content() const { return content.empty() ? contentFormat : content; }
    /// Values of digits only are escaped, also in the caller's list: the manifest would read them as numbers.
    void SetValues(std::span<std::string> values);

    /// True for an empty text too.
    static bool IsDigitsOnly(std::string_view text);
    static std::string ConvertToUnicode(const std::string& value);

    RECORD(AndroidManifestElement, parent, contentFormat, content)
};
