#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

/// The words of one line of a stage's source, taken from the front. Whatever is missing or malformed throws a DataError
/// that names the line. A mirrored line gives its points, sides and angles as seen in a mirror at x = 0.
class SourceLine final {
public:
    SourceLine(std::string_view text, Origin origin);

    SourceLine Mirrored() const;
    bool IsEmpty() const { return words.empty(); }
    /// -1 on a mirrored line.
    float Handedness() const { return handedness; }

    std::string Word();
    /// Takes the word out from wherever it stands.
    bool Flag(std::string_view name);
    /// Takes out the word and the `count` values after it.
    std::optional<SourceLine> Option(std::string_view name, int count = 1);
    float NumberOption(std::string_view name, float fallback);

    bool HasValue() const;
    float Number();
    float Number(float fallback) { return HasValue() ? Number() : fallback; }
    /// A number above zero.
    float Size();
    /// "x,y".
    Vector2 Point();
    /// All the points that follow.
    std::vector<Vector2> Points(std::size_t fewest = 1);
    /// "left" is -1 and "right" 1.
    float Side();

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw DataError(origin, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    float ToNumber(std::string_view text) const;

    std::vector<std::string> words;
    Origin origin;
    float handedness = 1;
};
