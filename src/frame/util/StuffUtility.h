#pragma once

/// Small helpers that every part of the game uses, in one namespace and three topics. The one that gives an obstacle
/// its movement is in flight/obstacles/movement/ObstacleBehaviours.h.

#include "frame/util/stuff/Geometry.h"
#include "frame/util/stuff/Numbers.h"
#include "frame/util/stuff/Objects.h"
