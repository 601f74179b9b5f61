#pragma once

#include "engine/core/DateTime.h"

/// The wall clock in seconds. It runs on in the background, and jumps when the device's clock is set.
namespace SystemTime {

inline double time() {
    return static_cast<double>(DateTime::UtcNow().Ticks()) / TimeSpan::TicksPerSecond;
}

/// Counted from the first call.
inline double timeSinceLaunch() {
    static const DateTime launch = DateTime::UtcNow();
    return (DateTime::UtcNow() - launch).TotalSeconds();
}

}  // namespace SystemTime
