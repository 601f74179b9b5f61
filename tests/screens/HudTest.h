#pragma once

#include <gmock/gmock.h>

#include "engine/storage/PlayerStore.h"
#include "gui/core/GUIManager.h"
#include "harness/GameTest.h"
#include "harness/ScreenContents.h"

/// The whole game of a player who is past the tutorials, and whom no offer greets.
class HudTest : public GameTest {
protected:
    static constexpr Vector2 Middle{540, 900};

    HudTest() {
        for (const char* flag : {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown",
                                 "is_first_tutorial_phase_complete", "is_second_tutorial_phase_complete",
                                 "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
            PlayerStore::SetInt(flag, 1);
        }
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        PlayerStore::SetString("stage_level_id", "stage_1_1");
    }

    void EnterMenu() {
        Until("state MainMenu");
        Wait(1);
    }

    void Throw() {
        Down(Middle);
        Wait(0.6);
        Move({540, 400});
        Wait(0.2);
        Up();
        Until("state Flying");
    }

    /// The names of all that a finger can reach in the game's own interface.
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& control : ScreenContents::Read().controls) {
            if (control.name != "Banner") names.push_back(control.name);
        }
        return names;
    }
};
