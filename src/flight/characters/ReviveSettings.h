#pragma once

#include "engine/core/Describe.h"

/// A fixed relaunch that a level can carry. A revive goes where the player aims it instead.
struct ReviveSettings {
    float launchReiveAngle = 0;
    float launchReivePower = 0;

    RECORD(ReviveSettings, launchReiveAngle, launchReivePower)
};
