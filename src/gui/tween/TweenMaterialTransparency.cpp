/*
 * Fades a float property of the renderer's own material from a begin to an end value.
 * SetTransparency records the current value as the start and plays forward; each sample then
 * writes the blend back through TargetMaterial.
 */
#include "gui/tween/TweenMaterialTransparency.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER(TweenMaterialTransparency)

TweenMaterialTransparency& TweenMaterialTransparency::SetTransparency(SceneObject& object, float transparency,
                                                                      float duration) {
    TweenMaterialTransparency& tween = InitGO<TweenMaterialTransparency>(object, duration);
    tween.beginTransparency = tween.CurrentTransparency();
    tween.endTransparency = transparency;
    tween.Play(true);
    return tween;
}

Material& TweenMaterialTransparency::TargetMaterial() const {
    return Ref(GetComponent<Renderer>())->OwnMaterial();
}

float TweenMaterialTransparency::CurrentTransparency() const {
    return TargetMaterial().GetFloat(transparencyId);
}

void TweenMaterialTransparency::SetCurrentTransparency(float transparency) {
    TargetMaterial().SetFloat(transparencyId, transparency);
}

void TweenMaterialTransparency::Awake() {
    // Must come before the base Awake, which may sample the begin state at once and so write
    // through this id.
    transparencyId = shaderTransparencyId;
    Tweener::Awake();
}

void TweenMaterialTransparency::TweenUpdateRuntime(float value, bool) {
    SetCurrentTransparency(Lerp(beginTransparency, endTransparency, value));
}
