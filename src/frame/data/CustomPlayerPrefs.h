#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The player's saved state, with bools, dates and records on top of the store's integers, floats and strings. A write
/// is readable at once but does not wait for the disk unless asked to. For a key of your own, declare a Stored; for a
/// whole record, see CustomPlayerPrefsObjects.h.
namespace CustomPlayerPrefs {

void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
/// Every date is kept in UTC: an unspecified one's digits count as UTC. A LocalDateTime, which would move with the time
/// zone, is no DateTime.
void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// Only a stored 1 is true.
bool GetBool(std::string_view key, bool defaultValue = false);
/// In UTC, or the minimum date. A stored text that is no date is logged, left as it is, and reads as the default.
DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue());

bool HasKey(std::string_view key);
/// Saves at once.
void DeleteKey(std::string_view key);
/// Saves at once.
void DeleteAll();
/// Whether every change is on disk.
bool Save();

}  // namespace CustomPlayerPrefs
