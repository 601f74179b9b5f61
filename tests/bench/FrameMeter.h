#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class SimulatedGame;

/// Measures each frame of a game, from its start until the picture has been handed to the display.
class FrameMeter final : public Object {
public:
    struct Frame {
        std::string label;
        double wallTime = 0;
        double threadTime = 0;   ///< Of the main thread, the graphics driver's share included.
        double processTime = 0;  ///< Of all threads.
        double drawCalls = 0;
        double overdraw = 0;
    };
    using Figure = double Frame::*;

    /// The game must run no frame once the meter is gone.
    explicit FrameMeter(SimulatedGame& game);

    /// Names the frames that follow. What `action` costs counts towards the first of them.
    void Begin(
        std::string label, const std::function<void()>& action = [] {});
    void Clear() { frames.clear(); }

    double Mean(Figure figure) const;
    /// The value that this share of the frames stays within.
    double Percentile(Figure figure, double share) const;
    const Frame& Worst(Figure figure) const;

private:
    void Start();
    void Stop();

    Frame current;
    std::vector<Frame> frames;
};
