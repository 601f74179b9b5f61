#pragma once

#include "engine/core/Describe.h"

/// Where the bear stands: on a floe at sea, or on a ledge among the clouds.
enum class StartLocationType { None, Water, Sky };
ENUM(StartLocationType, None, Water, Sky)
