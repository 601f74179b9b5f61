#pragma once

#include <string>

/// The system's record of swipes, which this platform does not keep.
struct QvSwipeHandlerManager final {
    static void Update() {}
    static std::string PopHistory() { return {}; }
};
