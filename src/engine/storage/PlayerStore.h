#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/Door.h"
#include "engine/storage/StoredValues.h"

/// The player's progress: integers, floats and strings under text keys, kept in prefs.json in the user folder.
/// A key that is absent, or holds another kind, reads as the fallback. Until `Open` it lives in memory only, which is
/// all that most tests need.
class PlayerStore final {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Null if the key is absent; valid until the next change.
    static const StoredValue* Find(std::string_view key);
    static void Set(std::string_view key, StoredValue value);
    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Returns once all changes are on disk. A failure is logged, leaves the old file whole and gives false.
    static bool Save();
    /// Runs `changes` so that they reach the disk together: no save is written while they run, whatever they call, and
    /// if they throw, every change that they made is undone before the exception goes on. Then saves, and returns what
    /// `Save` does. Run within another's changes, they are saved with those, and give false.
    static bool SaveTogether(const std::function<void()>& changes);
    /// The same, but left to the autosave, for changes too frequent to be written one by one.
    static void ChangeTogether(const std::function<void()>& changes);
    /// Called on the main thread, after the log, with why progress has stopped being saved: at the first failure of a
    /// run of them, and when a save that cannot be used cannot be moved out of the way either. Started from the
    /// desktop, the game has no terminal that anyone reads, so the window shows it. Saving goes on being tried.
    static void SetStoppedListener(std::function<void(const std::string& why)> listener);

    /// Loads the folder's save. One that cannot be used is set aside, never overwritten, and the one before it is used,
    /// as it is when the save is missing. One that cannot be read is neither: the player is told, and nothing is saved.
    static void Open(const Folder& folder);
    /// Opens the folder as the user folder (see `Folder::OpenUser`).
    static void Open(const std::filesystem::path& folder);
    /// Saves, then empties the store and lets go of the folder.
    static void Close();
    /// Call every frame with the real time that passed. A desktop game may never be paused, so changes are also saved
    /// within a few seconds, on another thread.
    static void Autosave(float seconds);
    /// Returns once the write under way, if any, has ended: for a run on simulated time, which would otherwise outrun
    /// it and so differ from one run to the next. What it found is still reported by the next `Autosave` or `Save`.
    static void WaitForWrite();
};
