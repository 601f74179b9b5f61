#include "phone/PhoneSwitches.h"

#include <algorithm>
#include <vector>

#include <fmt/ranges.h>

#include "engine/host/UserSettings.h"

namespace PhoneSwitches {
namespace {

constexpr std::string_view RemotePrefix = "remote.";

// The first value of each list is the default, so reordering a list changes how an unset switch
// behaves. With no "phone.region" stored, Is("region", "europe") is true.
const std::map<std::string_view, std::vector<std::string_view>> Choices{
    {"video", {"ready", "unavailable", "fail"}},
    {"interstitial", {"ready", "unavailable", "fail"}},
    {"promo", {"ready", "unavailable", "fail"}},
    {"banner", {"ready", "unavailable", "fail"}},
    {"store", {"ready", "unavailable", "fail"}},
    {"subscription", {"renew", "cancel", "expire"}},
    {"fetch", {"ready", "fail"}},
    {"login", {"ready", "fail"}},
    {"cloud", {"ready", "fail"}},
    {"region", {"europe", "elsewhere"}},
};

std::string SettingOf(std::string_view key) {
    return fmt::format("phone.{}", key);
}

}  // namespace

// The key must be in the table, or at() throws std::out_of_range.
bool Is(std::string_view key, std::string_view value) {
    return UserSettings::GetString(SettingOf(key), Choices.at(key).front()) == value;
}

std::optional<std::string> RemoteValue(std::string_view key) {
    const std::string value = UserSettings::GetString(SettingOf(RemotePrefix).append(key));
    return value.empty() ? std::nullopt : std::optional(value);
}

void Set(std::string_view key, const std::string& value) {
    // Remote keys have no fixed list of values, so they are stored unchecked.
    if (!key.starts_with(RemotePrefix)) {
        const auto choices = Choices.find(key);
        if (choices == Choices.end())
            throw std::invalid_argument(fmt::format("the phone's switches are remote.KEY and {}", Choices));
        if (std::ranges::count(choices->second, value) == 0)
            throw std::invalid_argument(fmt::format("expected one of {}", choices->second));
    }
    UserSettings::Set(SettingOf(key), value);
}

}  // namespace PhoneSwitches
