#pragma once

#include "engine/core/Describe.h"

/// The stories that the slideshow can tell.
enum class StoryType { None, First, Second, Kidnapping, Final };
ENUM(StoryType, None, First, Second, Kidnapping, Final)
