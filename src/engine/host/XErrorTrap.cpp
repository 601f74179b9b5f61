/*
 * Swaps in an Xlib error handler while a trap is set and keeps the text of the first error. That
 * text and the earlier handler are shared by the whole file, so two set traps must not overlap.
 */
#include "engine/host/XErrorTrap.h"

#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using Handler = int (*)(Display*, XErrorEvent*);

Handler previous = nullptr;
std::optional<std::string> first;

// Xlib allows no request from here, and XGetErrorText sends none.
int Keep(Display* display, XErrorEvent* event) {
    if (first) return 0;
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    first = text;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    first.reset();
    previous = XSetErrorHandler(&Keep);
    isSet = true;
}

XErrorTrap::~XErrorTrap() {
    if (isSet) XSetErrorHandler(previous);
}

std::optional<std::string> XErrorTrap::Refusal(SDL_Window* window) const {
    if (!isSet) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        // Errors arrive some time after their requests. This round trip makes Xlib call `Keep` for
        // those already sent.
        XSync(info.info.x11.display, False);
    }
    return first;
}
