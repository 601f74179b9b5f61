#pragma once

#include <vector>

#include "engine/core/Math.h"

/// How a value travels to a key.
enum class KeyEase { Smooth, Linear, In, Out, Back, Elastic, Bounce, Step };

/// The keys of one property of one bone or slot of a skeleton.
struct Timeline {
    enum class Property { Move, Turn, Scale, Sprite, Color, Alpha, Play };

    struct Key {
        float time = 0;
        Vector4 value{};  ///< As many numbers as the property has; a sprite or animation is an index of a name.
        KeyEase ease = KeyEase::Smooth;
    };

    /// The eased value at `time`, held outside the keys.
    Vector4 Sample(float time) const;
    /// The last key at or before `time`; null before the first.
    const Key* KeyAt(float time) const;

    Property property = Property::Move;
    int target = 0;         ///< Index of the bone or slot.
    std::vector<Key> keys;  ///< At least one, in order of time.
    float period = 0;       ///< Above zero, the keys repeat at this interval.
};
