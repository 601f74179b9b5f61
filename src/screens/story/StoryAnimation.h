#pragma once

#include "engine/scene/Scene.h"

class SkeletonAnimation;

/// An actor of the stories: a skeleton with an animation for every scene that it is in.
class StoryAnimation final : public Component {
public:
    enum class StoryAnimationType {
        None,
        Background_1,
        Bear,
        Penguin,
        FlyingPenguin,
        Seal,
        Walrus,
        Background_2,
        Penguin_W
    };
    NESTED_ENUM(StoryAnimationType, None, Background_1, Bear, Penguin, FlyingPenguin, Seal, Walrus, Background_2,
                Penguin_W)

    SkeletonAnimation& GetSkeletonAnimation() const;
    StoryAnimationType CurrentStoryAnimationType() const { return storyAnimationType; }

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    StoryAnimationType storyAnimationType = StoryAnimationType::None;

    COMPONENT(StoryAnimation, Component, skeletonAnimation, storyAnimationType)
};
