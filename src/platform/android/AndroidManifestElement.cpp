/*
 * Fills a manifest fragment's placeholders with keys, escaping those made of digits only.
 */
#include "platform/android/AndroidManifestElement.h"

#include <fmt/args.h>
#include <utf8.h>

#include "frame/app/CustomDebug.h"

void AndroidManifestElement::SetValues(std::span<std::string> values) {
    if (values.empty()) return CustomDebug::Log("Values is null");

    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (std::string& value : values) {
        if (IsDigitsOnly(value)) value = ConvertToUnicode(value);
        arguments.push_back(value);
    }
    // Throws if the format names more placeholders than there are values; content then keeps its
    // former text.
    content = fmt::vformat(contentFormat, arguments);
}

bool AndroidManifestElement::IsDigitsOnly(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string AndroidManifestElement::ConvertToUnicode(const std::string& value) {
    std::string escaped;
    for (const char16_t unit : utf8::utf8to16(value)) {
        for (const int byte : {unit & 0xff, unit >> 8}) {
            if (byte != 0) escaped += fmt::format(UNICODE_FORMAT, byte);
        }
    }
    return escaped;
}
