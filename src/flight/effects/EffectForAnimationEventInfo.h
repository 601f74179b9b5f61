#pragma once

#include "engine/scene/Scene.h"

/// An effect to play on `transform` whenever a skeleton raises the event `eventName`.
struct EffectForAnimationEventInfo {
    std::string effectKey;
    std::string eventName;
    Ref<Transform> transform;

    RECORD(EffectForAnimationEventInfo, effectKey, eventName, transform)
};
