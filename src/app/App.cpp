#include "app/App.h"

#include <malloc.h>

#include "app/Folders.h"
#include "app/Wiring.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/host/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "levels/LevelsManager.h"
#include "phone/Phone.h"

namespace {

constexpr int PictureBytes = 256 * 1024;
constexpr int HeapSlackBytes = 1024 * 1024;
constexpr int Arenas = 2;
constexpr WindowSize HeadlessSize{Screen::Width / 2, Screen::Height / 2};

/// The component that draws an SDK's test screen.
const Type& SdkTestScreen(std::string_view sdk) {
    static constexpr std::array Sdks{"Admob", "Appsflyer", "Facebook", "IronSource", "Tapdaq", "Tapjoy", "Tenjin"};
    for (const std::string name : Sdks) {
        const Type* type = Type::Find("Test" + name);
        if (type && Lowered(name) == Lowered(sdk)) return *type;
    }
    throw std::runtime_error(fmt::format("--sdk-test: expected one of {}", fmt::join(Sdks, ", ")));
}

/// Far more than the authorities of any system.
constexpr std::size_t LongestCertificates = std::size_t(4) << 20;

/// The authorities of the file that the settings name, read once; none, and the player told, if it could be changed by
/// anyone else. Then the system's are trusted.
std::string TrustedCertificates(const std::string& file) {
    if (file.empty()) return {};
    std::string why;
    std::optional<std::string> text = Door::ReadNamed(file, LongestCertificates, why);
    if (!text) {
        Door::Tell(
            fmt::format("The certificates of http.trustedCertificates are not trusted: {}. The system's are "
                        "trusted instead",
                        why));
        return {};
    }
    return std::move(*text);
}

}  // namespace

App::App(const Options& options, Mode initialMode) try
    : mode(initialMode),
      windowOptions{std::string(Application::Name()), options.windowSize, options.isFullscreen},
      sdkTestScreen(options.sdkTest.empty() ? nullptr : &SdkTestScreen(options.sdkTest)) {
    // Pictures come and go. Left to itself, the allocator would soon put them on the heap, which does not shrink.
    mallopt(M_MMAP_THRESHOLD, PictureBytes);
    // Which also fixes the heap's trim threshold at 128 KiB, below what software GL takes and gives back each frame:
    // that would go back to the system and be faulted in again, frame after frame.
    mallopt(M_TRIM_THRESHOLD, HeapSlackBytes);
    // Every thread that allocates would get an arena of its own, up to eight a core, and each keeps free memory of
    // its own: the threads that read pictures alone held some 3 MiB more at the peak of the fullest scene. Small
    // allocations go through each thread's own cache first, so two arenas are enough for threads seldom to wait.
    mallopt(M_ARENA_MAX, Arenas);
    // A stage that is built anew frees the thousands of small pieces of the last, and the holes that they leave in the
    // heap are not given back by themselves. The curtain is down then, so the time that this takes does not show.
    LevelsManager::OnRestart.Add(this, [] { malloc_trim(0); });
    Application::SetDevelopment(options.isDevelopment);
    Http::SetOffline(options.isOffline);
    Resources::SetDataFolder(Folders::Data());
    Resources::VerifyInstall();
    OpenUserFolder(options.userFolder.empty() ? Folders::DefaultUser() : options.userFolder);
    if (initialMode == Mode::Window) {
        OpenWindow();
        Audio::OpenDevice();
        FrameLoop::OnDraw.Add(this, &App::Draw);
    }

    FrameLoop::OnFrameStart.Add(this, [] { Application::BeginFrame(Time::UnscaledDelta()); });
    // A phone tells an app that has just started that it has resumed, and the privacy checks hang on that.
    Scene::OnSceneLoad.Add(this, [this] { owesResume = true; });
    FrameLoop::OnFrameEnd.Add(this, [this] {
        if (std::exchange(owesResume, false)) FrameLoop::ReportPause(false);
    });
    Application::OnPause.Add(this, &App::Pause);
    Application::OnFocus.Add(this, FrameLoop::ReportFocus);
    // Last, so that it hears of a pause after the game has had its say.
    phone = std::make_unique<Phone>(initialMode == Mode::Window ? "notify-send" : "");
} catch (const std::system_error& error) {
    // What the system says of it names no cause that the player could mend.
    if (error.code() != std::errc::resource_unavailable_try_again) throw;
    throw std::runtime_error(
        fmt::format("The game cannot start: the system will not give it another thread ({}). Close some programs, or "
                    "raise the limit on processes (ulimit -u), and start the game again.",
                    error.code().message()));
}

App::~App() {
    Quit();
}

void App::Launch() {
    // An installation that runs its own servers names the authorities that sign them; a player's game trusts the
    // system's. Read here, after the settings of the run are all in.
    Http::Settings().trustedCertificates = TrustedCertificates(UserSettings::GetString("http.trustedCertificates"));
    WireGame();
    Scene::Load("splash");
    FrameLoop::RunFrame(0);
    // Nothing else runs until the window shows something.
    FinishDrawing();
    if (sdkTestScreen) {
        SceneObject& screen = Scene::Create(std::string(sdkTestScreen->Name()));
        Scene::KeepAcrossScenes(screen);
        screen.AddComponent(*sdkTestScreen);
    }
}

void App::Frame(double realSeconds) {
    if (mode == Mode::Window) window->PollEvents();
    if (Application::IsMinimised()) return;
    FrameLoop::RunFrame(realSeconds);
    PlayerStore::Autosave(static_cast<float>(realSeconds));
}

void App::Run() {
    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        if (Application::IsMinimised()) {
            window->WaitForEvent();
            pacer.Restart();
        }
        Frame(pacer.WaitForFrame(Application::TargetFrameRate()));
    }
}

void App::Quit() {
    if (std::exchange(hasQuit, true)) return;
    // The frame being drawn holds on to textures, which must go before the scene does.
    FinishDrawing();
    FrameLoop::Quit();
    // Last, because components still write in their disable and destroy hooks.
    PlayerStore::Save();
    phone.reset();
    Http::Shutdown();
    Audio::UseSilence();
    Application::Reset();
}

void App::FinishDrawing() {
    if (graphics) graphics->Finish();
}

Image App::Capture() {
    if (!window) OpenWindow();
    const Letterbox viewport = window->Viewport();
    return graphics->Capture(viewport.width, viewport.height);
}

void App::OpenUserFolder(const std::filesystem::path& path) {
    const Folder folder = Folder::OpenUser(path);
    folderLock.emplace(folder);
    Application::SetUserFolder(folder);
    UserSettings::Load(folder);
    PlayerStore::Open(folder);
}

void App::OpenWindow() {
    Window::Options options = windowOptions;
    if (mode == Mode::Headless) options = {.size = options.size.value_or(HeadlessSize), .isOffscreen = true};
    window.emplace(options);
    graphics.emplace(*window);
}

void App::Draw() {
    const Letterbox viewport = window->Viewport();
    graphics->Draw({viewport.x, viewport.y, viewport.width, viewport.height});
}

void App::Pause(bool isPaused) {
    FrameLoop::ReportPause(isPaused);
    // No frame will come to autosave in.
    if (isPaused) PlayerStore::Save();
}
