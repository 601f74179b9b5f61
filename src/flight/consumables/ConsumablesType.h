#pragma once

#include "engine/core/Describe.h"

/// The names are part of stored keys. HeartsMultyItem is only a shop item, the pack of five hearts.
enum class ConsumablesType { None, Heart, Magnet, Shield, HeartsMultyItem };
ENUM(ConsumablesType, None, Heart, Magnet, Shield, HeartsMultyItem)
