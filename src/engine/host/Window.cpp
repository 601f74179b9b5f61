#include "engine/host/Window.h"

#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Memory.h"
#include "engine/host/XErrorTrap.h"
#include "engine/host/XWindowSize.h"
#include "engine/input/Input.h"

namespace {

constexpr int IdleWaitMilliseconds = 250;
constexpr const char* NoDisplay = "There is no display to open a window on. Start the game from a desktop session.";

WindowSize SizeThatFitsTheMonitor() {
    SDL_Rect usable{0, 0, Screen::Width, Screen::Height};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The usable area still has to hold the title bar.
    const Letterbox fit = Letterbox::Fit(usable.w, std::min(usable.h * 9 / 10, Screen::Height));
    // Exactly the screen's shape, or rounding would leave a black line along one edge.
    constexpr int Steps = std::gcd(Screen::Width, Screen::Height);
    const int steps = std::max(fit.height * Steps / Screen::Height, 1);
    return {Screen::Width / Steps * steps, Screen::Height / Steps * steps};
}

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

void Press(Vector2 position, Uint32 mouse) {
    Input::SetPointerIsFinger(mouse == SDL_TOUCH_MOUSEID);
    // Under the black bars lie the buttons that have slid out of sight.
    if (Rect::Between({}, Screen::Size()).Contains(position)) Input::PressPointer(position);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: Application::SetMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        default: break;
    }
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    const bool isDriverChosen = isOffscreen || std::getenv("SDL_VIDEODRIVER");
    if (!isDriverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error(NoDisplay);
    }
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NoDisplay);

    // When the display cannot be reached, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video(options.isOffscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // Before the driver makes the context: see DriverReserve.
    if (!Memory::HasRoomFor(Memory::DriverReserve)) throw std::bad_alloc();

    const WindowSize size = options.size ? *options.size : SizeThatFitsTheMonitor();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On X11 the window goes through GLX, whose frames reach the display through shared memory rather than the socket.
    const XErrorTrap trap;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // SDL falls back on EGL when GLX is refused, so only a missing context means there is no OpenGL.
    const std::optional<std::string> refusal = trap.Refusal(window.get());
    if (!context) {
        throw std::runtime_error(fmt::format("The game needs OpenGL ES 3, which this display does not offer ({}).",
                                             refusal ? *refusal : SDL_GetError()));
    }
    if (refusal) Log::Warning("The display refused a request for the window: {}", *refusal);
    SDL_GL_SetSwapInterval(1);
    // Or holding A would bring up an input method.
    SDL_StopTextInput();
}

WindowSize Window::DrawableSize() const {
    WindowSize size{};
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

Letterbox Window::Viewport() const {
    const WindowSize size = DrawableSize();
    return Letterbox::Fit(size.width, size.height);
}

WindowSize Window::SurfaceSize() const {
    const auto size = XWindowSize(window.get());
    return size ? WindowSize{size->first, size->second} : DrawableSize();
}

void Window::KeepDrawableWithin(WindowSize most) {
    largest = most;
    ShrinkToLargest();
}

void Window::ShrinkToLargest() {
    if (!largest) return;
    const WindowSize drawable = DrawableSize();
    WindowSize units{};
    SDL_GetWindowSize(window.get(), &units.width, &units.height);
    // On a HiDPI monitor a unit of the window's size is more than one pixel.
    const double scale = std::max(
        {1.0, double(drawable.width) / std::max(units.width, 1), double(drawable.height) / std::max(units.height, 1)});
    const WindowSize most{int(largest->width / scale), int(largest->height / scale)};
    // For the desktop, which then offers no larger size. Not every one listens, and a program may resize any window.
    // Only when it changes: on X11 SDL sends the window back to where it last knew it with each new limit, which after
    // every resize would undo wherever the player had put it.
    WindowSize limit{};
    SDL_GetWindowMaximumSize(window.get(), &limit.width, &limit.height);
    if (limit.width != most.width || limit.height != most.height)
        SDL_SetWindowMaximumSize(window.get(), most.width, most.height);
    if (units.width > most.width || units.height > most.height) {
        Log::Warning("The window is {} x {}, larger than GL can draw into, and is made {} x {}", units.width,
                     units.height, std::min(units.width, most.width), std::min(units.height, most.height));
        SDL_SetWindowSize(window.get(), std::min(units.width, most.width), std::min(units.height, most.height));
    }
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent() {
    SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds);
}

void Window::TakeContext() {
    if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) {
        throw std::runtime_error(fmt::format("Cannot draw into the window ({}).", SDL_GetError()));
    }
}

void Window::ReleaseContext(bool isThreadEnding) {
    SDL_GL_MakeCurrent(window.get(), nullptr);
    // Only threads that SDL starts have this done for them.
    if (isThreadEnding) SDL_TLSCleanup();
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

// SDL captures the mouse while a button is held, so a drag goes on outside the window.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ShrinkToLargest();
            break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Press(ToScreen(event.button.x, event.button.y), event.button.which);
            if (event.button.button == SDL_BUTTON_RIGHT) Input::SetKey(Key::RightMouseButton, true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer();
            if (event.button.button == SDL_BUTTON_RIGHT) Input::SetKey(Key::RightMouseButton, false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    // The mouse is reported in the window's own units, which differ from pixels on a HiDPI monitor.
    WindowSize size{};
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return Letterbox::Fit(size.width, size.height).ToScreen({float(x) + 0.5f, float(size.height - y) - 0.5f});
}
