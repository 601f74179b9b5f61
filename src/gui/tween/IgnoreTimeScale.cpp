/*
 * Measures real time between calls and carries over what truncation cuts off: a step of 0.016678
 * returns 0.01667 and leaves 0.000008 in `actual`.
 */
#include "gui/tween/IgnoreTimeScale.h"

void IgnoreTimeScale::OnEnable() {
    lastRealTime = static_cast<float>(Time::RealNow());
}

float IgnoreTimeScale::UpdateRealDeltaTime() {
    realTime = static_cast<float>(Time::RealNow());
    const float step = std::max(0.0f, realTime - lastRealTime.value_or(realTime)) + actual;
    const float timeDelta = std::trunc(step * 100000) * 0.00001f;
    actual = step - timeDelta;
    lastRealTime = realTime;
    return std::min(timeDelta, 1.0f);
}
