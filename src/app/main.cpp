/*
 * Starts the game and decides how it ends. The command line is parsed first, since it can finish
 * the program by itself; log filter, signal handlers and the out-of-memory save follow, and only
 * then is the `App` built and run. Exceptions derived from `std::exception` end in one handler,
 * which logs the message, shows it in a box and returns failure.
 */
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/host/ErrorBox.h"
#include "engine/host/LinkOpener.h"
#include "engine/host/Memory.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"

namespace {

/// The terminal is the player's: of the log, it gets only what has gone wrong.
void DropChatter() {
    // The inner `SetSink` runs first and hands back the sink in use, which the lambda keeps as
    // `console` to forward warnings and errors to.
    Log::SetSink([console = Log::SetSink({})](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) console(level, line);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CommandLine commandLine("Floe Fling: a bear flings a penguin up through the ice.", options);
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    if (!options.isDevelopment) DropChatter();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) {
            EndIfBoxIsUp();
            Application::RequestQuit();
        });
    }
    // By default, writing to a pipe whose reader has gone would kill the process; ignored, the
    // write merely fails.
    std::signal(SIGPIPE, SIG_IGN);

    Memory::EndCleanlyWhenItRunsOut([] { PlayerStore::Save(); });
    try {
        Random::Seed(std::random_device()());
        LinkOpener::SetBrowser("xdg-open");
        PlayerStore::SetStoppedListener([](const std::string& why) { ShowWarningBox(why, EXIT_FAILURE); });
        Door::SetTellListener([](const std::string& message) { ShowWarningBox(message, EXIT_FAILURE); });
        App app(options, App::Mode::Window);
        app.Launch();
        app.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now unwinding has destroyed `app`, so the box appears after the game is torn down.
        const std::string message = Memory::Explain(error);
        Log::Error("{}", message);
        ShowErrorBox(message, EXIT_FAILURE);
        return EXIT_FAILURE;
    }
}
