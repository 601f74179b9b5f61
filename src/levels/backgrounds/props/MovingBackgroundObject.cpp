/*
 * Moves the prop at a constant speed and flips the sign of that speed each time the duration runs
 * out.
 */
#include "levels/backgrounds/props/MovingBackgroundObject.h"

REGISTER(MovingBackgroundObject)

void MovingBackgroundObject::Start() {
    if (isNeedMoving) InitializeMovingSettings();
}

void MovingBackgroundObject::InitializeMovingSettings() {
    currentMovingDuration = movingDuration;
    // Units a second: 0.5 over 10 seconds gives 0.05.
    movingStep = movingOffset / movingDuration;
}

void MovingBackgroundObject::Update() {
    if (!isNeedMoving) return;
    if (currentMovingDuration > 0) {
        currentMovingDuration -= Time::Delta();
        GetTransform().SetPosition(GetTransform().Position() + Vector3(movingStep * Time::Delta(), 0, 0));
    } else {
        currentMovingDuration = movingDuration;
        movingStep = -movingStep;
    }
}
