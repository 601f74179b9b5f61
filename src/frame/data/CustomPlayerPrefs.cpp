#include "frame/data/CustomPlayerPrefs.h"

#include "engine/core/Text.h"
#include "engine/storage/PlayerStore.h"
#include "frame/app/CustomDebug.h"

namespace CustomPlayerPrefs {

void SetInt(std::string_view key, int value, bool isSaveImmediately) {
    PlayerStore::SetInt(key, value);
    if (isSaveImmediately) Save();
}

void SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    PlayerStore::SetFloat(key, value);
    if (isSaveImmediately) Save();
}

void SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    PlayerStore::SetString(key, value);
    if (isSaveImmediately) Save();
}

void SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? 1 : 0, isSaveImmediately);
}

void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    const DateTime kept = value == DateTime::MinValue() ? DateTime::MinValue() : value.WithKind(DateTimeKind::Utc);
    SetString(key, std::to_string(kept.ToBinary()), isSaveImmediately);
}

int GetInt(std::string_view key, int defaultValue) {
    return PlayerStore::GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return PlayerStore::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerStore::GetString(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;

    const auto binary = ParseNumber<std::int64_t>(text);
    // A save of an older version may hold local dates, which read as the moments that they name.
    const auto date = binary ? DateTime::UtcFromBinary(*binary) : std::nullopt;
    if (!date) CustomDebug::LogError("The stored \"{}\" is no date: {}", key, text);
    return date.value_or(defaultValue);
}

bool HasKey(std::string_view key) {
    return PlayerStore::HasKey(key);
}

void DeleteKey(std::string_view key) {
    PlayerStore::DeleteKey(key);
    Save();
}

void DeleteAll() {
    PlayerStore::DeleteAll();
    Save();
}

bool Save() {
    return PlayerStore::Save();
}

}  // namespace CustomPlayerPrefs
