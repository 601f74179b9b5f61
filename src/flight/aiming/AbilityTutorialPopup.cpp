/*
 * Chooses the looping animation for the gesture being taught, and lets the level go on once the
 * popup is told to hide.
 */
#include "flight/aiming/AbilityTutorialPopup.h"

#include "engine/animation/SkeletonAnimation.h"
#include "levels/LevelsManager.h"

REGISTER(AbilityTutorialPopup)

void AbilityTutorialPopup::Initialize(TutorialType tutorialType) {
    if (tutorialType == TutorialType::Throw) currentAnimationName = animationNameThrow;
    if (tutorialType == TutorialType::Ability) currentAnimationName = animationNameAbility;
    // Still empty if None comes first; the animation is then left alone.
    if (!currentAnimationName.empty()) tutorialAnimation->SetAnimation(0, currentAnimationName, true);
}

void AbilityTutorialPopup::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Hide(std::move(onFinished), immediately, delay, callInvokes);
    // Does not wait for onFinished or the delay.
    LevelsManager::Instance()->ResumeLevel();
}
