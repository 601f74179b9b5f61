/*
 * Runs tweens and GUI controls in a simulated scene and checks their values after a given time.
 * The tween tests compare the scale on each easing curve and loop style, and the colour and
 * visibility of a sprite. The control tests share one fixture, whose callbacks append to a list,
 * so both the number and the order of the completions can be checked.
 */
#include "gui/core/GUIControl.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/tween/TweenColor.h"
#include "gui/tween/TweenScale.h"
#include "support/SceneTest.h"

namespace {

using Tween = SceneTest;

TEST_F(Tween, EasesAndStyles) {
    struct Case {
        const char* fields;
        float seconds;
        float expected;
    };
    // Without a duration a tween takes one second. Loop at 1.25 s is therefore 0.25 into its
    // second pass, while PingPong is on its way back at 1 - 0.25 = 0.75 and forward again at 2.25
    // s. A duration of 0 must reach the end within one frame, and a custom curve may end above 1.
    const Case cases[] = {
        {"method: EaseIn", 0.5f, 0.0858f},
        {"method: EaseOut", 0.5f, 0.9142f},
        {"method: EaseInOut, steeperCurves: false", 0.25f, 0.0908f},
        {"style: Loop", 1.25f, 0.25f},
        {"style: PingPong", 1.25f, 0.75f},
        {"style: PingPong", 2.25f, 0.25f},
        {"duration: 0", 1 / 60.0f, 1},
        {"useCurve: true, animationCurve: [[0, 0], [1, 1.1]]", 2, 1.1f},
    };
    for (const auto& [fields, seconds, expected] : cases) {
        TweenScale& tween = *Spawn(fmt::format("TweenScale: {{{}}}", fields)).GetComponent<TweenScale>();
        EXPECT_FALSE(tween.IsRun());
        tween.Play(true);
        RunSeconds(seconds);
        EXPECT_NEAR(tween.CurrentScale().x, expected, 1e-3) << fields;
    }
}

TEST_F(Tween, AColourTweenKeepsMaskedChannelsAndStopsDrawingWhenClear) {
    SceneObject& object = Spawn(R"(
        vx2dSprite: {sprite: white, color: [1, 0, 0, 1]}
        TweenColor: {useChanelMask: [false, false, false, true]}
    )");
    const vx2dSprite& sprite = *object.GetComponent<vx2dSprite>();
    TweenColor::SetColor(object, Color::Clear(), 0.1f);
    RunSeconds(0.2f);
    // The mask lets only alpha through, so fading to clear keeps the red channel at 1.
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_FALSE(sprite.IsEnabled());
    TweenColor::SetColor(object, Color::White(), 0.1f);
    RunFrames();
    EXPECT_TRUE(sprite.IsEnabled());
}

class Control : public SceneTest {
protected:
    GUIControl::Completion Note(std::string what) {
        // The callback owns a copy of the text, because it runs long after Show or Hide has
        // returned.
        return [this, what] { completions.push_back(what); };
    }

    // The control's own tween ends at 0.3 s. Late waits 0.5 s and then runs for 0.3 s, so a whole
    // show takes 0.8 s.
    GUIControl& control = *Spawn(R"(
        GUIControl: {tweensData: [., {tween: Late, showDelay: 0.5}], deactivateOnHideObjects: Extra}
        TweenScale: {duration: 0.3}
        children: {Late: {TweenScale: {duration: 0.3}}, Extra: {}}
    )")
                               .GetComponent<GUIControl>();
    std::vector<std::string> completions;
};

TEST_F(Control, ReportsWithinOnePollOfItsLastTween) {
    control.Show(Note("shown"));
    // Just short of the 0.8 s at which Late ends; the next wait reaches 0.98 s, by when the report
    // must have come.
    RunSeconds(0.78f);
    EXPECT_THAT(completions, testing::IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(completions, testing::ElementsAre("shown"));
    EXPECT_TRUE(control.IsShown());
}

TEST_F(Control, AHideThatOvertakesAShowReportsBothAndPutsItToSleep) {
    control.Show(Note("shown"));
    // Halfway through the first tween and before Late has started.
    RunSeconds(0.15f);
    control.Hide(Note("hidden"));
    RunSeconds(1);
    EXPECT_THAT(completions, testing::ElementsAre("shown", "hidden"));
    EXPECT_FALSE(control.GetObject().IsActiveSelf());
    EXPECT_FALSE(control.GetObject().FindDescendant("Extra")->IsActiveSelf());
}

TEST_F(Control, ACompletionSurvivesDeactivationButNotDestruction) {
    control.Show(Note("deactivated"));
    control.GetObject().SetActive(false);
    RunSeconds(1);
    // Showing again works on the deactivated control; destroying it then drops this second
    // completion, so only the first one is listed.
    control.Show(Note("destroyed"));
    Destroy(control.GetObject());
    RunSeconds(1);
    EXPECT_THAT(completions, testing::ElementsAre("deactivated"));
}

}  // namespace
