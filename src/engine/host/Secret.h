#pragma once

#include <string>
#include <string_view>

/// A key or token as it may be shown or logged: its last four characters, and not even those of a short one.
inline std::string MaskedSecret(std::string_view secret) {
    constexpr std::size_t Shown = 4;
    if (secret.empty()) return {};
    return std::string("****").append(secret.size() > Shown ? secret.substr(secret.size() - Shown) : "");
}
