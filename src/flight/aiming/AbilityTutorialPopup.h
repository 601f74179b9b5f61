#pragma once

#include "gui/core/GUIPopup.h"

class SkeletonAnimation;

/// Shows a new player the pull-and-release gesture, in a looping animation.
class AbilityTutorialPopup final : public GUIPopup {
public:
    enum class TutorialType { None, Ability, Throw };

    /// None plays on with the animation chosen before.
    void Initialize(TutorialType tutorialType);

    using GUIPopup::Hide;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    Ref<SkeletonAnimation> tutorialAnimation;
    std::string animationNameAbility;
    std::string animationNameThrow;

    std::string currentAnimationName;

    COMPONENT(AbilityTutorialPopup, GUIPopup, tutorialAnimation, animationNameAbility, animationNameThrow)
};
