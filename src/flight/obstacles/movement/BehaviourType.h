#pragma once

#include "engine/core/Describe.h"

/// How an obstacle moves. Level files hold the numbers.
enum class BehaviourType { None, Move, Rotate };
ENUM(BehaviourType, None, Move, Rotate)
