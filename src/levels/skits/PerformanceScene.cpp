/*
 * Builds a skit's members from their templates, pairs them and deals them activities round after
 * round. InitializeScene has to come first, as the other methods work on the members that it
 * creates. A round starts in CreateSceneActivity, and the end of a pair's animation calls it
 * again, so the skit keeps itself going. The tracked phase stops that chain once the menu is left.
 */
#include "levels/skits/PerformanceScene.h"

#include "engine/animation/AnimationTracks.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/animation/AnimatorParametersKeys.h"
#include "flight/animation/SimpleAnimationState.h"
#include "flight/camera/CameraController.h"
#include "frame/util/ArrayRandomExtention.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "levels/skits/PerformanceMember.h"

REGISTER(PerformanceScene)

void PerformanceScene::OnEnable() {
    Listen(SimpleAnimationState::OnAnimationComplete, &PerformanceScene::SimpleAnimationState_OnAnimationComplete);
    Listen(StageLevelStateMachineState::OnLevelStateEnter, [this](StageLevelStates state) { currentState = state; });
}

// With view.y at 10 and a height of 20, an object at y -10 still counts and one at -11 does not.
// Objects above the view count as visible too.
bool PerformanceScene::IsVisible(const Transform& object) {
    const Rect view = LevelsManager::CurrentLevel()->CachedCameraController()->CameraRect();
    return view.y <= object.Position().y + view.height;
}

bool PerformanceScene::IsNeedToReflectSnowballThrower() {
    // The draw gives 0, 1 or 2, and just one of these counts.
    return Random::Range(0, 3) == 1;
}

void PerformanceScene::InitializeScene() {
    // The listener only hears phases entered after it was added, so the phase already running is
    // read here.
    currentState = LevelsManager::CurrentStageLevel()->CurrentStageLevelState();
    InitializeMemders();
    MakePair();
}

void PerformanceScene::InitializeMemders() {
    for (const PerformanceMemberInfo& info : performanceMembersInfo) {
        PerformanceMember& member =
            Instantiate(*info.memberTemplate, info.position, FromEuler(info.rotation), &GetTransform());
        performanceMembers.emplace_back(member);
        // The position used to place the member is also handed over as its right-hand place, from
        // which the left one is mirrored.
        member.InitializeMemder(info.type, info.position, info.initializeKey);
    }
}

// Looks for members of the two pair roles that are still free. The roles matter later too, because
// each partner draws only activities meant for its own role.
void PerformanceScene::MakePair() {
    for (const Ref<PerformanceMember>& first : performanceMembers) {
        if (first->MemberType() != PerformanceMembertype::MemberFirst || first->IsInPair()) continue;
        for (const Ref<PerformanceMember>& second : performanceMembers) {
            if (second->MemberType() != PerformanceMembertype::MemberSecond || second->IsInPair()) continue;
            // Both calls are needed, since each one lets only its caller hear the other.
            second->TakeAPair(*first);
            first->TakeAPair(*second);
        }
    }
}

void PerformanceScene::ResetAnimations() {
    // Goes through each member's own list of acts, so a member without an entry for this one only
    // has its start bool set again.
    for (const auto& member : performanceMembers) member->MakeActivity(PerformanceActivityType::FotcedGoToIdle);
}

void PerformanceScene::Reinitialize() {
    for (const auto& member : performanceMembers) member->Reinitialize();
}

void PerformanceScene::ResetScene() {
    ResetAnimations();
    Reinitialize();
}

void PerformanceScene::CreateSceneActivity() {
    // An act that began in the menu can end after it was left; this check keeps that ending from
    // dealing another round.
    if (currentState != StageLevelStates::MainMenu) return;
    for (const auto& member : performanceMembers)
        member->GetAnimatorHandler().SetTrigger(AnimatorParametersKeys::PerformanceKeys::START_PERFORMANCE_TRIGGER);
    // Pair members and single members draw from separate lists, and a member's partner decides
    // which one it gets.
    MakeMemberActivity(availablePairActivities, true);
    MakeMemberActivity(availableSingleActivities, false);
}

void PerformanceScene::MakeMemberActivity(const std::vector<PerformanceActivityStatesInfo>& availableActivities,
                                          bool isPair) {
    for (const Ref<PerformanceMember>& member : performanceMembers) {
        if (member->IsInPair() != isPair) continue;
        // A copy, because the filter below removes entries for this member while the next one
        // needs the full list.
        std::vector<PerformanceActivityStatesInfo> candidates = availableActivities;
        std::erase_if(candidates, [&](const PerformanceActivityStatesInfo& activity) {
            return activity.stateNeeded != StageLevelStates::MainMenu || activity.memberType != member->MemberType();
        });
        // The result points into the local candidates, so it is only good within this turn of the
        // loop. With no draw the member is given None.
        const auto* drawn = ArrayRandomExtention::RandomObjectWithWeights(candidates);
        member->MakeActivity(drawn ? drawn->activityType : PerformanceActivityType::None);
    }
}

// Checks neither the phase nor stateNeeded; a caller that cares has to do so first.
void PerformanceScene::MakeMemberActivity(const PerformanceActivityStatesInfo& activity, bool isPair) {
    for (const Ref<PerformanceMember>& member : performanceMembers) {
        if (member->IsInPair() == isPair && member->MemberType() == activity.memberType)
            member->MakeActivity(activity.activityType);
    }
}

void PerformanceScene::SimpleAnimationState_OnAnimationComplete(const TrackEntry& entry) {
    // Every actor of the game reports here. Only the left half of an act for two counts, so that a round ends once.
    if (entry.Name() == "z_five_give_left" || entry.Name() == "z_girls_fight_left") CreateSceneActivity();
}
