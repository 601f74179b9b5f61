#pragma once

#include <optional>
#include <string>

/// How the stand-in behaves, for trying out what goes wrong on a real phone. The switches are the user's settings
/// "phone.KEY"; docs/phone.md lists them.
namespace PhoneSwitches {

bool Is(std::string_view key, std::string_view value);
/// What the remote configuration's server would say about a key, if anything.
std::optional<std::string> RemoteValue(std::string_view key);

/// For this run only. Throws for a key or a value that means nothing.
void Set(std::string_view key, const std::string& value);

}  // namespace PhoneSwitches
