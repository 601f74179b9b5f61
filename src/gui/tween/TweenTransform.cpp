/*
 * Places the object between two transforms in world space, reading both again at each sample.
 */
#include "gui/tween/TweenTransform.h"

REGISTER(TweenTransform)

TweenTransform& TweenTransform::SetTransform(SceneObject& object, Transform& transform, float duration) {
    TweenTransform& tween = InitGO<TweenTransform>(object, duration);
    tween.beginTransform = object.GetTransform();
    tween.endTransform = transform;
    tween.Play(true);
    return tween;
}

void TweenTransform::TweenUpdateRuntime(float value, bool) {
    // When beginTransform is the object itself, the blends compound: from 0 towards 100, value 0.5
    // gives 50, then 0.75 gives 87.5.
    Vector3 position = glm::mix(beginTransform->Position(), endTransform->Position(), value);
    if (ignoreZ) position.z = GetTransform().Position().z;
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(
        ignoreRotation ? beginTransform->Rotation()
                       : FromEuler(glm::mix(beginTransform->EulerAngles(), endTransform->EulerAngles(), value)));
}
