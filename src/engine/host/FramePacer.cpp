#include "engine/host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Deadlines add up, so oversleeping costs no frames; but a late frame is not made up for with a burst.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void FramePacer::Restart() {
    *this = {};
}
