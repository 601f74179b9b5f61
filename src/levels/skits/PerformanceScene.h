#pragma once

#include "engine/scene/Scene.h"
#include "levels/skits/PerformanceActivity.h"

class PerformanceMember;
class TrackEntry;

struct PerformanceMemberInfo {
    Ref<PerformanceMember> memberTemplate;
    Vector3 position{0};  ///< In the world.
    Vector3 rotation{0};
    PerformanceMembertype type = PerformanceMembertype::None;
    std::optional<std::string> initializeKey;

    RECORD(PerformanceMemberInfo, memberTemplate, position, rotation, type, initializeKey)
};

/// One skit: a few penguins who pass the time beside the bear. It makes and pairs them, and while the menu is up it
/// deals them a new round of activities whenever the pair has finished its act.
class PerformanceScene final : public Component {
public:
    /// Calls the members of a role to one side, for an activity.
    static inline Event<const PerformanceActivityStatesInfo&, bool> OnOutOfSceneActivity;

    /// Whether the level's view is less than its own height above the object.
    static bool IsVisible(const Transform& object);
    bool IsVisible() const { return IsVisible(GetTransform()); }

    void InitializeScene();
    void ResetAnimations();
    void Reinitialize();
    void ResetScene();

    /// Deals a round, but only in the menu.
    void CreateSceneActivity();
    /// Each member with a partner, or each without, draws one of those that suit its role.
    void MakeMemberActivity(const std::vector<PerformanceActivityStatesInfo>& availableActivities, bool isPair);
    /// The same without a draw.
    void MakeMemberActivity(const PerformanceActivityStatesInfo& activity, bool isPair);

    bool IsCanBeOnStart() const { return isCanBeOnStart; }
    void SetIsCanBeOnStart(bool value) { isCanBeOnStart = value; }
    /// One time in three.
    static bool IsNeedToReflectSnowballThrower();

private:
    void OnEnable() override;

    void InitializeMemders();
    void MakePair();
    void SimpleAnimationState_OnAnimationComplete(const TrackEntry& entry);

    std::vector<PerformanceMemberInfo> performanceMembersInfo;
    std::vector<PerformanceActivityStatesInfo> availablePairActivities;
    std::vector<PerformanceActivityStatesInfo> availableSingleActivities;
    bool isCanBeOnStart = false;

    std::vector<Ref<PerformanceMember>> performanceMembers;
    StageLevelStates currentState = StageLevelStates::None;

    COMPONENT(PerformanceScene, Component, performanceMembersInfo, availablePairActivities, availableSingleActivities,
              isCanBeOnStart)
};
