/// What a frame costs in the menu and in flight.

#include "bench/Benchmark.h"
#include "bench/FrameMeter.h"
#include "harness/Play.h"
#include "levels/LevelsManager.h"

namespace {

using Frame = FrameMeter::Frame;

void ReportFrames(const FrameMeter& meter) {
    Report("frame time, mean", meter.Mean(&Frame::wallTime), "ms");
    // 16.7 ms is one frame at 60 frames a second.
    Report("frame time, 95th percentile", meter.Percentile(&Frame::wallTime, 0.95), "ms", Budget{16.7});
    Report("main thread, mean", meter.Mean(&Frame::threadTime), "ms", Budget{1.5});
    Report("all threads, mean", meter.Mean(&Frame::processTime), "ms");
    // Worst returns the whole frame, so the figure is named twice: once to search by and once to
    // read.
    Report("draw calls, most", meter.Worst(&Frame::drawCalls).drawCalls, "", Budget{40});
    Report("overdraw, mean", meter.Mean(&Frame::overdraw), "x", Budget{3});
    Report("overdraw, most", meter.Worst(&Frame::overdraw).overdraw, "x");
}

void Menu() {
    SimulatedGame game(Windowed());
    Play::EnterMenu(game);
    const FrameMeter meter(game);
    game.Wait(5);
    ReportFrames(meter);
}
const Registered<Benchmark> menu({"menu", Menu});

/// Without a window: builds and climbs every stage, to find the worst.
void Stages() {
    SimulatedGame game;
    Play::EnterMenu(game);
    FrameMeter meter(game);
    // Pairs compare by their figure first, so std::max carries the stage's name along with the
    // highest value.
    std::pair<double, std::string> slowestBuild, busiest;
    int mostDrawCalls = 0;
    for (const StageLevelInfo& stage : LevelsManager::StageLevelsInfos()) {
        meter.Clear();
        // The build is charged to the single frame that follows. The mean over that one frame is
        // therefore its own time, and must be read before the wait adds others.
        meter.Begin(stage.levelID, [&] { Play::BuildStage(stage.levelID); });
        game.Frame();
        slowestBuild = std::max(slowestBuild, {meter.Mean(&Frame::threadTime), stage.levelID});

        game.Wait(1);
        Play::Climb(game);
        // The list has not been cleared since the build, so this mean takes in the build's frame
        // and the second of waiting as well as the climb.
        busiest = std::max(busiest, {meter.Mean(&Frame::overdraw), stage.levelID});
        mostDrawCalls = std::max(mostDrawCalls, ToInt(meter.Worst(&Frame::drawCalls).drawCalls));
    }
    Report(fmt::format("slowest to build, on the main thread ({})", slowestBuild.second), slowestBuild.first, "ms",
           Budget{30});
    Report(fmt::format("highest mean overdraw ({})", busiest.second), busiest.first, "x", Budget{3});
    Report("draw calls, most", mostDrawCalls, "", Budget{40});
}
const Registered<Benchmark> stages({"stages", Stages});

void Flight() {
    /// The one that `stages` names for its overdraw.
    constexpr const char* BusiestStage = "stage_1_35";
    SimulatedGame game(Windowed());
    Play::EnterMenu(game);
    Play::BuildStage(BusiestStage);
    game.Wait(1);
    // Created only now, so that neither the build nor the settling second counts. The figures
    // describe the climb alone.
    const FrameMeter meter(game);
    Play::Climb(game);
    ReportFrames(meter);
}
const Registered<Benchmark> flight({"flight", Flight});

}  // namespace
