#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"

/// A request to ramp the time scale.
struct TimeScaleDesc {
    bool isForced = false;  ///< Accepted whatever its priority.
    int priority = 0;
    float resultTimeScale = 1;
    float duration = 0;  ///< Real seconds.
    Curve curve{};       ///< Shapes the ramp, and must end at (1, 1). Empty for a straight one.
};

/// Ramps the global time scale, in real time, so that a ramp to 0 still ends. The priority of the last accepted request
/// stays in force after its ramp: that is what holds a slow motion until its owner lets go.
class TimeScaleController final {
public:
    /// The callback runs when the ramp ends: never for a request that is refused, or replaced before that.
    void SetTimeScaleDesc(TimeScaleDesc desc, Callback<> callback);
    void Update();

private:
    TimeScaleDesc currentTimeScaleDesc;
    float startTimeScale = 1;
    float timer = 0;
    bool isDirty = false;
    Callback<> changeTimeScaleCallback;
};
