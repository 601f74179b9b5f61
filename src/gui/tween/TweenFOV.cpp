/*
 * Raises OnFovUpdate before the base Update, then sets the blended field of view in each step.
 */
#include "gui/tween/TweenFOV.h"

#include "engine/render/Camera.h"

REGISTER(TweenFOV)

void TweenFOV::Update() {
    OnFovUpdate();
    Tweener::Update();
}

void TweenFOV::TweenUpdateRuntime(float value, bool) {
    TargetCamera().SetFieldOfView(glm::mix(beginFOV, endFOV, value));
}
