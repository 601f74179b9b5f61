#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/DateTime.h"

/// A span as a clock shows it. Larger units are dropped, and a negative span reads as zero.
namespace TimeSpanExtension {

inline std::string ToHHMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

inline std::string ToHHMM(TimeSpan span) {
    return ToHHMMSS(span).substr(0, 5);
}
inline std::string ToMMSS(TimeSpan span) {
    return ToHHMMSS(span).substr(3);
}

}  // namespace TimeSpanExtension
