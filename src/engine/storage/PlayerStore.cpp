#include "engine/storage/PlayerStore.h"

#include <future>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/storage/Door.h"

namespace fs = std::filesystem;

namespace {

constexpr float AutosaveSeconds = 3;
constexpr const char* CurrentName = "prefs.json";
/// Some hundreds of keys, the longest of them a document: many times what the game keeps, and little enough to read
/// in a moment whatever its shape.
constexpr std::size_t LongestSave = std::size_t(1) << 20;

struct Store {
    StoredValues values;
    KeptFile file;
    bool isWritable = false;  ///< False while nothing may be written.
    bool hasChanges = false;
    bool isFailing = false;  ///< So that a full disk is reported once, not at every autosave.
    bool isErasing = false;  ///< The next save must leave no older copy behind.
    /// Whether prefs.json is what the store was loaded from, or has written since. Only then may it become the backup:
    /// anything else could be older than what the backup holds.
    bool isCurrentOurs = false;
    float unsavedSeconds = 0;
    std::future<std::error_code> write;
} store;

// Apart from the store, so that it goes on across a Close.
std::function<void(const std::string&)> stoppedListener;
/// How many runs of SaveTogether are under way. While any is, nothing begins to be written.
int togetherDepth = 0;

void ReportStopped(const std::string& why) {
    Log::Error("{}", why);
    if (stoppedListener) stoppedListener(why);
}

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(PlayerStore::Find(key));
}

void FinishWrite();

void BeginWrite(bool isInTheBackground) {
    const bool keepsPrevious = !store.isErasing && store.isCurrentOurs;
    const auto write = [file = store.file, values = store.values, isErasing = store.isErasing,
                        keepsPrevious]() mutable {
        const std::error_code error = file.Save(FormatStoredValues(values), keepsPrevious);
        return isErasing && !error ? file.RemoveCopies() : error;
    };
    store.write = isInTheBackground ? Threads::Async("the autosave", write) : std::async(std::launch::deferred, write);
    // Only now, since what memory could not be found for leaves the changes to be saved.
    store.hasChanges = false;
    store.unsavedSeconds = 0;
    // Without a thread to spare the save is made here and now, since a frame that takes a little longer is better than
    // progress that is not kept.
    if (store.write.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) FinishWrite();
}

void FinishWrite() {
    if (!store.write.valid()) return;
    std::error_code error;
    try {
        error = store.write.get();
    } catch (...) {
        // Out of memory halfway: nothing was written, and the next save, such as the last one, must still write it.
        store.hasChanges = true;
        throw;
    }
    if (error && !store.isFailing) {
        ReportStopped(
            fmt::format("Your progress cannot be saved to {}: {}. The game goes on trying; until it can, "
                        "nothing that you do is kept.",
                        store.file.In().PathOf(CurrentName), error.message()));
    }
    store.isFailing = static_cast<bool>(error);
    store.isCurrentOurs |= !store.isFailing;
    store.hasChanges |= store.isFailing;
    store.isErasing &= store.isFailing;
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
}

void PlayerStore::DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) == 0) return;
    store.hasChanges = true;
}

// A player may ask for their personal data to be deleted, so the copies kept against damage go as well.
void PlayerStore::DeleteAll() {
    FinishWrite();
    store.values.clear();
    store.hasChanges = store.isErasing = true;
}

bool PlayerStore::Save() {
    FinishWrite();
    if (store.hasChanges && store.isWritable && togetherDepth == 0) {
        BeginWrite(false);
    }
    return !store.hasChanges;
}

bool PlayerStore::SaveTogether(const std::function<void()>& changes) {
    ChangeTogether(changes);
    return togetherDepth == 0 && Save();
}

void PlayerStore::ChangeTogether(const std::function<void()>& changes) {
    // A write under way holds what was there before the changes, which is whole.
    StoredValues before = store.values;
    ++togetherDepth;
    try {
        changes();
    } catch (...) {
        --togetherDepth;
        store.values = std::move(before);
        throw;
    }
    --togetherDepth;
}

void PlayerStore::SetStoppedListener(std::function<void(const std::string&)> listener) {
    stoppedListener = std::move(listener);
}

void PlayerStore::Open(const fs::path& folder) {
    Open(Folder::OpenUser(folder));
}

void PlayerStore::Open(const Folder& folder) {
    Close();
    store.file = KeptFile(folder, CurrentName, true, LongestSave);
    const bool hadCurrent = folder.Status(CurrentName).has_value();
    std::optional<StoredValues> parsed;
    const KeptFile::Outcome outcome = store.file.Load([&](std::string_view text) {
        parsed = ParseStoredValues(text);
        return parsed.has_value();
    });
    store.file.Forget();
    if (parsed) {
        // Bounded as every declared key is, so that what no key of the game could hold is not carried from save to
        // save, whatever its name.
        for (const std::string& key : DropOverlong(*parsed, LongestStoredText)) {
            Log::Warning(
                "The save in {} holds a key or text longer than any that the game keeps, \"{}\"; it is dropped",
                folder.PathOf(CurrentName), key);
        }
        store.values = std::move(*parsed);
    }
    store.isWritable = store.file.IsWritable();
    store.isCurrentOurs = outcome == KeptFile::Outcome::Loaded;
    // Refused: the player has been told, and the save is left as it is until they mend it.
    if (outcome == KeptFile::Outcome::Loaded || outcome == KeptFile::Outcome::Missing ||
        outcome == KeptFile::Outcome::Refused) {
        return;
    }
    if (outcome == KeptFile::Outcome::FromPrevious && !hadCurrent) {
        Log::Warning("{} is missing", folder.PathOf(CurrentName));
    }
    if (outcome != KeptFile::Outcome::FromUnfinished) {
        Log::Warning("{}", outcome == KeptFile::Outcome::FromPrevious ? "Using the save before it"
                                                                      : "There is no earlier save: starting afresh");
    }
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
    if (store.unsavedSeconds >= AutosaveSeconds && store.isWritable && togetherDepth == 0) BeginWrite(true);
}

void PlayerStore::WaitForWrite() {
    if (store.write.valid()) store.write.wait();
}
