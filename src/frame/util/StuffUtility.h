#pragma once

/// Small helpers that every part of the game uses, in one namespace and three topics.

#include "frame/util/stuff/Geometry.h"
#include "frame/util/stuff/Numbers.h"
#include "frame/util/stuff/Objects.h"
