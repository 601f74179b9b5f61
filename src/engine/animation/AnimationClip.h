#pragma once

#include <string>

#include "engine/core/Describe.h"

/// Names an animation of a skeleton and says whether to loop it. In data: `hop`, or `[idle, true]` to loop.
struct AnimationClip {
    std::string name;
    bool loop = false;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AnimationClip&) const = default;

    RECORD(AnimationClip, name, loop)
};
