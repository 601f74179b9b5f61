#pragma once

#include "engine/core/Describe.h"

/// The kinds of level. Only stages have a template.
enum class LevelType { None, Campaign, Tutorial, Stage };
ENUM(LevelType, None, Campaign, Tutorial, Stage)
