/*
 * Plays stories on the slideshow and checks the order of what it reports. The begin and finished
 * events and the callback given to Present all write into events, and the callback also notes
 * whether input was locked when it came. The number of actors in the scene tells when a shot has
 * changed.
 */
#include "gui/widgets/ColorQuad.h"
#include "screens/GuiRootTest.h"
#include "screens/story/GUISplashSlideshow.h"

using testing::ElementsAre;

class SlideshowTest : public GuiRootTest {
protected:
    SlideshowTest() {
        GUISplashSlideshow::OnSlideshowBegin.Add(&root, [this] { events.emplace_back("begin"); });
        GUISplashSlideshow::OnSlideshowFinished.Add(&root, [this] { events.emplace_back("finished"); });
    }

    void Present(GUISplashSlideshow& show, StoryType type) {
        show.Present(type, [this] { events.emplace_back(IsInputLocked() ? "done, locked" : "done"); });
    }
    static std::size_t ActorCount() { return Scene::FindAll<StoryAnimation>().size(); }

    GUISplashSlideshow& slideshow = *root.GetComponentInChildren<GUISplashSlideshow>();
    std::vector<std::string> events;
};

TEST_F(SlideshowTest, StoriesPlayToTheirEndOneAfterAnother) {
    for (const auto& [story, seconds] : {std::pair{StoryType::First, 19.8f}, {StoryType::Second, 11.2f}}) {
        events.clear();
        Present(slideshow, story);
        // 0.2 s before the end only begin may have been heard; 0.3 s after it everything is over.
        RunSeconds(seconds - 0.2f);
        EXPECT_THAT(events, ElementsAre("begin"));
        EXPECT_TRUE(IsInputLocked());

        RunSeconds(0.5f);
        EXPECT_THAT(events, ElementsAre("begin", "done, locked", "finished"));
        EXPECT_FALSE(IsInputLocked());
        EXPECT_EQ(ActorCount(), 0u);
    }
}

TEST_F(SlideshowTest, TheCutIsMadeInTheDark) {
    const ColorQuad& shade = *slideshow.GetObject().GetComponentInChildren<ColorQuad>(Search::All);
    Present(slideshow, StoryType::First);
    RunSeconds(2.5f);
    EXPECT_EQ(shade.TintColor().a, 0);

    const std::size_t firstCast = ActorCount();
    // A change in the number of actors marks the cut, so the first two casts must differ in size.
    for (int frame = 0; frame < 60 && ActorCount() == firstCast; ++frame) RunFrames();
    EXPECT_GT(shade.TintColor().a, 0.95f);

    RunSeconds(0.5f);
    EXPECT_EQ(shade.TintColor().a, 0);
}

TEST_F(SlideshowTest, AMissingStoryStillCompletes) {
    // The callback comes before a frame has run and with input free, hence "done" without
    // "locked".
    Present(slideshow, StoryType::None);
    EXPECT_THAT(events, ElementsAre("begin", "done", "finished"));
}

TEST_F(SlideshowTest, ScenesWithoutActorsArePassedOver) {
    // Only Seal has a template: the first scene names nobody and the last only Bear, so the middle
    // one is left, with one actor.
    auto& show = *Spawn(R"(
extends: story/slideshow
GUISplashSlideshow:
  animationsTemplate: [Seal]
  storyInfos:
    - storyType: Final
      storyScenesInfos: [[1story_shot_1, []], [1story_shot_0, [Bear, Seal]], [1story_shot_1, [Bear]]]
)")
                      .GetComponent<GUISplashSlideshow>();

    Present(show, StoryType::Final);
    EXPECT_EQ(ActorCount(), 1u);
    RunSeconds(3.2f);
    EXPECT_THAT(events, ElementsAre("begin", "done, locked", "finished"));
}
