#pragma once

#include "flight/characters/Character.h"

enum class RescuedPenguinState { None, FlyDown, Collision };
ENUM(RescuedPenguinState, None, FlyDown, Collision)

/// A penguin that drops onto the flying one, greets it and falls on. No stage has one yet.
class RescuedPenguin final : public Character {
public:
    static inline Event<RescuedPenguinState> OnRescuedPenguinStateChange;

    void Initialize(Level& level) override;
    void UpdateCharacter(float deltaTime) override;

    RescuedPenguinState PenguinState() const { return penguinState; }
    void SetPenguinState(RescuedPenguinState value);

private:
    void AnimatorHandler_OnAnimationComplete();

    RescuedPenguinState penguinState = RescuedPenguinState::None;
    Vector3 target{0};

    COMPONENT(RescuedPenguin, Character)
};
