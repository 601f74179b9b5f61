#pragma once

#include "gui/tween/Tweener.h"

class vx2dUIItem;

/// Shrinks a button while it is pressed and springs it back. It owns the object's scale: tween a parent instead.
class UIButtonScaler final : public Component {
public:
    static float ApplyMethod(float value, Tweener::Method method) {
        return Tweener::Ease(method, Clamp01(value), true);
    }

    Vector3 LocalScale() const { return GetTransform().LocalScale(); }
    /// Unless the collider is to scale along, it is resized so that the button cannot shrink out from under the finger.
    void SetLocalScale(Vector3 value);
    vx2dUIItem* MyItem() const;
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    bool IsIgnoringTimeScale() const { return isIgnoringTimeScale; }

    void ButtonDown() { MoveTo(downScale, downDuration, downMethod, useDownCurve ? downCurve : Curve()); }
    void ButtonUp() { MoveTo(upScale, upDuration, upMethod, useUpCurve ? upCurve : Curve()); }

private:
    void Awake() override;
    void OnEnable() override;
    void MoveTo(Vector3 toScale, float duration, Tweener::Method method, Curve curve);
    Routine ScaleTween(Vector3 toScale, float duration, Tweener::Method method, Curve curve);

    Ref<vx2dUIItem> myItem;  ///< None: the one on this object.
    float downDuration = 0.1f;
    float upDuration = 0.5f;
    Vector3 downScale{0.9f};
    Vector3 upScale{1};
    bool cachedUpScaleOnAwake = true;  ///< Takes `upScale` from the object.
    Tweener::Method downMethod = Tweener::Method::Linear;
    Tweener::Method upMethod = Tweener::Method::Linear;
    bool useDownCurve = true;
    bool useUpCurve = true;
    Curve downCurve = Curve::Linear();
    Curve upCurve = Curve::Linear();
    bool useOnReleaseInsteadOfOnUp = false;
    bool isIgnoringTimeScale = false;
    bool isScaleBoxCollider = false;

    Vector3 colliderOriginSize;
    std::optional<Vector3> colliderSizeAsSet;

    COMPONENT(UIButtonScaler, Component, myItem, downDuration, upDuration, downScale, upScale, cachedUpScaleOnAwake,
              downMethod, upMethod, useDownCurve, useUpCurve, downCurve, upCurve, useOnReleaseInsteadOfOnUp,
              isIgnoringTimeScale, isScaleBoxCollider)
};
