#pragma once

#include "engine/core/Describe.h"

/// The word that an announcer zone calls out. Level files hold the numbers.
enum class AnnouncerType { None, Cool, Perfect, Greate };
ENUM(AnnouncerType, None, Cool, Perfect, Greate)
