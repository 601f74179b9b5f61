/*
 * Adds up the time spent on each frame in one running record, and files that record when the frame
 * is done. Start subtracts the gauges and Stop adds them, so several stretches of work can count
 * towards the same frame.
 */
#include "bench/FrameMeter.h"

#include "bench/Gauges.h"
#include "engine/render/FramePlan.h"
#include "engine/scene/FrameLoop.h"
#include "harness/SimulatedGame.h"

FrameMeter::FrameMeter(SimulatedGame& game) {
    FrameLoop::OnFrameStart.Add(this, &FrameMeter::Start);
    game.AddWatch([this, &game] {
        // Drawing is finished before the gauges stop, so that it is included. The plan is worked
        // out afterwards, so that its own cost is not.
        game.FinishDrawing();
        Stop();
        const FramePlan plan = FramePlan::OfScene();
        current.drawCalls = plan.DrawCalls();
        current.overdraw = plan.Overdraw();
        // The next record starts from zero but keeps the label, which holds until Begin changes
        // it.
        frames.push_back(std::exchange(current, {current.label}));
    });
}

// An action of 5 ms followed by a frame of 12 ms is recorded as one frame of 17 ms.
void FrameMeter::Begin(std::string label, const std::function<void()>& action) {
    current.label = std::move(label);
    Start();
    action();
    Stop();
}

// Needs at least one frame; with none, zero divided by zero gives NaN.
double FrameMeter::Mean(Figure figure) const {
    double sum = 0;
    for (const Frame& frame : frames) sum += frame.*figure;
    return sum / static_cast<double>(frames.size());
}

double FrameMeter::Percentile(Figure figure, double share) const {
    std::vector<Frame> sorted = frames;
    std::ranges::sort(sorted, {}, figure);
    // The position is rounded down: for 300 frames and a share of 0.95, 0.95 * 299 = 284.05 picks
    // index 284.
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))).*figure;
}

const FrameMeter::Frame& FrameMeter::Worst(Figure figure) const {
    if (frames.empty()) throw std::logic_error("no frame was measured");
    return *std::ranges::max_element(frames, {}, figure);
}

void FrameMeter::Start() {
    current.wallTime -= Gauges::WallTime();
    current.processTime -= Gauges::ProcessTime();
    current.threadTime -= Gauges::ThreadTime();
}

void FrameMeter::Stop() {
    current.wallTime += Gauges::WallTime();
    current.threadTime += Gauges::ThreadTime();
    current.processTime += Gauges::ProcessTime();
}
