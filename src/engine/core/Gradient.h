#pragma once

#include <vector>

#include "engine/core/Color.h"

/// Colour and alpha along [0, 1], each with keys of its own in order of time. White where it has none.
/// In data: `{colorKeys: [[0, "#ffffff"], [1, "#3d9be9"]], alphaKeys: [[0, 1], [1, 0]]}`.
struct Gradient {
    template <class T>
    struct Key {
        float time = 0;
        T value{};

        bool operator==(const Key&) const = default;

        RECORD(Key, time, value)
    };

    std::vector<Key<Color>> colorKeys;
    std::vector<Key<float>> alphaKeys;

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    RECORD(Gradient, colorKeys, alphaKeys)
};
