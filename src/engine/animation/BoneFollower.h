#pragma once

#include "engine/scene/Scene.h"

class SkeletonAnimation;

/// Keeps its object on a bone of a skeleton, moving it whenever the skeleton is posed. The object keeps its own z.
class BoneFollower final : public Component {
public:
    const std::string& BoneName() const { return bone; }

private:
    void OnLoaded() override;
    void OnEnable() override;

    SkeletonAnimation& Skeleton() const;
    void Follow();

    Ref<SkeletonAnimation> skeleton;  ///< By default the nearest above.
    std::string bone;
    bool followsRotation = true;
    bool followsScale = false;

    COMPONENT(BoneFollower, Component, skeleton, bone, followsRotation, followsScale)
};
