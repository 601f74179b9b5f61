/*
 * Adds the frame's share of the turn to the world angles while turning is on.
 */
#include "levels/backgrounds/props/RotatingBackgroundObject.h"

REGISTER(RotatingBackgroundObject)

void RotatingBackgroundObject::Update() {
    if (!isNeedRotate) return;
    // The comparisons give 1 for the chosen axis and 0 for the others.
    const Vector3 axis(rotateAxis == RotatingAxis::AxisX, rotateAxis == RotatingAxis::AxisY,
                       rotateAxis == RotatingAxis::AxisZ);
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + axis * rotateSpeed * Time::Delta());
}
