#pragma once

#include "frame/data/json/JsonValue.h"
#include "platform/core/QvBridge.h"

class QvSocialGPGS;

/// A table of progress that the game service keeps as one JSON text. Until the player is logged in, changes stay here
/// and nothing is sent. The game keeps its own progress in the player's store instead.
class QvSavedGamesGPGS final : QvBridge<QvSavedGamesGPGS, QvSocialGPGS> {
public:
    /// IsLoaded is still false for its listeners.
    static inline Event<bool> OnProgressLoad;
    /// After a failure, the stored copy is loaded over the table.
    static inline Event<bool> OnProgressSaved;

    /// Logs the player in if need be, then loads.
    static void Initialize();
    static bool IsAuthenticated();
    static bool IsLoaded() { return isLoaded; }
    static void LoadGameProgress();
    static void Save();
    /// Deletes the stored copy, and leaves the table as it is.
    static void DeleteGameProgress();

    static void SetBool(const std::string& key, bool value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }
    static void SetFloat(const std::string& key, float value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }
    static void SetDouble(const std::string& key, double value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }
    static void SetInt(const std::string& key, int value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }
    static void SetDateTime(const std::string& key, DateTime value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }
    static void SetString(const std::string& key, const std::string& value, bool saveServerImmediately) {
        SetValue(key, value, saveServerImmediately);
    }

    // Bools and numbers read as one another, and they and dates read as text. All else gives the default.
    static bool GetBool(const std::string& key, bool defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static DateTime GetDateTime(const std::string& key, DateTime defaultValue = DateTime::MinValue());
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static bool HasKey(const std::string& key) { return gameProgress.Contains(key); }
    // Each saves if it removed anything.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

private:
    static void SetValue(const std::string& key, JsonValue value, bool saveServerImmediately);
    /// Null for a missing key.
    static JsonValue GetValue(const std::string& key);
    static std::optional<double> GetNumber(const std::string& key);
    static void JSONGameProgressLoaded(const std::string& json);
    static void GameProgressSaved(bool success);

    static inline JsonObject gameProgress;
    static inline bool isInitialize = false;
    static inline bool isLoaded = false;
};
