/*
 * Starts the browser as a child process and follows the latest request until it is settled. Open
 * records an attempt, NoteFocusLost drops it, and otherwise Update reports it once enough real
 * time has added up. The state is shared and has no lock, so these calls belong on one thread.
 */
#include "engine/host/LinkOpener.h"

#include <array>
#include <csignal>
#include <optional>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/Application.h"

namespace {

constexpr float PatienceSeconds = 1;

struct Attempt {
    std::string address;
    float seconds = 0;
};

std::string browser;
// Only the newest: another Open before this one is settled replaces it and starts the wait again
// from zero.
std::optional<Attempt> attempt;
std::vector<pid_t> children;

void Spawn(std::string url) {
    // In a session of its own, so that Ctrl+C in the game's terminal does not close the browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    // Nor should it inherit the signals that the game ignores.
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    const std::array<char*, 3> arguments{browser.data(), url.data(), nullptr};
    // A failed start is not reported here: the attempt stays pending and Update announces it when
    // its time is up.
    if (pid_t child = 0; posix_spawnp(&child, browser.c_str(), nullptr, &attributes, arguments.data(), environ) == 0) {
        children.push_back(child);
    }
    posix_spawnattr_destroy(&attributes);
}

}  // namespace

void LinkOpener::Open(const std::string& url) {
    const bool isWebPage = url.starts_with("http://") || url.starts_with("https://");
    if (isWebPage && !browser.empty()) Spawn(url);
    const std::string address = isWebPage ? url.substr(0, url.find_first_of("?#")) : "";
    attempt = Attempt{address};
    OnOpen(address);
}

void LinkOpener::SetBrowser(std::string program) {
    browser = std::move(program);
}

void LinkOpener::Update(float realDeltaTime) {
    // waitpid gives 0 only while the child still runs. Ended children are reaped here, or they
    // would stay behind as zombies.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    if (!attempt || (attempt->seconds += realDeltaTime) < PatienceSeconds) return;
    // Emptied before the listeners run, so an Open made by one of them leaves a fresh attempt in
    // place.
    OnNoBrowser(std::exchange(attempt, std::nullopt)->address);
    Application::SetFocused(false);
    Application::SetFocused(true);
}

void LinkOpener::NoteFocusLost() {
    attempt.reset();
}
