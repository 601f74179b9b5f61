/*
 * Passes each line to a single replaceable sink, at first the console.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

void WriteToConsole(Log::Level level, std::string_view message) {
    // Indexed by Level, so the order must match the enumeration.
    static constexpr std::array Prefixes{"", "warning: ", "error: ", "fault: "};
    std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<std::size_t>(level)], message).c_str(), stderr);
}

// Built on first use, so statics of other files can already log.
Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToConsole;
    return sink;
}

}  // namespace

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    CurrentSink()(level, message);
}
