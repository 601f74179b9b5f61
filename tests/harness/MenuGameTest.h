#pragma once

#include <gmock/gmock.h>

#include "engine/storage/PlayerStore.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "harness/GameTest.h"
#include "harness/Trace.h"

/// The whole game, for a player who has consented, seen the story and won the tutorial.
class MenuGameTest : public GameTest {
protected:
    MenuGameTest() {
        for (const char* key : {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown",
                                "is_first_tutorial_phase_complete", "is_second_tutorial_phase_complete",
                                "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
            PlayerStore::SetInt(key, 1);
        }
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        PlayerStore::SetString("stage_level_id", "stage_1_1");
    }

    /// Launches, and waits until the menu has come to rest.
    void EnterMenu() {
        Until("state MainMenu");
        Wait(1);
    }
    static bool IsInputFree() { return vx2dUIManager::Instance()->InputEnabled(); }
};
