#pragma once

#include "engine/core/Describe.h"

/// The look of a penguin in the menu's skits.
enum class PerformanceMemberType { None, Odinary, CH, DP, FO, PI };
ENUM(PerformanceMemberType, None, Odinary, CH, DP, FO, PI)
