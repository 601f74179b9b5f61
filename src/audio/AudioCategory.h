#pragma once

#include "engine/core/Describe.h"

/// The game's sound categories, which carry these names.
enum class AudioCategory { None, RadioMusic, Music, UI, InGame };
ENUM(AudioCategory, None, RadioMusic, Music, UI, InGame)
