#pragma once

#include "engine/core/Describe.h"

/// The kinds of obstacle. Level files hold the numbers; stored counters and quests hold the names.
enum class ObstacleTypes {
    None = 0,
    Wall = 1,
    Spikes = 2,
    Gun = 3,
    Trampoline = 4,
    Finish = 5,
    SnowPlatform = 6,
    StickyWall = 7,
    BackgroundForm = 8,
    Coin = 9,
    Decoration = 10,
    DecorationSliced = 11,
    FlyTutorial = 12,
    Announcer = 13,
    Chest = 14,
    Cage = 15,
};
ENUM(ObstacleTypes, None, Wall, Spikes, Gun, Trampoline, Finish, SnowPlatform, StickyWall, BackgroundForm, Coin,
     Decoration, DecorationSliced, FlyTutorial, Announcer, Chest, Cage)
