#pragma once

#include "gui/core/GUICovers.h"
#include "screens/story/StoryAnimation.h"
#include "screens/story/StoryType.h"

class Camera;
class GUIControl;
class TrackEntry;
class vx2dBaseSprite;
struct AnimationEvent;

/// Tells a story in scenes. All actors of a scene play the same animation before a camera far from the level, and the
/// first to finish ends the scene. Meanwhile the game's camera is off and input is locked.
class GUISplashSlideshow final : public GUIStoryCover {
public:
    struct StorySceneInfo {
        std::string sceneAnimationName;
        std::vector<StoryAnimation::StoryAnimationType> performanceTypes;  ///< Those without a template are left out.

        RECORD(StorySceneInfo, sceneAnimationName, performanceTypes)
    };

    struct StoryInfo {
        std::vector<StorySceneInfo> storyScenesInfos;
        StoryType storyType = StoryType::None;

        RECORD(StoryInfo, storyScenesInfos, storyType)
    };

    /// The scenes that the actors' skeletons have.
    struct StoryAnimationNames {
        static constexpr std::string_view FIRST_SCENE_ANIMATION_NAME_1 = "2story_shot_1";
        static constexpr std::string_view SECOND_SCENE_ANIMATION_NAME_1 = "2story_shot_2";
        static constexpr std::string_view THIRD_SCENE_ANIMATION_NAME_1 = "2story_shot_3";
        static constexpr std::string_view FOURTH_SCENE_ANIMATION_NAME_1 = "2story_shot_4";
        static constexpr std::string_view ZERO_SCENE_ANIMATION_NAME_2 = "1story_shot_0";
        static constexpr std::string_view FIRST_SCENE_ANIMATION_NAME_2 = "1story_shot_1";
        static constexpr std::string_view SECOND_SCENE_ANIMATION_NAME_2 = "1story_shot_2";
        static constexpr std::string_view THIRD_SCENE_ANIMATION_NAME_2 = "1story_shot_3";
        static constexpr std::string_view FOURTH_SCENE_ANIMATION_NAME_2 = "1story_shot_4";
        static constexpr std::string_view FIFTH_SCENE_ANIMATION_NAME_2 = "1story_shot_5";
    };

    /// After the completion.
    static inline Event<> OnSlideshowFinished;
    static inline Event<> OnSlideshowBegin;

    /// `completion` runs once when the story has ended: at once if there is no such story.
    void Present(StoryType storyType, Callback<> completion) override;
    /// Ends the story now. Its completion runs while input is still locked and the game's camera still off.
    void ForceStop();

private:
    void ShowSceneByIndex(std::size_t index);
    void CreateStoryAnimationByType(StoryAnimation::StoryAnimationType type);
    void RemoveActors();
    void Animation_SkeletonAnimation_State_Event(const TrackEntry& entry, const AnimationEvent& event);
    void StoryAnimation_SkeletonAnimation_State_Complete(const TrackEntry& entry);

    Ref<vx2dBaseSprite> transitionSprite;  ///< Its parent is switched off when a story ends.
    std::vector<Ref<StoryAnimation>> animationsTemplate;
    std::vector<StoryInfo> storyInfos;
    Ref<Camera> storyCamera;
    Ref<GUIControl> sceneFadeControl;

    std::vector<Ref<StoryAnimation>> loadedAnimations;
    std::string currentAnimationName;
    StoryInfo currentStoryInfo;
    std::size_t currentSceneIndex = 0;  ///< Of the next scene.
    Callback<> presentCompletion;

    COMPONENT(GUISplashSlideshow, GUIStoryCover, transitionSprite, animationsTemplate, storyInfos, storyCamera,
              sceneFadeControl)
};
