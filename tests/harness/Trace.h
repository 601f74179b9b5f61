#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "harness/Registered.h"

/// What the game did, a line for each thing: "state Flying", "popup show Revive", "sound coin_3". It is gathered by
/// listening to events, so no class of the game knows of it.
class Trace final {
public:
    static inline Event<const std::string&> OnLine;

    template <class... Args>
    static void Write(fmt::format_string<Args...> format, Args&&... args) {
        Append(fmt::format(format, std::forward<Args>(args)...));
    }

    static const std::vector<std::string>& Lines() { return lines; }
    /// The index of the first line at or after `from` that contains the text.
    static std::optional<size_t> Find(std::string_view text, size_t from = 0);
    static int Count(std::string_view text);
    /// The last few lines, for a failure message.
    static std::string Tail();
    static void Clear() { lines.clear(); }

private:
    static void Append(const std::string& line);

    static inline std::vector<std::string> lines;
};

/// Subscribes to whatever it traces. Runs once, before the game is launched.
struct TraceListener {
    void (*subscribe)();
};
