#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

class ThrowPointerElement;
class TweenScale;
class vx2dSprite;

/// A row of dots with a head that shows where a throw will go and how hard the player pulls.
class PenguinArrow final : public Component {
public:
    /// The bear's starts further out and takes its colour from its length.
    enum class PointerType { None, Penguin, Bear };
    NESTED_ENUM(PointerType, None, Penguin, Bear)

    /// Makes the dots, once.
    void Initialize();
    void Show(bool isImmediately);
    void Hide(bool isImmediately);
    bool IsShowing() const { return isShowing; }

    /// `angle` is counter-clockwise from straight up, `length` a share of the full length. Ignored before Initialize.
    void UpdateArrow(float angle, float length);
    /// In [0, 360).
    float Angle() const { return GetTransform().EulerAngles().z; }
    /// The dots keep the colour's alpha only until the next update.
    void SetColor(Color color);

private:
    void UpdateLength(float length);

    PointerType pointerType = PointerType::None;
    Ref<TweenScale> scale;
    Ref<ThrowPointerElement> throwPointerElementTemplate;
    Ref<vx2dSprite> arrowSprite;
    Ref<Transform> pointerTransform;
    Ref<Transform> arrowTransform;
    float distanceBetwenePoint = 1;
    float startScale = 0.2f;
    float scaleStep = 0.15f;
    int maxPointCount = 6;
    float colorStartAlfa = 0.2f;
    MinMaxColor minMaxBearColor;
    Vector3 offsetPoint{0, -1, 0};

    std::vector<Ref<ThrowPointerElement>> throwPointerElements;  ///< The outermost first.
    Color cachedColor;
    bool isShowing = false;

    COMPONENT(PenguinArrow, Component, pointerType, scale, throwPointerElementTemplate, arrowSprite, pointerTransform,
              arrowTransform, distanceBetwenePoint, startScale, scaleStep, maxPointCount, colorStartAlfa,
              minMaxBearColor, offsetPoint)
};
