#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

class ThrowPointerElement;

/// Another way to show a pull, which no template uses at present: dots that stream outwards up to a fill level.
class ThrowPointer final : public Component {
public:
    void Create(bool isTutorial);
    void SetColor(Color color);
    /// For every frame.
    void UpdatePointer(float fillPower);

private:
    Ref<ThrowPointerElement> pointerElementTemplate;
    Ref<ThrowPointerElement> tutorialElementTemplate;
    int maxElementsCount = 0;
    float distanceBetweenElements = 0;
    MinMaxFloat elementScale;
    MinMaxFloat elementDistance;
    float moveSpeed = 0;
    Ref<Transform> elementsParentTransform;

    std::vector<Ref<ThrowPointerElement>> elements;

    COMPONENT(ThrowPointer, Component, pointerElementTemplate, tutorialElementTemplate, maxElementsCount,
              distanceBetweenElements, elementScale, elementDistance, moveSpeed, elementsParentTransform)
};
