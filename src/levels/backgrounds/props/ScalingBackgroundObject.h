#pragma once

#include "engine/scene/Scene.h"

/// A prop that shrinks by an amount of scale and grows back, over and over.
class ScalingBackgroundObject final : public Component {
public:
    void InitializeScalingSettings();

private:
    void Start() override;
    void Update() override;

    bool isNeedScale = false;
    float scaleOffset = 0.2f;
    float scaleDuration = 10;  ///< Of both halves.

    float scaleStep = 0;
    float currentScaleDuration = 0;  ///< The time left in this cycle.
    float hulfScaleDuration = 0;

    COMPONENT(ScalingBackgroundObject, Component, isNeedScale, scaleOffset, scaleDuration)
};
