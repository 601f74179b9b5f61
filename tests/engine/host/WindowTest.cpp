/*
 * Feeds made-up SDL events to an offscreen window and checks what the game then sees. Each event
 * goes through SDL's queue, is turned into input by PollEvents and is looked at after BeginFrame,
 * so the three steps must keep that order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"

namespace {

TEST(WindowTest, TurnsDesktopEventsIntoInputOnTheVirtualScreen) {
    // The screen is drawn at half size, between bars 230 wide.
    Window window({.size = WindowSize{1000, 960}, .isOffscreen = true});
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.PollEvents();
        Application::BeginFrame(0);
    };

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 229, .y = 0}});
    EXPECT_FALSE(Input::IsPointerHeld()) << "on a bar";
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 230, .y = 0}});
    EXPECT_TRUE(Input::WasPointerPressed());
    // The middle of the pixel counts and y is turned to point up: (230.5 - 230) * 2 = 1 and 1920 -
    // 0.5 * 2 = 1919. A held pointer is still followed below the window: 1920 - 1000.5 * 2 = -81.
    EXPECT_EQ(Input::PointerPosition(), Vector2(1, 1919));
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 1000}});
    EXPECT_EQ(Input::PointerPosition(), Vector2(541, -81));
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_p}}});
    EXPECT_TRUE(Input::WasPressed(Key::P));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Application::IsMinimised());
    EXPECT_FALSE(Input::IsPointerHeld());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
