#pragma once

#include "engine/scene/Scene.h"

class Animator;
class SkeletonAnimation;
class TrackEntry;

/// The one door to an actor's state graph and to the skeleton that the graph's behaviours play on. It sits on the
/// animator's object.
class AnimatorHandler final : public Component {
public:
    /// For every track, and for every round of a looping animation.
    Event<const TrackEntry&> OnAnimationComplete;

    void UpdateAnimator(float deltaTime);

    std::shared_ptr<TrackEntry> SetAnimation(std::string_view animationName, bool isLoop, int index);
    std::shared_ptr<TrackEntry> AddAnimation(std::string_view animationName, bool isLoop, int index);

    // Dropped without a word when there is no animator or the object is inactive.
    void SetTrigger(std::string_view parameterName);
    void ResetTrigger(std::string_view parameterName);
    void SetBool(std::string_view parameterName, bool value);
    void SetInt(std::string_view parameterName, int value);
    void SetFloat(std::string_view parameterName, float value);

    Animator& CurrentAnimator() const { return *currentAnimator; }
    SkeletonAnimation& GetSkeletonAnimation() const { return *skeletonAnimation; }

private:
    void OnEnable() override;

    bool TakesParameters() const;

    Ref<Animator> currentAnimator;
    Ref<SkeletonAnimation> skeletonAnimation;

    COMPONENT(AnimatorHandler, Component, currentAnimator, skeletonAnimation)
};
