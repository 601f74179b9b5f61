/*
 * Keeps a table of values in memory and exchanges the whole of it with the game service as one
 * JSON text. Initialize has to succeed first: it logs the player in, registers two callbacks and
 * starts a load, whose answer replaces the table. Setters and deletions change the table at once,
 * while loading, saving and deleting the stored copy do nothing until IsAuthenticated holds. The
 * state is static, so all callers share one table.
 */
#include "platform/games/QvSavedGamesGPGS.h"

#include <cmath>

#include "frame/data/json/JsonConvert.h"
#include "platform/games/QvSocialGPGS.h"

namespace {

constexpr std::string_view METHOD_INIT = "QvSavedGamesGPGSInit";
constexpr std::string_view METHOD_SET_CALLBACKS = "QvSavedGamesGPGSSetCallbacks";
constexpr std::string_view METHOD_LOAD_GAME_PROGRESS = "QvSavedGamesGPGSLoadGameProgress";
constexpr std::string_view METHOD_SAVE_GAME_PROGRESS = "QvSavedGamesGPGSSaveGameProgress";
constexpr std::string_view METHOD_DELETE_GAME_PROGRESS = "QvSavedGamesGPGSDeleteGameProgress";

}  // namespace

void QvSavedGamesGPGS::Initialize() {
    // The flag is set only once the player is logged in, so the second run, from the login
    // callback, passes this test and calls METHOD_INIT again.
    if (isInitialize) return;
    Call(METHOD_INIT);

    QvLocalUserGPGS& user = QvLocalUserGPGS::Instance();
    if (!user.IsAuthenticated()) {
        CustomDebug::Log("Try Authenticate for Initialize QvSavedGamesGPGS");
        // A login that succeeds starts the whole method over. One that fails leaves isInitialize
        // false, so a later call can try again.
        return user.Authenticate([](bool isSuccess) {
            if (isSuccess) Initialize();
        });
    }
    CustomDebug::Log("QvSavedGamesGPGS Initialized");
    // Must be set before LoadGameProgress, which returns at once while IsAuthenticated is false.
    isInitialize = true;
    // Registered before the load, so that its answer has somewhere to go.
    Call(METHOD_SET_CALLBACKS, {Proxy(&GameProgressSaved), Proxy(&JSONGameProgressLoaded)});
    LoadGameProgress();
}

// Asks for more than a login: the setup must be done and both permissions held. The flag is tested
// first, so Java is not asked about permissions before the setup.
bool QvSavedGamesGPGS::IsAuthenticated() {
    const QvSocialGPGS& social = QvSocialGPGS::Instance();
    return isInitialize && social.HasPermission(QvGooglePermission::DriveAppFolder) &&
           social.HasPermission(QvGooglePermission::GamesLite);
}

void QvSavedGamesGPGS::LoadGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    Call(METHOD_LOAD_GAME_PROGRESS);
}

void QvSavedGamesGPGS::Save() {
    if (!IsAuthenticated()) return;
    const std::string json = JsonConvert::SerializeObject(gameProgress);
    CustomDebug::Log("Save GameProgress {}", json);
    Call(METHOD_SAVE_GAME_PROGRESS, {json});
}

void QvSavedGamesGPGS::DeleteGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    Call(METHOD_DELETE_GAME_PROGRESS);
}

bool QvSavedGamesGPGS::GetBool(const std::string& key, bool defaultValue) {
    // The default goes through the same comparison, true as 1 and false as 0. A stored 0.5 reads
    // as true.
    return GetNumber(key).value_or(defaultValue) != 0;
}

float QvSavedGamesGPGS::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double QvSavedGamesGPGS::GetDouble(const std::string& key, double defaultValue) {
    return GetNumber(key).value_or(defaultValue);
}

int QvSavedGamesGPGS::GetInt(const std::string& key, int defaultValue) {
    // In the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is tested before the cast because casting a double that int cannot hold is
    // undefined. So 3e9 gives the default, and so does NaN, which fails both comparisons.
    const double rounded = std::nearbyint(GetDouble(key, defaultValue));
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(rounded) : defaultValue;
}

DateTime QvSavedGamesGPGS::GetDateTime(const std::string& key, DateTime defaultValue) {
    const JsonValue value = GetValue(key);
    return value.Get<DateTime>() ? *value.Get<DateTime>() : defaultValue;
}

std::string QvSavedGamesGPGS::GetString(const std::string& key, const std::string& defaultValue) {
    const JsonValue value = GetValue(key);
    // Tested first, so that a date comes out in a fixed pattern and not through ToString.
    if (const DateTime* date = value.Get<DateTime>()) return date->Format(DateTime::GeneralPattern);
    // GetNumber serves only as a test of the type here; the text comes from the value itself.
    return value.Get<std::string>() || GetNumber(key) ? value.ToString() : defaultValue;
}

void QvSavedGamesGPGS::DeleteKey(const std::string& key) {
    if (gameProgress.Remove(key)) Save();
}

void QvSavedGamesGPGS::DeleteAll() {
    // The exchange empties the table and hands back the old one, which tells whether there was
    // anything to delete.
    if (!std::exchange(gameProgress, {}).empty()) Save();
}

void QvSavedGamesGPGS::SetValue(const std::string& key, JsonValue value, bool saveServerImmediately) {
    // Replaces a value of whatever type the key held. Without an immediate save, the change waits
    // for the next Save, and is lost if a load replaces the table first.
    gameProgress[key] = std::move(value);
    if (saveServerImmediately) Save();
}

JsonValue QvSavedGamesGPGS::GetValue(const std::string& key) {
    const JsonValue* value = gameProgress.Find(key);
    return value ? *value : JsonValue();
}

std::optional<double> QvSavedGamesGPGS::GetNumber(const std::string& key) {
    const JsonValue value = GetValue(key);
    // Handled apart from other values, so that true counts as 1 and false as 0.
    if (const bool* flag = value.Get<bool>()) return *flag;
    return value.AsNumber();
}

void QvSavedGamesGPGS::JSONGameProgressLoaded(const std::string& json) {
    CustomDebug::Log("JSONGameProgressLoaded {}", json);
    const std::optional<JsonObject> table = JsonConvert::TryDeserializeObject<JsonObject>(json);
    // Lowered before the table changes and raised only after the listeners have run. Text that
    // does not parse empties the table and leaves this false.
    isLoaded = false;
    gameProgress = table.value_or(JsonObject());
    OnProgressLoad(table.has_value());
    isLoaded = table.has_value();
}

void QvSavedGamesGPGS::GameProgressSaved(bool success) {
    CustomDebug::Log("GameProgressSaved {}", ToText(success));
    // IsLoaded then stays false until a load brings text that can be parsed.
    if (!success) {
        isLoaded = false;
        LoadGameProgress();
    }
    OnProgressSaved(success);
}
