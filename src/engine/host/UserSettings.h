#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Door.h"
#include "engine/storage/StoredValues.h"

/// What belongs to one installation rather than to the game: server addresses, keys and passwords, overrides of device
/// facts. They are read from settings.json in the user folder, a flat JSON object that the game never writes, so no
/// secret has to live in the repository. Keys are dotted, owner first: "privacy.productionSecretKey".
class UserSettings final {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);

    /// For this run only.
    static void Set(std::string_view key, StoredValue value);

    /// Replaces all values with those of the folder's settings.json. A missing file is an empty one; a malformed one
    /// is set aside and an unreadable one left alone, and the player is told of either.
    static void Load(const Folder& folder);

private:
    static inline StoredValues values;
};
