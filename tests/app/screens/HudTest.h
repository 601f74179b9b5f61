#pragma once

#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"
#include "harness/ScreenContents.h"

/// The whole game, seen through its HUD.
class HudTest : public MenuGameTest {
protected:
    static constexpr Vector2 Middle{540, 900};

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
