/// Many plays of one stage.

#include "bench/Benchmark.h"
#include "bench/Gauges.h"
#include "engine/scene/Time.h"
#include "engine/storage/PlayerStore.h"
#include "harness/Play.h"

namespace {

/// Throws, falls, and taps through whatever comes until the menu is back.
void LoseOnce(SimulatedGame& game, const std::function<void()>& look) {
    // Set anew for each play, so that a long row of plays does not depend on what the earlier ones
    // used up.
    PlayerStore::SetInt("consumable_Heart", 5);
    Play::Throw(game);
    // isInTheMenu searches the trace, where a menu entered before this throw would otherwise still
    // be found.
    game.ForgetTrace();
    const auto isInTheMenu = [] {
        const ScreenContents screen = ScreenContents::Read();
        return Trace::Find("state MainMenu") && screen.FindControl("Skins");
    };
    for (int tries = 0; !isInTheMenu(); ++tries) {
        // Sixty rounds of 1.5 s give a play 90 s of game time to find its way back.
        if (tries == 60) throw std::runtime_error("stuck at\n" + ScreenContents::Read().Describe());
        game.Wait(1.5);
        look();
        const ScreenContents screen = ScreenContents::Read();
        // At most one button is tapped in a round, the first of these that is there, since the tap
        // may change the screen that was read.
        for (const char* name : {"Collect", "Close", "Claim"}) {
            const ScreenContents::Control* control = screen.FindControl(name);
            if (!control) continue;
            game.Down(control->position);
            game.Up();
            break;
        }
    }
}

void Headless() {
    SimulatedGame game;
    Play::EnterMenu(game);
    const double start = Gauges::WallTime();
    const int firstFrame = Time::FrameCount();
    for (int play = 0; play < 20; ++play) LoseOnce(game, [] {});
    // Frames become the milliseconds they stand for: a minute's worth is 60000, and played in 500
    // ms that is 120 times real time. The limit of 100 is a floor.
    const double played = 1e3 * (Time::FrameCount() - firstFrame) / SimulatedGame::FramesPerSecond;
    Report("faster than real time", played / (Gauges::WallTime() - start), "x", Budget{100, false});
}
const Registered<Benchmark> headless({"headless", Headless});

/// Drawing every frame would take half an hour, so only a few of each play are drawn.
void Growth() {
    SimulatedGame game({.options = {.windowSize = Benchmark::Window}});
    Play::EnterMenu(game);
    const auto memoryAfter = [&](int plays) {
        for (int play = 0; play < plays; ++play) LoseOnce(game, [&] { game.Screenshot(); });
        return Gauges::ResidentMemory();
    };
    // What the first ten plays load is part of the baseline and not of the growth. The same game
    // then plays 190 more, which makes 200.
    const double early = memoryAfter(10);
    Report("memory after 10 plays", early, "MiB");
    Report("growth by the 200th", memoryAfter(190) - early, "MiB", Budget{2});
}
const Registered<Benchmark> growth({"growth", Growth});

}  // namespace
