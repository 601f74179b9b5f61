/*
 * Looks up the SkeletonAnimation on each call, so one added later is found; without one, SetColor
 * does nothing.
 */
#include "gui/tween/SkeletonColor.h"

#include "engine/animation/SkeletonAnimation.h"

REGISTER(SkeletonColor)

Color SkeletonColor::GetColor() const {
    const auto* skeleton = GetComponent<SkeletonAnimation>();
    return skeleton ? skeleton->GetColor() : Color::White();
}

void SkeletonColor::SetColor(Color color) {
    if (auto* skeleton = GetComponent<SkeletonAnimation>()) skeleton->SetColor(color);
}
