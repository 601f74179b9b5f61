/*
 * Plays a story as a chain of callbacks. Present finds the story, takes over input and camera, and
 * starts scene 0; ShowSceneByIndex spawns the actors and listens to their skeletons; the first one
 * to complete removes them all and shows the next index. Running past the last scene leads to
 * ForceStop, where the story is ended and input and camera are given back. loadedAnimations holds
 * just the actors of the current scene.
 */
#include "screens/story/GUISplashSlideshow.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "flight/camera/CameraController.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"

REGISTER(GUISplashSlideshow)

namespace {

constexpr Vector3 StagePosition{1000, 0, 0};
constexpr float StageHalfHeight = 30;
/// Comes shortly before the end of each scene.
constexpr std::string_view FadeEvent = "Fate";

void SetGameCameraActive(bool isActive) {
    const Ref<Level> level = LevelsManager::CurrentLevel();
    if (level && level->CachedCameraController())
        level->CachedCameraController()->GameCamera().GetObject().SetActive(isActive);
}

}  // namespace

void GUISplashSlideshow::Present(StoryType storyType, Callback<> completion) {
    // Raised before the search, so that an unknown story, too, gives a begin and a finish.
    OnSlideshowBegin();
    presentCompletion = std::move(completion);

    const auto story = std::ranges::find(storyInfos, storyType, &StoryInfo::storyType);
    if (story == storyInfos.end()) {
        ForceStop();
        return;
    }
    currentStoryInfo = *story;

    sceneFadeControl->HideImmediately();
    GUIManager::InputDisable(this);
    SetGameCameraActive(false);
    storyCamera->GetTransform().SetPosition(StagePosition);
    storyCamera->SetOrthographicSize(StageHalfHeight);
    ShowSceneByIndex(0);
}

void GUISplashSlideshow::ForceStop() {
    transitionSprite->GetTransform().Parent()->GetObject().SetActive(false);
    // The member is emptied before the call, so the same completion cannot be run again by a later
    // ForceStop.
    Guarded([&] { std::exchange(presentCompletion, nullptr)(); });
    OnSlideshowFinished();
    RemoveActors();
    GUIManager::InputEnable(this);
    SetGameCameraActive(true);
}

void GUISplashSlideshow::ShowSceneByIndex(std::size_t index) {
    if (index >= currentStoryInfo.storyScenesInfos.size()) {
        ForceStop();
        return;
    }

    const StorySceneInfo& scene = currentStoryInfo.storyScenesInfos[index];
    currentAnimationName = scene.sceneAnimationName;
    // Stored now because the completion handler uses it to go on: scene 0 stores 1.
    currentSceneIndex = index + 1;
    for (const StoryAnimation::StoryAnimationType type : scene.performanceTypes) CreateStoryAnimationByType(type);
    // Without an actor, nothing would ever end the scene.
    if (loadedAnimations.empty()) {
        // A scene with no actors is skipped; if it was the last, this call ends the story.
        ShowSceneByIndex(currentSceneIndex);
        return;
    }

    for (const Ref<StoryAnimation>& actor : loadedAnimations) {
        SkeletonAnimation& skeleton = actor->GetSkeletonAnimation();
        skeleton.SetAnimation(0, currentAnimationName, false);
        skeleton.Advance(0);  // Or the cut would show it in its rest pose.
        // Added after the zero advance, so nothing raised by that call reaches the handlers.
        skeleton.OnComplete.Add(this, &GUISplashSlideshow::StoryAnimation_SkeletonAnimation_State_Complete);
        skeleton.OnEvent.Add(this, &GUISplashSlideshow::Animation_SkeletonAnimation_State_Event);
    }
}

void GUISplashSlideshow::CreateStoryAnimationByType(StoryAnimation::StoryAnimationType type) {
    const auto actorTemplate = std::ranges::find(animationsTemplate, type, &StoryAnimation::CurrentStoryAnimationType);
    if (actorTemplate == animationsTemplate.end()) return;
    StoryAnimation& actor = Instantiate(**actorTemplate, &storyCamera->GetTransform());
    actor.GetTransform().SetLocalPosition({});
    loadedAnimations.emplace_back(actor);
}

void GUISplashSlideshow::RemoveActors() {
    for (const Ref<StoryAnimation>& actor : std::exchange(loadedAnimations, {})) {
        if (!actor) continue;
        // The scene's other actors play the same animation; if they stayed connected, their
        // completions could move the story on again.
        actor->GetSkeletonAnimation().OnComplete.RemoveAll(this);
        actor->GetSkeletonAnimation().OnEvent.RemoveAll(this);
        Destroy(actor->GetObject());
    }
}

void GUISplashSlideshow::Animation_SkeletonAnimation_State_Event(const TrackEntry&, const AnimationEvent& event) {
    if (event.name == FadeEvent) sceneFadeControl->Show();
}

void GUISplashSlideshow::StoryAnimation_SkeletonAnimation_State_Complete(const TrackEntry& entry) {
    if (entry.Name() != currentAnimationName) return;
    // The old actors must go first, for ShowSceneByIndex adds to the same list. The fade is lifted
    // last, when the new scene is in place.
    RemoveActors();
    ShowSceneByIndex(currentSceneIndex);
    sceneFadeControl->Hide();
}
