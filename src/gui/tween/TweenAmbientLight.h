/*
 * Blends between two colours and writes to one global value, so the object passed in carries the
 * tween but is not itself tinted.
 */
#pragma once

#include "gui/tween/Tweener.h"

/// Tweens the scene's ambient light.
class TweenAmbientLight final : public Tweener {
public:
    static TweenAmbientLight& SetGlobalAmbientColor(SceneObject& object, Color color, float duration);

    Color beginColor = Color::Clear();
    Color endColor = Color::Clear();

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenAmbientLight, Tweener, beginColor, endColor)
};
