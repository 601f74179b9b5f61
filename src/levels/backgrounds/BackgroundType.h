#pragma once

#include "engine/core/Describe.h"

/// The key of a background's template.
enum class BackgroundType { None, StartLocation, Walls, Location_1, Location_2, Location_3, Location_4, Location_5 };
ENUM(BackgroundType, None, StartLocation, Walls, Location_1, Location_2, Location_3, Location_4, Location_5)

/// A background that a level wants from some distance on.
struct BackgroundChangeSettings {
    float distanceToChange = 0;
    BackgroundType backgroundType = BackgroundType::None;

    RECORD(BackgroundChangeSettings, distanceToChange, backgroundType)
};
