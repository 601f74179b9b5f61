/*
 * Samples a keyed property at a moment: a binary search finds the last key at or before it, whose
 * value is then blended towards the next key's with that next key's easing.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace {

float Eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return glm::sineEaseInOut(t);
        case KeyEase::Linear: return t;
        case KeyEase::In: return glm::quadraticEaseIn(t);
        case KeyEase::Out: return glm::quadraticEaseOut(t);
        case KeyEase::Back: return glm::backEaseOut(t);
        case KeyEase::Elastic: return glm::elasticEaseOut(t);
        case KeyEase::Bounce: return glm::bounceEaseOut(t);
        // Keeps the earlier key's value until the time reaches this key, when KeyAt returns this
        // key as the starting one.
        case KeyEase::Step: return 0;
    }
    return t;
}

}  // namespace

Vector4 Timeline::Sample(float time) const {
    const Key* from = KeyAt(time);
    if (!from) return keys.front().value;
    if (from == &keys.back()) return from->value;
    const Key* to = from + 1;
    // Linear keys at 1 and 3, sampled at 2, blend by 0.5. The divisor is above zero even when keys
    // share a time, as KeyAt returns the last of them.
    return glm::mix(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
}

const Timeline::Key* Timeline::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}
