#pragma once

#include <chrono>

/// Keeps frames to a rate in real time, and measures them.
class FramePacer final {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);
    /// Forgets the time since the last frame, as after a spell in the background.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};
