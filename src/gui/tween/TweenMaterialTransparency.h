#pragma once

#include "gui/tween/Tweener.h"

class Material;

/// Tweens a number on the renderer's own material.
class TweenMaterialTransparency final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenMaterialTransparency& SetTransparency(SceneObject& object, float transparency, float duration);

    Material& TargetMaterial() const;
    float CurrentTransparency() const;
    void SetCurrentTransparency(float transparency);

    float beginTransparency = 0;
    float endTransparency = 1;
    std::string shaderTransparencyId = "_Transparency";  ///< Read once, when it wakes.

private:
    void Awake() override;
    void TweenUpdateRuntime(float value, bool isFinished) override;

    std::string transparencyId;

    COMPONENT(TweenMaterialTransparency, Tweener, beginTransparency, endTransparency, shaderTransparencyId)
};
