#pragma once

#include <exception>
#include <functional>
#include <new>
#include <string_view>

#include <fmt/format.h>

/// The engine's log. Lines go to standard error unless a sink takes them. Main thread only.
namespace Log {

enum class Level {
    Info,
    Warning,
    Error,
    Fault,  ///< An exception escaped a callback: always a bug.
};

using Sink = std::function<void(Level, std::string_view)>;

/// Returns the previous sink.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs a callback so that an exception ends only that callback; memory that has run out ends the game, which could not
/// play on without it.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
    }
}
