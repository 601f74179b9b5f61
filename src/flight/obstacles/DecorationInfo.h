#pragma once

#include <string>

#include "engine/core/Describe.h"

enum class DecorationType {
    None,
    Anchor,
    Candy,
    Crack,
    Fish,
    Gem,
    Penguin,
    Skull,
    SnowWall,
    SnowCap,
    StickCircle,
    StickDown,
    StickUp
};
ENUM(DecorationType, None, Anchor, Candy, Crack, Fish, Gem, Penguin, Skull, SnowWall, SnowCap, StickCircle, StickDown,
     StickUp)

/// The look of a decoration: its record in a level file, and a preset of the editor.
struct DecorationInfo {
    DecorationType decorationType = DecorationType::None;
    std::string spriteName;

    RECORD(DecorationInfo, decorationType, spriteName)
};
