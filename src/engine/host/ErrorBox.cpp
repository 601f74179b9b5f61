#include "engine/host/ErrorBox.h"

#include <csignal>
#include <string>

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/host/Application.h"

namespace {

/// The exit status of the box that is up, or -1.
volatile std::sig_atomic_t statusOnSignal = -1;
pid_t parentBeforeFork = 0;

/// The box on X11 is shown by a child process, which must not outlive the game when a signal ends it.
void ForkedDuringBox() {
    if (statusOnSignal < 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parentBeforeFork) _exit(statusOnSignal);
}

/// The box on X11 breaks lines only where the text does, and would grow wider than the screen for a long path.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > width) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (wrapped.size() > lineStart) {
            wrapped += ' ';
        }
        wrapped += word;
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    return wrapped;
}

void Show(Uint32 kind, std::string_view message, int exitStatus) {
    constexpr std::size_t LineWidth = 60;
    [[maybe_unused]] static const int watched =
        pthread_atfork([] { parentBeforeFork = getpid(); }, nullptr, ForkedDuringBox);
    const std::string title(Application::Name());
    statusOnSignal = exitStatus;
    // Fails, and that is all, when there is no display.
    SDL_ShowSimpleMessageBox(kind, title.c_str(), Wrapped(message, LineWidth).c_str(), nullptr);
    statusOnSignal = -1;
}

}  // namespace

void ShowErrorBox(std::string_view message, int exitStatus) {
    Show(SDL_MESSAGEBOX_ERROR, message, exitStatus);
}

void ShowWarningBox(std::string_view message, int exitStatus) {
    Show(SDL_MESSAGEBOX_WARNING, message, exitStatus);
}

void EndIfBoxIsUp() {
    if (statusOnSignal >= 0) _exit(statusOnSignal);
}
