#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "flight/aiming/AbilityBase.h"
#include "frame/util/MinMaxValue.h"

class PenguinArrow;

enum class AbilityState { None, WaitToUse, FallDawn, ActiveFly, TryUse };
ENUM(AbilityState, None, WaitToUse, FallDawn, ActiveFly, TryUse)

/// The fling in mid-air. A touch slows time; pulling back aims; letting go sends the penguin the other way, faster for
/// a longer pull. It can be used any number of times.
class SlingshotAbility final : public AbilityBase {
public:
    /// The lean (0 left, 0.5 straight, 1 right), the pull (1 is full, and it goes beyond), and whether it is a reset.
    static inline Event<float, float, bool> OnAbilitySwipeChanged;
    static inline Event<AbilityState> OnAbilityStateChanged;
    /// With the fling's velocity, after OnAbilityUsed.
    static inline Event<Vector2> OnChangePower;
    /// A touch has started the slow motion.
    static inline Event<> OnAbilityActivate;

    /// Locking also ends a swipe that is being held.
    void LockAbility(bool canLockAbility) override;

    PenguinArrow& GetPenguinArrow() const { return *penguinArrow; }
    AbilityState CurrentAbilityState() const { return currentAbilityState; }

private:
    /// In screen pixels.
    struct Swipe {
        Vector2 startSwipePoint;
        Vector2 currentSwipePoint;

        /// Points where the penguin will go.
        Vector2 Stretch() const { return startSwipePoint - currentSwipePoint; }
    };

    void Awake() override;
    void OnEnable() override;
    void Activate() override;

    bool CanSwipe() const { return isFlying && IsAbilityAvailable(); }
    void ThrowCharacter(Vector2 stretch);
    void RampTimeTo(float timeScale, int priority, bool isForced) const;
    void ShowArrow(bool isShown);

    void UniversalScreen_OnSwipeStarted(Vector2 startPosition);
    void UniversalScreen_OnSwipeChanged(Vector2 newPosition);
    void UniversalScreen_OnSwipeFinished();

    float availableSectorAngle = 45;  ///< The aim at which the penguin leans furthest.
    Ref<PenguinArrow> penguinArrowTemplate;
    Ref<Transform> arrowCenterTransform;
    float maxSwipeLength = 400;
    MinMaxFloat abilityPowerValue;
    Curve slowMoCurve;
    float slowMoTime = 1;
    float slowMoScale = 0.2f;

    Ref<PenguinArrow> penguinArrow;
    AbilityState currentAbilityState = AbilityState::None;
    std::optional<Swipe> swipe;                ///< Only one whose start was accepted.
    std::optional<float> targetTutorialAngle;  ///< During the lesson every fling goes this way, at full power.
    bool isFlying = false;

    COMPONENT(SlingshotAbility, AbilityBase, availableSectorAngle, penguinArrowTemplate, arrowCenterTransform,
              maxSwipeLength, abilityPowerValue, slowMoCurve, slowMoTime, slowMoScale)
};
