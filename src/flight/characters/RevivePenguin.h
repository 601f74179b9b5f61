#pragma once

#include "flight/characters/Character.h"
#include "frame/app/Timer.h"

class TrackEntry;
struct AnimationEvent;

enum class RevivePenguinState { None, Jumping, Fall, WaitForHit };
ENUM(RevivePenguinState, None, Jumping, Fall, WaitForHit)

/// The lifeguard of a second chance. He jumps up to the dead penguin, waits for as long as it takes the player to aim a
/// fling, bats the penguin along it, and drops out of sight.
class RevivePenguin final : public Character {
public:
    /// The bat has struck.
    static inline Event<> OnHitCharacter;
    /// True as he sets out, false once the player may swipe.
    static inline Event<bool> OnBlockedAbility;

    void Appear();
    void UpdateCharacter(float deltaTime) override;

    Vector3 GetHitPosition() const;
    RevivePenguinState CurrentState() const { return currentState; }

private:
    void OnEnable() override;

    Vector3 PenguinPosition() const;
    void AbilityBase_OnAbilityUsed();
    void SkeletonAnimation_OnEvent(const TrackEntry& entry, const AnimationEvent& event);
    void SkeletonAnimation_OnComplete(const TrackEntry& entry);

    std::string appearAnimationName;
    std::string hitAnimationName;
    std::string hitEventName;
    float relativeJumpHeight = 0;  ///< As a share of the view's height.
    float jumpTime = 1;
    float fallDawnSpeed = 20;
    float timeBeforeHit = 0;  ///< The slow motion and the player's turn begin this long before `jumpTime` is up.
    float targetTimeScaleBeforeHit = 1;
    float targetTimeBeforeHit = 0;
    float targetTimeAfterHit = 0;

    RevivePenguinState currentState = RevivePenguinState::None;
    Timer slowmoTimer;

    COMPONENT(RevivePenguin, Character, appearAnimationName, hitAnimationName, hitEventName, relativeJumpHeight,
              jumpTime, fallDawnSpeed, timeBeforeHit, targetTimeScaleBeforeHit, targetTimeBeforeHit, targetTimeAfterHit)
};
