#pragma once

#include <ostream>

#include "engine/core/DateTime.h"

// How a test's failure shows a date: its digits and its kind, rather than its bytes.

inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.Format("yyyy-MM-dd HH:mm:ss.fff") << (date.Kind() == DateTimeKind::Utc ? " UTC" : "");
}

inline void PrintTo(const LocalDateTime& date, std::ostream* out) {
    *out << date.Format("yyyy-MM-dd HH:mm:ss.fff") << " local";
}
