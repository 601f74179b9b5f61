/// The game on the real clock, run as main() runs it.

#include <thread>

#include "bench/Benchmark.h"
#include "bench/Gauges.h"
#include "engine/host/Application.h"
#include "engine/scene/FrameLoop.h"
#include "harness/ReturningPlayer.h"
#include "levels/match/StageLevelStateMachineState.h"

namespace {

void Launch() {
    const TemporaryFolder folder;
    App app({.userFolder = folder.Path(), .windowSize = Benchmark::Window}, App::Mode::Window);
    PresetReturningPlayer();
    app.Launch();
    Report("first frame", Gauges::Age(), "ms", Budget{350});

    // Nothing else here ends Run: the quit requested on entering the menu does, so the age read
    // behind it is that of the menu's arrival.
    StageLevelStateMachineState::OnLevelStateEnter.Add([](StageLevelStates state) {
        if (state == StageLevelStates::MainMenu) Application::RequestQuit();
    });
    app.Run();
    Report("a returning player's menu", Gauges::Age(), "ms", Budget{1000});
}
const Registered<Benchmark> launch({"launch", Launch});

void Minimised() {
    const TemporaryFolder folder;
    App app({.userFolder = folder.Path(), .windowSize = Benchmark::Window}, App::Mode::Window);
    PresetReturningPlayer();
    app.Launch();
    while (Time::FrameCount() < 120) app.Frame(1.0 / 60);

    Application::SetMinimised(true);
    app.FinishDrawing();  // The last frame before is still being drawn.
    int framesDrawn = 0;
    // Added only once drawing has finished, or a frame begun before minimising could be counted
    // against a budget of 0.
    FrameLoop::OnDraw.Add(&app, [&] { ++framesDrawn; });
    const double start = Gauges::WallTime(), used = Gauges::ProcessTime();
    // Run keeps this thread busy, so the request to quit comes from another after three seconds.
    // The jthread joins by itself when the function is left.
    const std::jthread alarm([] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        Application::RequestQuit();
    });
    app.Run();
    Report("frames drawn", framesDrawn, "", Budget{0});
    // Both differences are in milliseconds: 15 ms of processor time over 3000 ms is 0.5 %. The
    // time of all threads counts, so several busy ones could pass 100 %.
    Report("share of one core", 100 * (Gauges::ProcessTime() - used) / (Gauges::WallTime() - start), "%", Budget{1});
}
const Registered<Benchmark> minimised({"minimised", Minimised});

}  // namespace
