/*
 * Runs the busy overlay, the loader and the splash picture through their fades and looks at them
 * between timed waits. The overlay is asked for through GUIManager and watched through its
 * collider and its spinner, while answers counts the callbacks. Two tests stop the time scale, so
 * a fade that followed game time would never end there.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "gui/toolkit/vx2dSpriteFromTexture.h"
#include "screens/GuiRootTest.h"
#include "screens/splash/GUILoadingScreen.h"
#include "screens/splash/GUISplashLoader.h"
#include "screens/splash/LoaderScreen.h"

class BusyOverlayTest : public GuiRootTest {
protected:
    void Show() {
        GUIManager::ShowLoadingScreen([this] { ++answers; });
    }
    void Hide() {
        GUIManager::HideLoadingScreen([this] { ++answers; });
    }
    bool IsBlocking() const { return overlay.GetComponent<BoxCollider>()->IsEnabled(); }
    bool IsSpinning() const { return spinner.GetObject().IsActiveInHierarchy(); }

    // Found through root, and spinner through it, so overlay must stay declared first.
    SceneObject& overlay = root.GetComponentInChildren<GUILoadingScreen>()->GetObject();
    SkeletonAnimation& spinner = *overlay.GetComponentInChildren<SkeletonAnimation>(Search::All);
    int answers = 0;
};

TEST_F(BusyOverlayTest, BlocksFromTheRequestToTheEndOfTheFadeAndSpinsInRealTime) {
    Time::SetScale(0);
    EXPECT_FALSE(IsBlocking());
    Show();
    EXPECT_TRUE(IsBlocking());
    EXPECT_FALSE(IsSpinning());

    RunSeconds(0.5f);
    // Two readings are compared, so the moment at which the spinner began does not matter.
    const float before = spinner.Current(0)->time;
    RunSeconds(0.5f);
    EXPECT_NEAR(spinner.Current(0)->time - before, 0.5f, 0.01f);

    Hide();
    EXPECT_TRUE(IsBlocking());
    EXPECT_FALSE(IsSpinning());
    RunSeconds(0.5f);
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(answers, 2);
}

TEST_F(BusyOverlayTest, TheLatestOfOverlappingRequestsWinsAndAllAreAnswered) {
    Show();
    RunFrames(3);
    Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsBlocking());
    EXPECT_FALSE(IsSpinning());

    Show();
    RunSeconds(0.5f);
    Hide();
    RunFrames(3);
    Show();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsBlocking());
    EXPECT_TRUE(IsSpinning());
    // Three shows and two hides: a request overtaken by the next is answered too.
    EXPECT_EQ(answers, 5);
}

using LoaderTest = GuiRootTest;

TEST_F(LoaderTest, CoversTheScreenThenFadesQuicklyAndLetsGoOfThePicture) {
    LoaderScreen& loader = *root.GetComponentInChildren<LoaderScreen>();
    const vx2dSpriteFromTexture& picture = *loader.GetObject().GetComponentInChildren<vx2dSpriteFromTexture>();
    EXPECT_NEAR(picture.WorldBounds().size.x, 1080, 4);
    EXPECT_NEAR(picture.WorldBounds().size.y, 1920, 4);

    loader.Hide();
    // The picture must still be there 0.1 s into the fade and be let go by 0.4 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(picture.texture);
    RunSeconds(0.3f);
    EXPECT_FALSE(picture.texture);
}

TEST_F(LoaderTest, TheSplashPictureFadesOnceAndInRealTime) {
    auto& splash = *Spawn(R"(
GUISplashLoader: {splashSprite: Picture, fadeTime: 0.5}
children:
  Picture: {vx2dSpriteFromTexture: {}}
)")
                        .GetComponent<GUISplashLoader>();
    Time::SetScale(0);
    int fades = 0;
    splash.StartRoutine(splash.FadeSplashAfterDelay([&] { ++fades; }));
    RunSeconds(4.2f);
    EXPECT_EQ(fades, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(splash.GetTransform().ChildCount(), 0);

    // Asking again after the picture is gone must leave the total at one answer for both requests.
    splash.FadeSplash([&] { ++fades; });
    RunSeconds(1);
    EXPECT_EQ(fades, 1);
}
