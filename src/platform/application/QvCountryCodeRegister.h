#pragma once

#include <string>

/// The country under which the player is rated. It does not follow the device's region.
struct QvCountryCodeRegister final {
    static std::string LocalPlayerCountryCode() { return "BY"; }
};
