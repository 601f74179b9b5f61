/*
 * Drives the app frame by frame on a clock of its own. Waiting, touching and tapping all come down
 * to Frame, which launches the game if need be, moves the clock, runs the app and then calls
 * Check. Log messages arrive through Record, which writes them to the trace that Until searches
 * and keeps a fault for Check to throw. Once the game has quit, Frame moves only the clock.
 */
#include "harness/SimulatedGame.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/PlayerStore.h"
#include "gui/toolkit/vx2dUIManager.h"

namespace {

int FramesIn(double seconds, double frameSeconds) {
    // Rounded to the nearest frame: 0.2 s at 60 a second is 12 frames, and less than half a frame
    // is none.
    return ToInt(std::round(seconds / frameSeconds));
}

/// So that a run does not depend on the machine, unless the user folder's settings say otherwise. The memory that the
/// game occupies is pinned too: the development overlay shows it, and a script reads what is shown.
void PinDeviceFacts() {
    for (const auto& [key, value] : {std::pair("device.processorMhz", 2400),
                                     {"device.processorCount", 8},
                                     {"device.memoryMb", 4096},
                                     {"device.residentMb", 100}}) {
        // A value that the settings already hold is written back as it is; only a missing one gets
        // the default.
        UserSettings::Set(key, UserSettings::GetInt(key, value));
    }
    UserSettings::Set("device.id", UserSettings::GetString("device.id", "simulated-device"));
}

}  // namespace

SimulatedGame::SimulatedGame(const Conditions& conditions) : clock(conditions.now, conditions.zone, conditions.clock) {
    Random::Seed(conditions.seed);
    Options options = conditions.options;
    if (options.userFolder.empty()) options.userFolder = freshFolder.Path();
    // Before the app, which has things to say about the user folder.
    previousSink = Log::SetSink(std::bind_front(&SimulatedGame::Record, this));
    // A constructor that throws gets no destructor call, so the sink is put back here; otherwise
    // the log would go on calling an object that is gone.
    try {
        app.emplace(options, conditions.hasWindow ? App::Mode::Window : App::Mode::Headless);
    } catch (...) {
        Log::SetSink(previousSink);
        throw;
    }
    if (conditions.hasWindow || conditions.isRealTime) pacer.emplace();
    PinDeviceFacts();

    for (const TraceListener& listener : Registered<TraceListener>::All()) listener.subscribe();
}

SimulatedGame::~SimulatedGame() {
    // The app ends while the sink is still in place, so what it logs on its way out is recorded.
    app.reset();
    Log::SetSink(previousSink);
}

void SimulatedGame::Launch() {
    // The flag goes up before the launch itself, so a second call returns at once, even if the
    // first one threw.
    if (std::exchange(isLaunched, true) || hasQuit) return;
    Trace::Write("app launch");
    app->Launch();
    Check();
}

void SimulatedGame::Quit() {
    if (std::exchange(hasQuit, true)) return;
    app->Quit();
    Trace::Write("app quit");
    Check();
}

void SimulatedGame::Frame() {
    Launch();
    // Before the clock moves, so that a server that tells the time answers the time at which it was asked.
    if (waitsForHttp && !hasQuit) Http::WaitForTransfers();
    clock.Advance(frameSeconds);
    if (hasQuit) return;
    if (pacer) pacer->WaitForFrame(ToInt(std::round(1 / frameSeconds)));
    PlayerStore::WaitForWrite();
    if (!Application::IsMinimised()) ++frameCount;
    app->Frame(frameSeconds);
    Check();
    // A quit that the game asks for during its frame is carried out after that frame has ended and
    // been checked.
    if (Application::IsQuitRequested()) Quit();
}

void SimulatedGame::Skip(double seconds) {
    // Transfers under way end at the old time, before the clock jumps.
    if (waitsForHttp && isLaunched && !hasQuit) Http::WaitForTransfers();
    clock.Advance(seconds);
}

void SimulatedGame::Wait(double seconds) {
    Launch();
    for (int frames = FramesIn(seconds, frameSeconds); frames > 0; --frames) Frame();
}

bool SimulatedGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    Launch();
    // The condition is asked once more after the last frame, so with no time at all it is still
    // asked once.
    for (int frames = FramesIn(seconds, frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void SimulatedGame::Until(std::string_view text, double seconds) {
    size_t unread = unmatchedLine;
    const auto isFound = [&] {
        // Each pass reads only the lines added since the one before. With 10 lines and
        // unmatchedLine at 4, the first pass starts at 4 and the next at 10; a match at 12 makes
        // the next Until start at 13. If time runs out, unmatchedLine stays, and a later Until can
        // still find those lines.
        const std::optional<size_t> found = Trace::Find(text, std::exchange(unread, Trace::Lines().size()));
        if (found) unmatchedLine = *found + 1;
        return found.has_value();
    };
    if (!RunUntil(isFound, seconds)) throw std::runtime_error(fmt::format("no \"{}\" within {} s", text, seconds));
}

void SimulatedGame::ForgetTrace() {
    Trace::Clear();
    // The index counts lines of the trace just cleared, so it must start again with it.
    unmatchedLine = 0;
}

void SimulatedGame::UntilShown(std::string_view text, double seconds) {
    if (RunUntil([&] { return ScreenContents::Read().Shows(text); }, seconds)) return;
    throw std::runtime_error(
        fmt::format("\"{}\" is not on the screen, which has:\n{}", text, ScreenContents::Read().Describe()));
}

void SimulatedGame::Down(Vector2 position) {
    Input::PressPointer(position);
    Frame();
}

void SimulatedGame::Move(Vector2 position) {
    Input::MovePointer(position);
    Frame();
}

void SimulatedGame::Up() {
    Input::ReleasePointer();
    Frame();
}

void SimulatedGame::Swipe(Vector2 from, Vector2 to, double seconds) {
    const int steps = std::max(1, FramesIn(seconds, frameSeconds));
    Down(from);
    // Over 0.1 s at 60 frames a second this makes 6 moves, the last exactly at the end point; with
    // the press and the release the swipe takes 8 frames.
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, float(step) / float(steps)));
    Up();
}

void SimulatedGame::Tap(std::string_view control, double seconds) {
    // Generous enough for a button that bobs, but not for one that is still sliding in.
    constexpr float RestingPixelsPerFrame = 4;
    std::optional<Vector2> position;
    const auto isAtRest = [&] {
        const ScreenContents contents = ScreenContents::Read();
        const ScreenContents::Control* found = contents.FindControl(control);
        // Two sightings in a row are needed, so the first pass never succeeds, and a control that
        // vanishes starts over. A shift of 3 pixels between them counts as rest, one of 4 does
        // not.
        const auto before = std::exchange(position, found ? std::optional(found->position) : std::nullopt);
        if (!before || !position || glm::distance(*before, *position) >= RestingPixelsPerFrame) return false;
        // A window that is still coming up lets no press through; a player would wait for it too.
        const vx2dUIItem* item = vx2dUIManager::RaycastForUIItem(*position);
        return !item || !vx2dUIManager::Instance()->IsAppearing(*item);
    };
    if (!RunUntil(isAtRest, seconds)) {
        throw std::runtime_error(
            fmt::format("\"{}\" cannot be tapped. The screen has:\n{}", control, ScreenContents::Read().Describe()));
    }
    Down(*position);
    Up();
}

void SimulatedGame::Minimise() {
    Launch();
    Application::SetFocused(false);
    Application::SetMinimised(true);
    Check();
}

void SimulatedGame::Restore() {
    Application::SetMinimised(false);
    Application::SetFocused(true);
    Check();
}

Image SimulatedGame::Screenshot() {
    Launch();
    Image picture = app->Capture();
    Check();
    return picture;
}

void SimulatedGame::Record(Log::Level level, std::string_view message) {
    static constexpr std::array Words{"log", "warning", "error", "error"};
    Trace::Write("{} {}", Words[static_cast<size_t>(level)], message);
    // Only the first fault is kept, and it is not thrown here, inside whatever call was logging,
    // but by the next Check.
    if (level == Log::Level::Fault && !fault) fault = message;
}

void SimulatedGame::Check() {
    // Taking the fault out as it is thrown lets a caller that catches the error go on without
    // meeting it again.
    if (fault) throw std::runtime_error("an error escaped a callback: " + *std::exchange(fault, std::nullopt));
    for (const auto& watch : watches) watch();
}
