/*
 * Turns a swipe into a fresh push for a character in flight. A swipe that may start slows time and
 * is stored; each change redraws the arrow and reports the angle and pull; the finish throws or
 * cancels, then lets time run again. The optional `swipe` ties these steps together: while it is
 * empty, changes and finishes do nothing, which is how a lock cuts a swipe short.
 */
#include "flight/aiming/SlingshotAbility.h"

#include "flight/Heading.h"
#include "flight/TimePriority.h"
#include "flight/aiming/PenguinArrow.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/Character.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "frame/util/ArrayExtention.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "screens/hud/UniversalScreen.h"

REGISTER(SlingshotAbility)

using namespace AnimatorParametersKeys;

namespace {

constexpr float MinStretch = 10;  // Pixels. Anything up to this is a tap.

}  // namespace

void SlingshotAbility::Awake() {
    penguinArrow = Instantiate(*penguinArrowTemplate, arrowCenterTransform.Get());
    penguinArrow->Initialize();
}

void SlingshotAbility::OnEnable() {
    AbilityBase::OnEnable();
    Listen(UniversalScreen::OnSwipeStarted, &SlingshotAbility::UniversalScreen_OnSwipeStarted);
    Listen(UniversalScreen::OnSwipeFinished, &SlingshotAbility::UniversalScreen_OnSwipeFinished);
    Listen(UniversalScreen::OnSwipeChanged, &SlingshotAbility::UniversalScreen_OnSwipeChanged);
    // While this is set, ThrowCharacter throws along it at full power, whatever the swipe's own
    // direction and length.
    Listen(ObstacleFlyTutorial::OnFlyTutorialEnter, [this](float targetAngle) { targetTutorialAngle = targetAngle; });
    Listen(ObstacleFlyTutorial::OnFlyTutorialComplete, [this] { targetTutorialAngle.reset(); });
    Listen(StageLevelStateMachineState::OnLevelStateEnter, [this](StageLevelStates state) {
        using enum StageLevelStates;
        // Entering any other state clears the flag.
        isFlying = state == Flying || state == ReviveAccepted || state == SavedByShield;
    });
}

void SlingshotAbility::LockAbility(bool canLockAbility) {
    AbilityBase::LockAbility(canLockAbility);
    // Unlocking only lifts the lock; a swipe that was cut short does not come back.
    if (!canLockAbility) return;

    // Emptied now, not in the delayed call, so that a finish arriving in between cannot throw.
    swipe.reset();
    const auto endSwipe = [this] {
        // Forced, because the swipe's slow motion ranks higher than AbilityLock, and an unforced
        // request would be dropped.
        RampTimeTo(1, TimePriority::AbilityLock, true);
        character->CachedAnimatorHandler().SetTrigger(PenguinKeys::ABILITY_USED_TRIGGER);
        ShowArrow(false);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, endSwipe, 0);
}

void SlingshotAbility::UniversalScreen_OnSwipeStarted(Vector2 startPosition) {
    // An old swipe is dropped even if the new one is refused.
    swipe.reset();
    if (!CanSwipe()) return;
    RampTimeTo(slowMoScale, TimePriority::Swipe, false);
    // Both points start equal, so a release without any change between counts as a tap.
    swipe = {startPosition, startPosition};
    character->CachedAnimatorHandler().ResetTrigger(PenguinKeys::ABILITY_CANCELLED_TRIGGER);
    character->CachedAnimatorHandler().SetTrigger(PenguinKeys::ABILITY_WAIT_TRIGGER);
    OnAbilityActivate();
}

void SlingshotAbility::UniversalScreen_OnSwipeChanged(Vector2 newPosition) {
    if (!swipe || !CanSwipe()) return;
    swipe->currentSwipePoint = newPosition;
    const float length = glm::length(swipe->Stretch());
    const float heading = HeadingOf(swipe->Stretch());
    // May pass 1: with a maximum of 200 pixels, a stretch of 300 gives 1.5. The arrow clamps it,
    // but listeners get it as it is.
    const float pull = length / maxSwipeLength;

    ShowArrow(length > MinStretch);
    penguinArrow->UpdateArrow(heading, pull);
    // Headings grow counter-clockwise, so the sign is turned to make the left edge of the sector
    // 0, straight up 0.5 and the right edge 1.
    OnAbilitySwipeChanged(InverseLerp(-availableSectorAngle, availableSectorAngle, -heading), pull, false);
}

void SlingshotAbility::UniversalScreen_OnSwipeFinished() {
    // Taken out first, so the swipe is over even when the next line returns.
    const std::optional<Swipe> finished = std::exchange(swipe, std::nullopt);
    if (!finished || !CanSwipe()) return;

    if (glm::length(finished->Stretch()) > MinStretch) {
        // Must stay ahead of the throw, since OnAbilityUsed is to be raised before the ability
        // takes effect.
        Activate();
        ThrowCharacter(finished->Stretch());
    } else {
        character->CachedAnimatorHandler().SetTrigger(PenguinKeys::ABILITY_CANCELLED_TRIGGER);
    }
    // Reached after a tap as well as a throw. Unforced, so that time held by a lesson stays held.
    RampTimeTo(1, TimePriority::Swipe, false);
    ShowArrow(false);
    LevelsManager::CurrentLevel()->CachedCameraController()->Follow(character->GetTransform());
}

void SlingshotAbility::Activate() {
    isActive = true;
    StatisticsManager::TotalAbilityUsings += 1;
    OnAbilityUsed();
}

void SlingshotAbility::ThrowCharacter(Vector2 stretch) {
    character->CachedAnimatorHandler().SetTrigger(ArrayExtention::RandomObject(abilityAnimationsTriggerNames));
    currentAbilityState = AbilityState::ActiveFly;
    OnAbilityStateChanged(currentAbilityState);

    const float ratio = targetTutorialAngle ? 1 : glm::length(stretch) / maxSwipeLength;
    // The stretch is never zero here, as only one longer than MinStretch is thrown.
    const Vector2 direction = targetTutorialAngle ? DirectionOf(*targetTutorialAngle) : Normalized(stretch);
    // With a range of 5 to 20, a tenth of a full pull gives 2, raised to 5, and one and a half
    // gives 30, cut to 20.
    OnChangePower(direction * abilityPowerValue.Clamp(ratio * abilityPowerValue.max));
}

void SlingshotAbility::RampTimeTo(float timeScale, int priority, bool isForced) const {
    GameManager::ChangeTimeScale(timeScale, slowMoTime, slowMoCurve, priority, isForced);
}

void SlingshotAbility::ShowArrow(bool isShown) {
    // Called at every change of a swipe, so the tween is touched only when the state differs.
    if (penguinArrow->IsShowing() == isShown) return;
    if (isShown) {
        penguinArrow->Show(true);
    } else {
        penguinArrow->Hide(true);
    }
}
