#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A 128-bit unique identifier. The default is all zeros.
class Guid final {
public:
    /// Does not draw on the game's random sequence, which repeats for a given seed.
    static Guid New();
    /// Takes either text form, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// 32 lower-case hexadecimal digits.
    const std::string& Digits() const { return digits; }
    /// The digits in groups of 8, 4, 4, 4 and 12, joined by "-".
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::string digits = std::string(32, '0');
};
