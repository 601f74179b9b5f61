#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/Window.h"

/// How the game was asked to run.
struct Options {
    std::filesystem::path userFolder;  ///< Empty for the usual one.
    std::optional<WindowSize> windowSize;
    bool isFullscreen = false;
    bool isOffline = false;
    bool isDevelopment = false;
    std::string sdkTest;  ///< The SDK test screen to open over the game, if any.
};
