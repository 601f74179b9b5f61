/*
 * Holds the program-wide state and raises events for changes of visibility, pause and focus. The
 * main loop drives it through BeginFrame, which handles input, HTTP answers, posted actions and
 * links in that order before it raises OnFrameStart. Apart from the quit flag, the state is
 * neither atomic nor locked, so the calls that touch it belong on one thread.
 */
#include "engine/host/Application.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/host/LinkOpener.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"

namespace {

struct State {
    std::filesystem::path userFolder;
    Folder userFiles;
    bool isDevelopment = false;
    int targetFrameRate = 60;
    bool isMinimised = false;
    bool isFocused = true;
    std::vector<Callback<>> posted;
} state;

// Outside State, since RequestQuit may run in a signal handler, and since an atomic member would
// keep `state = {}` from compiling.
std::atomic<bool> isQuitRequested = false;

}  // namespace

std::string_view Application::Name() {
    return "Floe Fling";
}

std::string_view Application::Identifier() {
    return "org.floefling.game";
}

std::string_view Application::Version() {
    return FLOE_VERSION;
}

bool Application::IsDevelopment() {
    return state.isDevelopment;
}

void Application::SetDevelopment(bool isDevelopment) {
    state.isDevelopment = isDevelopment;
}

const std::filesystem::path& Application::UserFolder() {
    return state.userFolder;
}

const Folder& Application::UserFiles() {
    return state.userFiles;
}

void Application::SetUserFolder(const Folder& folder) {
    state.userFolder = folder.Path();
    state.userFiles = folder;
}

void Application::SetUserFolder(const std::filesystem::path& folder) {
    // Opened before the path is stored: if OpenUser throws, both fields keep their old values.
    state.userFiles = folder.empty() ? Folder() : Folder::OpenUser(folder, false);
    state.userFolder = folder;
}

NetworkReachability Application::InternetReachability() {
    return Http::IsOffline() ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalNetwork;
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

void Application::Post(Callback<> action) {
    state.posted.push_back(std::move(action));
}

void Application::RequestQuit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

bool Application::IsMinimised() {
    return state.isMinimised;
}

void Application::SetMinimised(bool isMinimised) {
    // The exchange returns the old value, so a repeated call raises no second pause or resume.
    if (std::exchange(state.isMinimised, isMinimised) == isMinimised) return;
    if (isMinimised) {
        Input::CancelPointer();
        OnVisibilityChange(false);
        OnPause(true);
    } else {
        OnPause(false);
        OnVisibilityChange(true);
    }
}

bool Application::IsFocused() {
    return state.isFocused;
}

void Application::SetFocused(bool isFocused) {
    // Passed on even when the focus was already lost, unlike the event below.
    if (!isFocused) LinkOpener::NoteFocusLost();
    if (std::exchange(state.isFocused, isFocused) != isFocused) OnFocus(isFocused);
}

void Application::BeginFrame(float realDeltaTime) {
    // Taken first, so that what is posted from here on waits for the next frame.
    const std::vector<Callback<>> posted = std::exchange(state.posted, {});
    Input::BeginFrame(realDeltaTime);
    Http::DeliverAnswers();
    for (const Callback<>& action : posted) Guarded(action);
    LinkOpener::Update(realDeltaTime);
    OnFrameStart(realDeltaTime);
}

void Application::Reset() {
    // The events are static members outside this state, so their listeners stay subscribed.
    state = {};
    isQuitRequested = false;
}
