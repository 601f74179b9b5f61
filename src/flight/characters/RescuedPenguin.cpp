/*
 * Slides a penguin by a fixed step per update toward a stored point. Coming near it changes the
 * state once and starts the greeting, and the first animation to complete after that moves the
 * point down, so the same slide becomes the fall.
 */
#include "flight/characters/RescuedPenguin.h"

#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "levels/Level.h"

REGISTER(RescuedPenguin)

using namespace AnimatorParametersKeys;

namespace {

constexpr float StepPerUpdate = 0.5f;
constexpr float MeetingDistance = 1;
constexpr float FallAfterMeeting = 20;

}  // namespace

void RescuedPenguin::Initialize(Level& level) {
    Character::Initialize(level);
    // Read once: the target does not follow the flying penguin afterwards.
    target = level.GetFlyingPenguinCharacter()->GetTransform().Position();
    SetPenguinState(RescuedPenguinState::FlyDown);
    CachedAnimatorHandler().SetTrigger(PenguinKeys::IDLE_FALL_DOWN_TRIGGER);
}

void RescuedPenguin::UpdateCharacter(float deltaTime) {
    Character::UpdateCharacter(deltaTime);
    if (penguinState == RescuedPenguinState::None) return;

    const Vector3 way = target - GetTransform().Position();
    // With 1.4 to go, 0.9 remains and counts as a meeting. With 0.3 to go, the floor of 0 lands it
    // on the target instead of beyond.
    const float distanceLeft = std::max(0.0f, glm::length(way) - StepPerUpdate);
    GetTransform().SetPosition(target - Normalized(way) * distanceLeft);

    if (penguinState == RescuedPenguinState::FlyDown && distanceLeft < MeetingDistance) {
        CachedAnimatorHandler().SetTrigger(ObstacleKeys::COLLISION_WITH_PENGUIN_TRIGGER);
        SetPenguinState(RescuedPenguinState::Collision);
        CachedAnimatorHandler().OnAnimationComplete.Add(this, &RescuedPenguin::AnimatorHandler_OnAnimationComplete);
    }
}

void RescuedPenguin::SetPenguinState(RescuedPenguinState value) {
    if (std::exchange(penguinState, value) != value) OnRescuedPenguinStateChange(value);
}

void RescuedPenguin::AnimatorHandler_OnAnimationComplete() {
    target.y -= FallAfterMeeting;
    // A later completion would lower the target again.
    CachedAnimatorHandler().OnAnimationComplete.RemoveAll(this);
}
