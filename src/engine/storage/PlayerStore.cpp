#include "engine/storage/PlayerStore.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr float AutosaveSeconds = 3;
constexpr const char* CurrentName = "prefs.json";
constexpr const char* PreviousName = "prefs.previous.json";

struct Store {
    StoredValues values;
    fs::path folder;  ///< Empty while nothing may be written.
    bool hasChanges = false;
    bool isFailing = false;  ///< So that a full disk is reported once, not at every autosave.
    bool isErasing = false;  ///< The next save must leave no older copy behind.
    /// Whether prefs.json is what the store was loaded from, or has written since. Only then may it become the backup:
    /// anything else could be older than what the backup holds.
    bool isCurrentOurs = false;
    float unsavedSeconds = 0;
    std::future<std::error_code> write;
    std::uint64_t writingChangeCount = 0;  ///< The changes that the write under way holds.
} store;

// Apart from the store, so that they go on across a Close.
std::uint64_t changeCount = 0;
std::uint64_t savedChangeCount = 0;
std::function<void(const std::string&)> stoppedListener;

void ReportStopped(const std::string& why) {
    Log::Error("{}", why);
    if (stoppedListener) stoppedListener(why);
}

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(PlayerStore::Find(key));
}

std::error_code RemoveOlderCopies(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        const std::string name = entry->path().filename();
        const bool isCopy = name == PreviousName || (name.starts_with("prefs.") && name.find(".damaged-") != name.npos);
        if (isCopy && !fs::remove(*entry, error) && error) break;
    }
    return error;
}

void BeginWrite(std::launch policy) {
    store.hasChanges = false;
    store.unsavedSeconds = 0;
    store.writingChangeCount = changeCount;
    const fs::path backup = store.isErasing || !store.isCurrentOurs ? fs::path() : store.folder / PreviousName;
    store.write =
        std::async(policy, [folder = store.folder, values = store.values, isErasing = store.isErasing, backup] {
            const std::error_code error = AtomicFile::Write(folder / CurrentName, FormatStoredValues(values), backup);
            return isErasing && !error ? RemoveOlderCopies(folder) : error;
        });
}

void FinishWrite() {
    if (!store.write.valid()) return;
    const std::error_code error = store.write.get();
    if (error && !store.isFailing) {
        ReportStopped(
            fmt::format("Your progress cannot be saved to {}: {}. The game goes on trying; until it can, "
                        "nothing that you do is kept.",
                        (store.folder / CurrentName).string(), error.message()));
    }
    store.isFailing = static_cast<bool>(error);
    if (!error) savedChangeCount = store.writingChangeCount;
    store.isCurrentOurs |= !store.isFailing;
    store.hasChanges |= store.isFailing;
    store.isErasing &= store.isFailing;
}

/// Moves a file that cannot be used out of the way, so that it is never overwritten; if it cannot go, nothing is saved.
void SetAside(const fs::path& file, std::string_view problem) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fs::path(file).replace_extension(fmt::format(".damaged-{}.json", number));
    }
    fs::rename(file, aside, error);
    if (error) {
        ReportStopped(fmt::format("{} {} and cannot be moved ({}), so nothing will be saved", file.string(), problem,
                                  error.message()));
        store.folder.clear();
    } else {
        Log::Warning("{} {}; it has been kept as {}", file.string(), problem, aside.filename().string());
    }
}

enum class Outcome { Loaded, Missing, Unusable };

/// A file that is there but cannot be used is set aside.
Outcome Load(const fs::path& file) {
    std::error_code error;
    const std::optional<std::string> text = AtomicFile::Read(file, error);
    if (!text && AtomicFile::IsMissing(error)) return Outcome::Missing;
    std::optional<StoredValues> values = text ? ParseStoredValues(*text) : std::nullopt;
    if (!values) {
        SetAside(file, text ? "is damaged" : fmt::format("cannot be read ({})", error.message()));
        return Outcome::Unusable;
    }
    store.values = std::move(*values);
    return Outcome::Loaded;
}

}  // namespace

int PlayerStore::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float PlayerStore::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string PlayerStore::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

const StoredValue* PlayerStore::Find(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : &found->second;
}

void PlayerStore::Set(std::string_view key, StoredValue value) {
    if (const StoredValue* old = Find(key); old && *old == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.hasChanges = true;
    ++changeCount;
}

void PlayerStore::DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) == 0) return;
    store.hasChanges = true;
    ++changeCount;
}

// A player may ask for their personal data to be deleted, so the copies kept against damage go as well.
void PlayerStore::DeleteAll() {
    FinishWrite();
    store.values.clear();
    store.hasChanges = store.isErasing = true;
    ++changeCount;
}

bool PlayerStore::Save() {
    FinishWrite();
    if (store.hasChanges && !store.folder.empty()) {
        BeginWrite(std::launch::deferred);
        FinishWrite();
    }
    return !store.hasChanges;
}

std::uint64_t PlayerStore::ChangeCount() {
    return changeCount;
}

std::uint64_t PlayerStore::SavedChangeCount() {
    return savedChangeCount;
}

void PlayerStore::SetStoppedListener(std::function<void(const std::string&)> listener) {
    stoppedListener = std::move(listener);
}

void PlayerStore::Open(const fs::path& folder) {
    Close();
    store.folder = folder;
    const Outcome current = Load(folder / CurrentName);
    if (current == Outcome::Loaded) {
        store.isCurrentOurs = true;
        return;
    }
    // Our own writes never leave the folder without prefs.json, but the player, a tool or a crash after a damaged
    // save was set aside can; the backup is all that is left of that player then, not a sign of a new one.
    const Outcome previous = Load(folder / PreviousName);
    if (current == Outcome::Missing && previous == Outcome::Missing) return;
    if (current == Outcome::Missing) Log::Warning("{} is missing", (folder / CurrentName).string());
    Log::Warning(
        "{}", previous == Outcome::Loaded ? "Using the save before it" : "There is no earlier save: starting afresh");
    // At once, so that prefs.json is whole again.
    store.hasChanges = true;
    Save();
}

void PlayerStore::Close() {
    Save();
    store = {};
}

void PlayerStore::Autosave(float seconds) {
    if (store.hasChanges) store.unsavedSeconds += seconds;
    if (store.write.valid() && store.write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishWrite();
    if (store.unsavedSeconds >= AutosaveSeconds && !store.folder.empty()) BeginWrite(std::launch::async);
}
