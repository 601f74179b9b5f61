#pragma once

#include "engine/storage/PlayerStore.h"

/// Fills the store as for a player who has consented, seen the story and won the tutorial.
inline void PresetReturningPlayer() {
    for (const char* key :
         {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown", "is_first_tutorial_phase_complete",
          "is_second_tutorial_phase_complete", "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
        PlayerStore::SetInt(key, 1);
    }
    PlayerStore::SetInt("is_first_launch_subscription", 0);
    PlayerStore::SetString("stage_level_id", "stage_1_1");
}
