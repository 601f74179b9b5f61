/*
 * Before the base entry runs, replaces its entry clip with the one listed for the performance
 * member found among the actor's parents.
 */
#include "flight/animation/SkinAnimationState.h"

#include "flight/animation/AnimatorHandler.h"
#include "levels/skits/PerformanceMember.h"

REGISTER(SkinAnimationState)

void SkinAnimationState::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    if (const auto* member = handler.GetObject().GetComponentInParent<PerformanceMember>()) {
        const auto info =
            std::ranges::find(skinAnimationInfos, member->GetPerformanceMemberType(), &SkinAnimationInfo::memberType);
        // Without a member or a match, the field keeps the clip it already had.
        if (info != skinAnimationInfos.end()) onStateEnterPlayClip = info->animationClip;
    }
    SimpleAnimationState::CustomOnStateEnter(handler, state);
}
