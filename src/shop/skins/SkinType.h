#pragma once

#include "engine/core/Describe.h"

/// The penguin's looks. The numbers are saved.
enum class SkinType { None, Default, Shaggy, Masked, Sparky, Wasteland, Naked };
ENUM(SkinType, None, Default, Shaggy, Masked, Sparky, Wasteland, Naked)
