#pragma once

#include "engine/core/Describe.h"

/// An orientation of the interface; Both stands for either, or for one not yet known.
enum class GUILayouterRotationType { Both, Portrait, Landscape };
ENUM(GUILayouterRotationType, Both, Portrait, Landscape)
