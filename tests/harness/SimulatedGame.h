#pragma once

#include <functional>
#include <string_view>

#include "app/App.h"
#include "engine/host/FramePacer.h"
#include "harness/ScreenContents.h"
#include "harness/SimulatedClock.h"
#include "harness/Trace.h"
#include "support/TemporaryFolder.h"

/// The whole game on simulated time at 60 frames a second, with a hand to play it: what both the driver's scripts and
/// whole-game tests run on. The same seed, clock and actions give the same trace. One per process.
///
/// The store and the user's settings are open from the start, so they can be preset; the game itself is launched by the
/// first thing that needs a frame. Whatever goes wrong, an error that escaped a callback included, throws.
class SimulatedGame {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultPatience = 30;  ///< Seconds.

    struct Conditions {
        Options options;  ///< Without a user folder, a fresh one is used.
        std::uint64_t seed = 1;
        DateTime now = DateTime::Of({2026, 1, 1, 12}, DateTimeKind::Utc);  ///< The device's UTC at launch.
        SimulatedZone zone{};                                              ///< The device's time zone.
        /// On the machine's clock the game reads the time and TZ as it ships, and the zone above is not consulted.
        SimulatedClock::On clock = SimulatedClock::On::Simulation;
        bool hasWindow = false;  ///< A real one, in real time.
        bool isRealTime = false;
    };

    SimulatedGame() : SimulatedGame(Conditions()) {}
    explicit SimulatedGame(const Conditions& conditions);
    ~SimulatedGame();

    /// Does nothing if it has been done.
    void Launch();
    /// Ends the game as closing the window would.
    void Quit();
    bool HasQuit() const { return hasQuit; }
    /// How many frames the game has run since its launch.
    int FrameCount() const { return frameCount; }

    /// While the game is minimised, or once it has quit, only the clock moves.
    void Frame();
    /// Frames from now on last this long, as on a machine too busy to draw sixty a second.
    void SetFramesPerSecond(int framesPerSecond) { frameSeconds = 1.0 / framesPerSecond; }
    void Wait(double seconds);
    /// Runs until the condition holds, which is asked before each frame; false if the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = DefaultPatience);
    /// Runs until a trace line after the last one found this way contains the text.
    void Until(std::string_view text, double seconds = DefaultPatience);
    /// For a long run, in which the trace would pile up.
    void ForgetTrace();
    /// Runs until the text is on the screen.
    void UntilShown(std::string_view text, double seconds = DefaultPatience);
    /// Moves the device's clock without running the game.
    void Skip(double seconds);
    /// Moves the device to another time zone without running the game: its UTC goes on as it was.
    void SetZone(SimulatedZone zone) { clock.SetZone(std::move(zone)); }
    const SimulatedZone& Zone() const { return clock.Zone(); }

    // The finger, in virtual pixels from the bottom left. Each step takes a frame.
    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up();
    void Swipe(Vector2 from, Vector2 to, double seconds);
    /// Waits for the control with this name or label to be reachable and at rest, then touches it.
    void Tap(std::string_view control, double seconds = DefaultPatience);

    void Minimise();
    void Restore();
    Image Screenshot();

    /// Asked after every frame; one that throws stops the run.
    void AddWatch(std::function<void()> watch) { watches.push_back(std::move(watch)); }
    /// Waits until the last frame is on the screen: a frame is presented while the next one runs.
    void FinishDrawing() { app->FinishDrawing(); }
    /// Whether each frame waits for HTTP transfers to end, as it does by default to keep runs repeatable.
    void SetWaitsForHttp(bool value) { waitsForHttp = value; }

private:
    void Record(Log::Level level, std::string_view message);
    void Check();

    TemporaryFolder freshFolder;
    SimulatedClock clock;
    std::optional<FramePacer> pacer;
    Log::Sink previousSink;
    std::optional<std::string> fault;
    std::vector<std::function<void()>> watches;
    size_t unmatchedLine = 0;
    int frameCount = 0;
    bool waitsForHttp = true;
    double frameSeconds = 1.0 / FramesPerSecond;
    bool isLaunched = false;
    bool hasQuit = false;
    std::optional<App> app;
};
