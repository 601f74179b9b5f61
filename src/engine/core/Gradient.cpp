/*
 * Samples the colour keys and the alpha keys separately, then joins the results.
 */
#include "engine/core/Gradient.h"

#include "engine/core/Math.h"

namespace {

template <class T>
T Sample(const std::vector<Gradient::Key<T>>& keys, float time, T fallback) {
    if (keys.empty()) return fallback;
    // Finds the first key later than `time`, so of two keys at the same time the later-listed one
    // applies from there on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Gradient::Key<T>::time);
    if (next == keys.begin()) return next->value;
    const auto previous = std::prev(next);
    if (next == keys.end()) return previous->value;
    return Lerp(previous->value, next->value, InverseLerp(previous->time, next->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, time, Color::White()).WithAlpha(Sample(alphaKeys, time, 1.0f));
}
