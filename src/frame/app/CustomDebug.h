#pragma once

#include "engine/core/Log.h"
#include "engine/host/Application.h"

/// The game's log: silent unless it was started with --development. Logging an error stops nothing.
namespace CustomDebug {

inline constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

inline bool Enable() {
    return Application::IsDevelopment();
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) ::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) ::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) ::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace CustomDebug
