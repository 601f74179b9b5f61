#include "levels/backgrounds/props/ScalingBackgroundObject.h"

REGISTER(ScalingBackgroundObject)

void ScalingBackgroundObject::Start() {
    if (isNeedScale) InitializeScalingSettings();
}

void ScalingBackgroundObject::InitializeScalingSettings() {
    currentScaleDuration = scaleDuration;
    hulfScaleDuration = scaleDuration / 2;
    scaleStep = scaleOffset / hulfScaleDuration;
}

void ScalingBackgroundObject::Update() {
    if (!isNeedScale) return;
    if (currentScaleDuration <= 0) {
        currentScaleDuration = scaleDuration;
        return;
    }

    // Each frame's share of either half is counted exactly, or the prop would creep in size while the menu stands open.
    const auto shrunk = [this] {
        return scaleStep * (hulfScaleDuration - std::abs(currentScaleDuration - hulfScaleDuration));
    };
    const float shrunkBefore = shrunk();
    currentScaleDuration = std::max(currentScaleDuration - Time::Delta(), 0.0f);
    GetTransform().SetLocalScale(GetTransform().LocalScale() + (shrunkBefore - shrunk()));
}
