#include "engine/host/ErrorBox.h"

#include <string>

#include <SDL.h>

#include "engine/host/Application.h"

namespace {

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

void Show(Uint32 kind, std::string_view message) {
    constexpr std::size_t LineWidth = 60;
    const std::string title(Application::Name());
    // Fails, and that is all, when there is no display.
    SDL_ShowSimpleMessageBox(kind, title.c_str(), Wrapped(message, LineWidth).c_str(), nullptr);
}

}  // namespace

void ShowErrorBox(std::string_view message) {
    Show(SDL_MESSAGEBOX_ERROR, message);
}

void ShowWarningBox(std::string_view message) {
    Show(SDL_MESSAGEBOX_WARNING, message);
}
