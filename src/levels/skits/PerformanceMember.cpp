/*
 * Turns activities into graph triggers for one penguin and answers its animations with sounds,
 * effects and vibration. An activity comes from the scene's direct call, from the scene's static
 * event or from the partner's event, and each way ends in SetActiveTrigger, which keeps at most
 * one trigger pending. InitializeMemder has to run first, since it sets the role, the two standing
 * places and the key that Reinitialize uses. TakeAPair then links the member to a partner.
 */
#include "levels/skits/PerformanceMember.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "levels/skits/PerformanceScene.h"
#include "platform/vibration/VibrationType.h"

REGISTER(PerformanceMember)

void PerformanceMember::OnEnable() {
    SkeletonAnimation& skeleton = animatorHandler->GetSkeletonAnimation();
    // This event is static, so each enabled member hears each call; the handler sorts them by
    // role.
    Listen(PerformanceScene::OnOutOfSceneActivity, &PerformanceMember::PerformanceScene_OnOutOfSceneActivity);
    Listen(skeleton.OnStart, &PerformanceMember::AnimatorHandler_SkeletonAnimation_State_Start);
    Listen(skeleton.OnEvent, &PerformanceMember::AnimatorHandler_SkeletonAnimation_State_Event);
}

void PerformanceMember::FixedUpdate() {
    // The graph is moved on here by a fixed step, not by the frame's time.
    animatorHandler->UpdateAnimator(Time::FixedStep);
}

void PerformanceMember::InitializeMemder(PerformanceMembertype type, Vector3 position,
                                         const std::optional<std::string>& initializeKey) {
    memberType = type;
    rightHidePosition = position;
    // The left place mirrors the right one in x only: (7.75, 19.12, 11) gives (-7.75, 19.12, 11).
    leftHidePosition = {-position.x, position.y, position.z};
    // The default applies only when no key is given. A key that is given but empty is kept, and
    // Reinitialize then sets nothing.
    key = initializeKey.value_or(AnimatorParametersKeys::CharacterKeys::INITIALIZED_BOOL);
    Reinitialize();
}

void PerformanceMember::Reinitialize() {
    if (!key.empty()) animatorHandler->SetBool(key, true);
}

void PerformanceMember::TakeAPair(PerformanceMember& member) {
    pairMember = member;
    // Subscribes in one direction only, so the other member needs its own call to answer this one.
    // Call Release before taking a new partner, or the old one's cues keep arriving.
    member.OnMakeActivity.Add(this, &PerformanceMember::PairMember_OnMakeActivity);
}

void PerformanceMember::Release() {
    if (pairMember) pairMember->OnMakeActivity.Remove(this, &PerformanceMember::PairMember_OnMakeActivity);
}

void PerformanceMember::MakeActivity(PerformanceActivityType activity) {
    Reinitialize();
    // The loop does not stop at a match. If two entries share an activity, the later one's trigger
    // replaces the earlier one's.
    for (const PerformanceActivityInfo& act : availableAnimations) {
        if (act.activityType != activity) continue;
        // The partner is cued before this member sets its own trigger. Its handler does not raise
        // the event again, so the cue cannot bounce back and forth.
        if (act.isPairActivity) OnMakeActivity(activity);
        SetActiveTrigger(act.activityAnimationSended);
    }
}

void PerformanceMember::PairMember_OnMakeActivity(PerformanceActivityType activity) {
    for (const PerformanceActivityInfo& act : availableAnimations) {
        if (act.activityType == activity) SetActiveTrigger(act.activityAnimationRecieved);
    }
}

void PerformanceMember::SetActiveTrigger(const std::string& trigger) {
    // Withdraws a trigger that the graph may not have used yet; otherwise the old act could still
    // start after the new one.
    ResetActiveTrigger();
    activeTrigger = trigger;
    animatorHandler->SetTrigger(trigger);
}

void PerformanceMember::ResetActiveTrigger() {
    // The exchange hands over the old name and empties the field in one step, so a second reset
    // does nothing.
    if (!activeTrigger.empty()) animatorHandler->ResetTrigger(std::exchange(activeTrigger, ""));
}

void PerformanceMember::ResetAnimation() {
    ResetActiveTrigger();
    animatorHandler->SetTrigger(AnimatorParametersKeys::PerformanceKeys::FORCED_GO_TO_IDLE_TRIGGER);
    animatorHandler->GetSkeletonAnimation().ClearTracks();
    // Clearing the tracks removes the animations, and the rest pose then replaces the last one
    // they left on the skeleton.
    animatorHandler->GetSkeletonAnimation().ShowRestPose();
    Reinitialize();
}

void PerformanceMember::Reflect() {
    GetTransform().SetLocalScale(GetTransform().LocalScale() * Vector3(-1, 1, 1));
    // Has to follow the change of scale, because IsRefected reads its sign: x going from 1 to -1
    // selects the left place.
    GetTransform().SetLocalPosition((IsRefected() ? leftHidePosition : rightHidePosition) *
                                    GUIManager::RetinaMultiplier());
}

void PerformanceMember::PlayEffects(std::string_view eventName) const {
    for (const EffectForAnimationEventInfo& effect : effectsInfo) {
        if (effect.eventName != eventName) continue;
        ParticleSystemManager::Instance()->PlaySystemOnce(effect.effectKey, effect.transform.Get());
    }
}

// The member pointer chooses which name is compared, so one list serves both events and animation
// starts. Each matching entry plays.
void PerformanceMember::PlayAudio(std::string AudioInfo::*cue, std::string_view name) const {
    for (const AudioInfo& audio : audioInfos) {
        if (audio.*cue == name) AudioManager::PlayAudioWithKey(audio.audioKey);
    }
}

void PerformanceMember::AnimatorHandler_SkeletonAnimation_State_Start(const TrackEntry& entry) {
    PlayAudioByAnimation(entry.Name());
}

void PerformanceMember::AnimatorHandler_SkeletonAnimation_State_Event(const TrackEntry&, const AnimationEvent& event) {
    PlayEffects(event.name);
    PlayAudioByEvent(event.name);
    if (event.name != sneezeEventName) return;
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_PENGUIN_SNEEZE,
                                                      sneezeEffectTransform.Get());
    GameManager::PlayVibration(VibrationType::ImpactLight);
}

void PerformanceMember::PerformanceScene_OnOutOfSceneActivity(const PerformanceActivityStatesInfo& activity,
                                                              bool isRightSide) {
    if (activity.memberType != memberType) return;
    // Reflect is a toggle, so it runs only when the side differs; a second call for the same side
    // leaves the member in place.
    if (IsRefected() != isRightSide) Reflect();
    MakeActivity(activity.activityType);
}
