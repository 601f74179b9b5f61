#pragma once

#include <gmock/gmock.h>

#include "gui/toolkit/vx2dUIManager.h"
#include "harness/GameTest.h"
#include "harness/ReturningPlayer.h"
#include "harness/Trace.h"

/// The whole game, for a player who has consented, seen the story and won the tutorial.
class MenuGameTest : public GameTest {
protected:
    MenuGameTest() { PresetReturningPlayer(); }

    /// Launches, and waits until the menu has come to rest.
    void EnterMenu() {
        Until("state MainMenu");
        Wait(1);
    }
    static bool IsInputFree() { return vx2dUIManager::Instance()->InputEnabled(); }
};
