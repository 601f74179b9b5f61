/*
 * Keeps the settings in one map, which Load replaces whole and Set changes in place. Load
 * therefore has to come first, or it discards what Set has put there. Lookups never fail: they
 * give the caller's fallback instead.
 */
#include "engine/host/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/Door.h"

namespace {

/// Addresses, keys, passwords and overrides of a few words each.
constexpr std::size_t LongestFile = 64 * 1024;
constexpr std::size_t LongestValue = 4 * 1024;

template <class T>
T Get(const StoredValues& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    // The stored type must match exactly, with no conversion: "5" written as a string and read by
    // GetInt gives the fallback, just as a missing key does.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

std::string UserSettings::GetString(std::string_view key, std::string_view fallback) {
    return Get(values, key, std::string(fallback));
}

int UserSettings::GetInt(std::string_view key, int fallback) {
    return Get(values, key, fallback);
}

void UserSettings::Set(std::string_view key, StoredValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void UserSettings::Load(const Folder& folder) {
    values.clear();
    std::optional<StoredValues> loaded;
    // Tells a malformed file from one that gave no text to parse, since loaded is empty after
    // both.
    bool isMalformed = false;
    KeptFile file(folder, "settings.json", false, LongestFile);
    file.Load([&](std::string_view text) {
        loaded = ParseStoredValues(text);
        isMalformed = !loaded;
        return loaded.has_value();
    });
    if (isMalformed) {
        Door::Tell(
            fmt::format("{} is not one flat JSON object of strings and numbers, so none of its settings are "
                        "used. It has been set aside beside it: mend it and put it back.",
                        folder.PathOf(file.Name())));
    }
    values = loaded.value_or(StoredValues());
    // Runs after parsing, so one overlong value costs only itself. The message names the key and
    // leaves out the value, which may be a secret.
    for (const std::string& key : DropOverlong(values, LongestValue)) {
        Door::Tell(
            fmt::format("The setting \"{}\" in {} is longer than any that the game reads ({} bytes at most), so "
                        "it is not used.",
                        key, folder.PathOf(file.Name()), LongestValue));
    }
}
