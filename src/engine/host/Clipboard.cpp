/*
 * Uses the desktop's clipboard through SDL while its video subsystem is up, and a private string
 * otherwise.
 */
#include "engine/host/Clipboard.h"

#include <memory>

#include <SDL.h>

namespace {

std::string privateText;

}  // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return privateText;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    // Kept with a window too, so Text can still return it after video shuts down.
    privateText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
