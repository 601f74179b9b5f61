#include "frame/app/TimeScaleController.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

void TimeScaleController::SetTimeScaleDesc(TimeScaleDesc desc, Callback<> callback) {
    if (!desc.isForced && desc.priority < currentTimeScaleDesc.priority) return;
    currentTimeScaleDesc = std::move(desc);
    changeTimeScaleCallback = std::move(callback);
    startTimeScale = Time::Scale();
    timer = 0;
    isDirty = true;
}

void TimeScaleController::Update() {
    if (!isDirty) return;
    const TimeScaleDesc& desc = currentTimeScaleDesc;
    timer += Time::UnscaledDelta();
    const float t = desc.duration > 0 ? timer / desc.duration : 1;
    Time::SetScale(Lerp(startTimeScale, desc.resultTimeScale, desc.curve.IsEmpty() ? t : desc.curve.Evaluate(t)));
    if (timer < desc.duration) return;

    // Cleared first, so that the callback can ask for the next ramp.
    isDirty = false;
    std::exchange(changeTimeScaleCallback, nullptr)();
}
