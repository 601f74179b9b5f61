#include <cstdlib>

#include <SDL.h>

#include "frame/data/json/JsonConvert.h"
#include "gui/core/GUIPopup.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "harness/GameTest.h"
#include "harness/LevelFiles.h"
#include "harness/ReturningPlayer.h"
#include "levels/format/LevelDescription.h"

namespace {

constexpr WindowSize Size{540, 960};

/// The game in a real window on no display, played with the mouse events that the window itself is handed.
class LateTapTest : public GameTest {
protected:
    LateTapTest() : GameTest(InAWindow()) {
        PresetReturningPlayer();
        PlayerStore::SetInt("coins_count", 0);  // The revive is offered for a video alone.
        const ObstacleDescription finish{.position = {0, 200, 0}, .obstacleTypes = ObstacleTypes::Finish};
        LevelFiles::Replace("stage_1_1",
                            JsonConvert::SerializeObject(LevelDescription{.obstacleDescriptions = {finish}}));
    }

    static Conditions InAWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.options = {.windowSize = Size}, .hasWindow = true};
    }

    /// At a point of the virtual screen, from the bottom left; the window shows it at half size.
    static void Mouse(Uint32 type, Vector2 at) {
        const int x = static_cast<int>(at.x) * Size.width / 1080;
        const int y = Size.height - static_cast<int>(at.y) * Size.height / 1920;
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .x = x, .y = y};
        } else {
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }
        SDL_PushEvent(&event);
    }

    void Pull(Vector2 from, Vector2 to, double hold) {
        Mouse(SDL_MOUSEMOTION, from);
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        Wait(hold);
        for (int step = 1; step <= 10; ++step) {
            Mouse(SDL_MOUSEMOTION, Lerp(from, to, static_cast<float>(step) / 10));
            Frame();
        }
        Mouse(SDL_MOUSEBUTTONUP, to);
        Frame();
    }

    static bool IsNamed(const vx2dUIItem* item, std::string_view name) {
        return item && item->GetObject().Name() == name;
    }

    /// Where the control stands once it has stopped moving, in virtual pixels.
    Vector2 AtRest(std::string_view control) {
        std::optional<Vector2> before, now;
        const bool isAtRest = RunUntil([&] {
            const ScreenContents::Control* found = ScreenContents::Read().FindControl(control);
            before = std::exchange(now, found ? std::optional(found->position) : std::nullopt);
            return before && now && glm::distance(*before, *now) < 1;
        });
        if (!isAtRest) throw std::runtime_error(fmt::format("\"{}\" did not come to rest", control));
        return *now;
    }
};

// The revive offer runs out under a finger that reaches for it, and the award's x4 comes up where Revive stood. A
// press begun on Revive, and a click as soon as the award has come up, were meant for Revive: neither starts an
// advert. A click a moment later is the player's own.
TEST_F(LateTapTest, TheAwardThatTakesTheRevivesPlaceTakesNoPressMeantForIt) {
    Until("state MainMenu");
    Wait(1);
    Pull({540, 900}, {540, 400}, 0.6);
    Until("state Flying");
    Wait(1.5);
    Pull({540, 900}, {540, 450}, 0.05);
    Until("popup show Revive");
    // Its top edge, which the award's x4 covers.
    Vector2 revive = AtRest("Revive");
    while (IsNamed(vx2dUIManager::RaycastForUIItem(revive + Vector2(0, 2)), "Revive")) revive.y += 2;

    Until("save_me_skip");
    Mouse(SDL_MOUSEMOTION, revive);
    Mouse(SDL_MOUSEBUTTONDOWN, revive);
    Until("popup show MoneyFlying");
    ASSERT_TRUE(RunUntil([] {
        const auto popups = Scene::FindAll<GUIPopup>();
        return std::ranges::any_of(popups, [](const GUIPopup* popup) {
            return popup->TypePopup() == PopupType::MoneyFlying && popup->IsShown();
        });
    }));
    ASSERT_TRUE(IsNamed(vx2dUIManager::RaycastForUIItem(revive), "Multiply")) << "x4 stands where Revive stood";
    Mouse(SDL_MOUSEBUTTONUP, revive);
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, revive);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, revive);
    Wait(0.1);
    EXPECT_EQ(Trace::Count("video_rewardXButton"), 0);

    Wait(0.5);
    Mouse(SDL_MOUSEBUTTONDOWN, revive);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, revive);
    Until("video_rewardXButton", 1);
}

}  // namespace
