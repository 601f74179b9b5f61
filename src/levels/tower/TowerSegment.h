#pragma once

#include "engine/scene/Scene.h"

class SkeletonAnimation;
class TowerTrajectory;
class TrackEntry;

/// One location's pile of penguins. It is a single skeleton that is scrubbed, not played: the fill decides how much of
/// it has appeared, and the sway how far it leans. Its bones named "stage_..." mark the top as it grows; each needs a
/// BoneFollower below the skeleton.
class TowerSegment final : public Component {
public:
    static inline Event<Vector2> OnCurrentTopPositionChanged;

    /// Again for each location that it is to stand in.
    void Initialize(float startFill);
    /// Every frame, with the sway from 0 to 1; 0.5 is upright.
    void UpdateTower(float fillRotate);
    /// Flies in at least one penguin, and tells `callback` whether they have filled the location. Works only once.
    void AddStage(float additionFill, int penguinCount, Callback<bool> callback);

    /// The share of the location that is done.
    float CurrentFill() const { return currentFill; }
    void SetCurrentFill(float value);
    Vector3 CurrentTopPosition() const { return targetBone->Position(); }
    Transform& CurrentTopBoneTransform() const { return *targetBone; }

    int MaxCount() const { return maxCount; }
    int CountComplete() const { return countComplete; }
    SkeletonAnimation& TowerAnimation() const { return *towerAnimation; }

private:
    struct BoneInfo {
        Vector2 position;
        Ref<Transform> utilityBone;
        float currentFill = 0;  ///< It is the top while the fill is below this, and not below the previous bone's.
    };

    void Awake() override;

    std::vector<BoneInfo> GetStageBonesInfos() const;
    const BoneInfo& GetTargetBoneInfo() const;
    void TrajectoryAnimation_OnTowerPenguinAdded();

    Ref<SkeletonAnimation> towerAnimation;
    int countComplete = 0;
    int maxCount = 0;
    std::string rotateAnimation;  ///< One second long: its time is the sway.
    std::string shakeAnimation;
    std::string idleAnimation;
    std::string appearAnimation;
    Ref<TowerTrajectory> towerTrajectory;
    float additionFillPerPenguin = 0.03f;

    std::shared_ptr<TrackEntry> idleEntry;
    std::shared_ptr<TrackEntry> rotateEntry;
    std::shared_ptr<TrackEntry> shakeEntry;
    std::shared_ptr<TrackEntry> appearEntry;
    float currentFill = 0.1f;
    std::vector<BoneInfo> stageBonesInfos;  ///< Bottom to top.
    Ref<Transform> targetBone;
    Callback<bool> addStageCallback;
    int totalPenguinCount = 0;
    int arrivePenguinsCount = 0;

    COMPONENT(TowerSegment, Component, towerAnimation, countComplete, maxCount, rotateAnimation, shakeAnimation,
              idleAnimation, appearAnimation, towerTrajectory, additionFillPerPenguin)
};
