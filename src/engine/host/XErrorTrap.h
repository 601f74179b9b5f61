#pragma once

#include <optional>
#include <string>

struct SDL_Window;

/// Xlib ends the program on an X error that nobody handles, and a display without a GL driver answers the window's
/// first GLX requests with one. While a trap is set, such errors are kept instead, so that the player can be told.
class XErrorTrap final {
public:
    /// Sets nothing unless the window is on X11.
    XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    ~XErrorTrap();

    /// Once the display has answered every request sent for the window, what it refused, if anything. A window that
    /// could not be made at all leaves only what was heard so far.
    std::optional<std::string> Refusal(SDL_Window* window) const;

private:
    bool isSet = false;
};
