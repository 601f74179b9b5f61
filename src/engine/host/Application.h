#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/storage/Door.h"

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// The running program as the game sees it: what it is, how it was started, whether it is in front, and when it ends.
class Application final {
public:
    /// False just before the pause of minimising; true just after the resume of restoring. Changes only.
    static inline Event<bool> OnVisibilityChange;
    /// Components need not listen to these two: the scene passes them on.
    static inline Event<bool> OnPause;
    static inline Event<bool> OnFocus;
    /// At the start of every frame, after input has been read and before any component runs: the moment at which the
    /// outside world gives its answers. Carries the real time that has passed.
    static inline Event<float> OnFrameStart;

    static std::string_view Name();
    static std::string_view Identifier();
    static std::string_view Version();
    static bool IsDevelopment();
    static void SetDevelopment(bool isDevelopment);
    /// Where the save and the user's settings live. Empty in tests that did not ask for one.
    static const std::filesystem::path& UserFolder();
    /// The same folder, held open: its files are reached through this. None if it is missing.
    static const Folder& UserFiles();
    static void SetUserFolder(const Folder& folder);
    /// Opens an existing folder (see `Folder::OpenUser`).
    static void SetUserFolder(const std::filesystem::path& folder);

    /// Reachable unless offline play was chosen, whatever the real network: the stand-in phone needs none.
    static NetworkReachability InternetReachability();
    static bool IsOnline() { return InternetReachability() != NetworkReachability::NotReachable; }

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Runs the action at the start of the next frame.
    static void Post(Callback<> action);

    /// The game ends after the current frame. Safe to call from a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Minimised is the background: components are told of the pause, and no frame runs until it ends.
    static bool IsMinimised();
    static void SetMinimised(bool isMinimised);
    /// Focus is only reported; the game goes on without it.
    static bool IsFocused();
    static void SetFocused(bool isFocused);

    /// Takes in input, HTTP answers and posted actions. The main loop calls it before each frame of the scene.
    static void BeginFrame(float realDeltaTime);
    /// Drops the posted actions and puts every switch back to how the program started.
    static void Reset();
};
