/*
 * Gives the slideshow the actor's skeleton, which must be assigned.
 */
#include "screens/story/StoryAnimation.h"

#include "engine/animation/SkeletonAnimation.h"

REGISTER(StoryAnimation)

SkeletonAnimation& StoryAnimation::GetSkeletonAnimation() const {
    return *skeletonAnimation;
}
