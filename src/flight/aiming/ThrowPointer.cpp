/*
 * Shows a pull as a column of dots that flow outwards along y and wrap round. Create lays the dots
 * out once, and UpdatePointer then moves, hides and scales them from their own local positions, so
 * no other record of progress is kept. SetColor and UpdatePointer work on the dots of the last
 * Create.
 */
#include "flight/aiming/ThrowPointer.h"

#include "flight/aiming/ThrowPointerElement.h"
#include "gui/toolkit/vx2dSprite.h"

REGISTER(ThrowPointer)

void ThrowPointer::Create(bool isTutorial) {
    elements.clear();
    const ThrowPointerElement& original = isTutorial ? *tutorialElementTemplate : *pointerElementTemplate;
    for (int i = 0; i < maxElementsCount; ++i) {
        ThrowPointerElement& dot = Instantiate(original, elementsParentTransform.Get());
        dot.GetTransform().SetLocalScale(Vector3(1));
        dot.GetTransform().SetLocalPosition({0, static_cast<float>(i) * distanceBetweenElements, 0});
        elements.emplace_back(dot);
    }
}

void ThrowPointer::SetColor(Color color) {
    for (const Ref<ThrowPointerElement>& dot : elements) {
        if (dot) dot->ElementSprite().SetColor(color);
    }
}

void ThrowPointer::UpdatePointer(float fillPower) {
    // With distances from 0 to 100, a fill of 0.5 gives a level of 50: the dot at 40 shows, the
    // one at 60 is hidden but keeps moving.
    const float fillLevel = elementDistance.Lerp(fillPower);
    for (const Ref<ThrowPointerElement>& dot : elements) {
        if (!dot) continue;
        Transform& transform = dot->GetTransform();
        float y = transform.LocalPosition().y;
        dot->GetObject().SetActive(y < fillLevel);

        y += moveSpeed * Time::Delta();
        if (y >= elementDistance.max) y = elementDistance.min;
        transform.SetLocalPosition({0, y, 0});
        // Dots shrink on their way out: the scale is at its maximum at y = 0 and nears its minimum
        // towards the far end.
        transform.SetLocalScale(Vector3(elementScale.Lerp(1 - InverseLerp(0, elementDistance.max, y))));
    }
}
