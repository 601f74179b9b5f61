#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Letterbox.h"

struct SDL_Window;
union SDL_Event;

struct WindowSize {
    int width;
    int height;
};

/// The game's window and its OpenGL ES 3 context. It turns the desktop's events into `Input` and `Application` calls.
class Window final {
public:
    struct Options {
        std::string title;
        std::optional<WindowSize> size{};  ///< By default, a portrait that fits the monitor.
        bool isFullscreen = false;
        bool isOffscreen = false;  ///< Needs no display and is never seen: for screenshots.
    };

    /// Throws `std::runtime_error`, with a message for the player, if there is no display or no OpenGL.
    explicit Window(const Options& options);

    /// In real pixels, which on a HiDPI monitor outnumber those asked for.
    WindowSize DrawableSize() const;
    Letterbox Viewport() const;
    /// The size that GL finds when it draws next, asked of the display itself: a desktop may have resized the window
    /// since the last events were polled. From any thread.
    WindowSize SurfaceSize() const;
    /// From now on the window is shrunk back whenever it is made larger than this, in real pixels. GL draws into
    /// nothing larger.
    void KeepDrawableWithin(WindowSize most);

    void SetTitle(const std::string& title);

    void PollEvents();
    /// Sleeps until there is an event to poll, or for a moment.
    void WaitForEvent();

    /// The context is current on the thread that made the window until it is handed to another: `ReleaseContext` on
    /// the one, then `TakeContext` on the other. A thread that is about to end says so, and what SDL keeps for that
    /// thread is freed.
    void TakeContext();
    void ReleaseContext(bool isThreadEnding = false);
    /// On the thread that has the context.
    void Present();

private:
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    Vector2 ToScreen(int x, int y) const;
    void ShrinkToLargest();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<WindowSize> largest;
};
