#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

/// One call that the Scheduler will make, once or again and again.
struct SchedulerTask {
    /// Tells a target's methods apart. Null for a lambda, which matches nothing.
    using MethodId = void (Object::*)();

    Ref<Object> target;  ///< The task runs only while this exists.
    Callback<> method;
    MethodId methodId = nullptr;
    float interval = 0;
    bool isNeedUnscaledDeltaTime = false;
    bool autoremove = false;
    bool paused = false;
    float elapsed = 0;

    float GetRemainingTime() const { return Clamp(interval - elapsed, 0, interval); }
};

using SchedulerTaskPtr = std::shared_ptr<SchedulerTask>;
