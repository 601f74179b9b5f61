#pragma once

#include "engine/scene/Scene.h"

class SkeletonAnimation;

enum class TowerTrajectoryType { None = 0, Path_1 = 1, Path_2 = 2, Path_3 = 3, Path_4 = 5, Path_5 = 6 };
ENUM(TowerTrajectoryType, None, Path_1, Path_2, Path_3, Path_4, Path_5)

struct TrajectoryInfo {
    std::string name;  ///< Of the animation.
    TowerTrajectoryType trajectoryType = TowerTrajectoryType::None;

    RECORD(TrajectoryInfo, name, trajectoryType)
};

/// One flight onto the tower: an unseen skeleton, one of whose bones carries a penguin to this object's origin.
class TrajectoryAnimation final : public Component {
public:
    /// A flight has ended, and its penguin is gone.
    static inline Event<> OnTowerPenguinAdded;

    /// Sets off. Throws for a kind that has no animation.
    void Initialize(TowerTrajectoryType type);

    Transform& BoneTransform() const { return *boneTransform; }

private:
    void OnEnable() override;
    void SkeletonAnimation_OnComplete();

    Ref<Transform> boneTransform;
    Ref<SkeletonAnimation> skeletonAnimation;
    std::vector<TrajectoryInfo> infos;

    COMPONENT(TrajectoryAnimation, Component, boneTransform, skeletonAnimation, infos)
};
