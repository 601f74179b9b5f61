#pragma once

#include "flight/animation/PerformanceMemberType.h"
#include "flight/animation/SimpleAnimationState.h"

struct SkinAnimationInfo {
    PerformanceMemberType memberType = PerformanceMemberType::None;
    AnimationClip animationClip;

    RECORD(SkinAnimationInfo, memberType, animationClip)
};

/// A simple state whose clip depends on the look of the skit penguin that plays it. Other looks keep the usual clip.
class SkinAnimationState final : public SimpleAnimationState {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;

    std::vector<SkinAnimationInfo> skinAnimationInfos;

    FIELDS(SkinAnimationState, SimpleAnimationState, skinAnimationInfos)
};
