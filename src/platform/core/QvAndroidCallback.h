#pragma once

#include "engine/core/Callback.h"
#include "engine/host/JavaValue.h"

/// One answer that a bridge expects from the Java side, and the rule for when it is delivered.
class QvAndroidCallback final {
public:
    /// Any negative delay: inside the Java side's own call.
    static constexpr float AtOnce = -1;

    /// `delay` is in unscaled seconds; 0 means in the scheduler's next update.
    void Setup(Callback<const JavaArguments&> callback, float delay);
    void DynamicInvoke(const JavaArguments& args) const;

private:
    Callback<const JavaArguments&> proxyCallback;
    float time = AtOnce;
};
