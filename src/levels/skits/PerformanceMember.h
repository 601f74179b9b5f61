#pragma once

#include "engine/scene/Scene.h"
#include "flight/animation/PerformanceMemberType.h"
#include "flight/effects/EffectForAnimationEventInfo.h"
#include "levels/skits/IPerformanceMember.h"

class AnimatorHandler;
class TrackEntry;
struct AnimationEvent;

/// An act that a member knows, as triggers of its graph.
struct PerformanceActivityInfo {
    std::string activityAnimationSended;    ///< When it starts the act itself.
    std::string activityAnimationRecieved;  ///< When its partner does.
    PerformanceActivityType activityType = PerformanceActivityType::None;
    bool isPairActivity = false;

    RECORD(PerformanceActivityInfo, activityAnimationSended, activityAnimationRecieved, activityType, isPairActivity)
};

/// A sound for an animation's event, or for an animation's start.
struct AudioInfo {
    std::string audioKey;
    std::string eventName;
    std::string animationName;

    RECORD(AudioInfo, audioKey, eventName, animationName)
};

/// A penguin of the menu's skits. It turns the activities that its scene hands out into triggers of its graph, gives
/// its partner the cue, and adds sounds and effects to its animations.
class PerformanceMember final : public Component, public IPerformanceMember {
public:
    /// `initializeKey` names the graph's bool that lets it start; without one that is "IsInitialized".
    void InitializeMemder(PerformanceMembertype type, Vector3 position,
                          const std::optional<std::string>& initializeKey);
    void Reinitialize();

    /// Answers that member's acts for two from now on.
    void TakeAPair(PerformanceMember& member);
    /// Stops answering. It still counts as paired.
    void Release();
    bool IsInPair() const { return static_cast<bool>(pairMember); }

    /// Takes the place of an act that has been asked for and has not begun. One that it does not know changes nothing.
    void MakeActivity(PerformanceActivityType activity);
    void ResetActiveTrigger();
    /// Drops whatever it is doing.
    void ResetAnimation();
    /// Turns round, and goes to the same place on the other side.
    void Reflect();
    bool IsRefected() const { return GetTransform().LocalScale().x < 0; }

    void PlayEffects(std::string_view eventName) const;
    void PlayAudioByEvent(std::string_view eventName) const { PlayAudio(&AudioInfo::eventName, eventName); }
    void PlayAudioByAnimation(std::string_view animationName) const {
        PlayAudio(&AudioInfo::animationName, animationName);
    }

    /// Its look.
    PerformanceMemberType GetPerformanceMemberType() const { return performanceMemberType; }
    /// Its role.
    PerformanceMembertype MemberType() const { return memberType; }
    AnimatorHandler& GetAnimatorHandler() const { return *animatorHandler; }

private:
    void OnEnable() override;
    void FixedUpdate() override;

    void SetActiveTrigger(const std::string& trigger);
    void PlayAudio(std::string AudioInfo::*cue, std::string_view name) const;

    void PairMember_OnMakeActivity(PerformanceActivityType activity);
    void AnimatorHandler_SkeletonAnimation_State_Start(const TrackEntry& entry);
    void AnimatorHandler_SkeletonAnimation_State_Event(const TrackEntry& entry, const AnimationEvent& event);
    void PerformanceScene_OnOutOfSceneActivity(const PerformanceActivityStatesInfo& activity, bool isRightSide);

    PerformanceMemberType performanceMemberType = PerformanceMemberType::None;
    std::vector<PerformanceActivityInfo> availableAnimations;
    Ref<AnimatorHandler> animatorHandler;
    Ref<Transform> sneezeEffectTransform;
    std::string sneezeEventName;
    std::vector<EffectForAnimationEventInfo> effectsInfo;
    std::vector<AudioInfo> audioInfos;

    Ref<PerformanceMember> pairMember;
    PerformanceMembertype memberType = PerformanceMembertype::None;
    std::string activeTrigger;
    Vector3 rightHidePosition{7.75f, 19.12f, 11};
    Vector3 leftHidePosition{-7.75f, 19.12f, 11};
    std::string key;

    COMPONENT(PerformanceMember, Component, performanceMemberType, availableAnimations, animatorHandler,
              sneezeEffectTransform, sneezeEventName, effectsInfo, audioInfos)
};
