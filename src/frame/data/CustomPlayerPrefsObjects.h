#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/json/JsonConvert.h"

/// Whole records under one key, as JSON. They have a header of their own because the JSON converter is heavy, and
/// every file that names a stored key includes CustomPlayerPrefs.h.
namespace CustomPlayerPrefs {

/// Stores JSON, or the empty string for null.
template <class T>
void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
    const std::string json = JsonConvert::SerializeObject(value);
    SetString(key, json == "null" ? "" : json, saveImmediately);
}

template <class T>
std::optional<T> GetObjectValue(std::string_view key) {
    const std::string json = GetString(key);
    return json.empty() ? std::nullopt : JsonConvert::DeserializeObject<T>(json);
}

}  // namespace CustomPlayerPrefs
