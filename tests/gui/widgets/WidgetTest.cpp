/*
 * Checks the ready-made widgets: buttons, popups, counters, bars and the shapes that build their
 * own meshes. Moving widgets are stepped frame by frame, 60 to the second, and read at chosen
 * moments; shapes are checked by the vertices, colours and triangles of their meshes. Many of the
 * expected numbers follow from the sizes in the scene text beside them, so the two have to be
 * changed together.
 */
#include "engine/physics/BoxCollider.h"
#include "gui/toolkit/ToolkitTest.h"
#include "gui/toolkit/vx2dProgressBar.h"
#include "gui/toolkit/vx2dSlicedSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/tween/TweenScale.h"
#include "gui/widgets/CircleColoredMesh.h"
#include "gui/widgets/ColorQuad.h"
#include "gui/widgets/GUIBounceControl.h"
#include "gui/widgets/GUIDynamicCounter.h"
#include "gui/widgets/GUIGlowButton.h"
#include "gui/widgets/GUIMesh.h"
#include "gui/widgets/GradientQuad.h"
#include "gui/widgets/ProgressBar.h"
#include "gui/widgets/TorMesh.h"
#include "gui/widgets/TrapezoidMesh.h"

namespace {

using Widgets = ToolkitTest;
using testing::ElementsAre;

TEST_F(Widgets, AKitButtonDipsEvenWhileTheGameStandsStillAndKeepsItsTouchArea) {
    auto& button = Make<vx2dUIItem>("extends: kit/button");
    Hear(button);
    Time::SetScale(0);
    // Two units inside the right edge of a button 300 wide. Dipped below 0.95 its half width is
    // under 142.5, so a touch area that shrank with it would lose the finger and the click.
    Down({148, 0});
    Step(10);
    EXPECT_LT(button.GetTransform().LocalScale().x, 0.95f);
    Up();
    Step(30);
    EXPECT_EQ(Heard(), "down up click release");
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(1));
    EXPECT_THAT(button.GetComponent<BoxCollider>()->Size(), IsAt(300, 84));

    for (const bool isEnabled : {false, true}) {
        button.SetEnabled(isEnabled);
        Step();
        EXPECT_EQ(button.GetComponent<Renderer>()->SharedMaterial()->shader == Shader::Greyscale, !isEnabled);
    }
}

TEST_F(Widgets, TheKitPopupArrangesItselfAroundItsPanel) {
    const SceneObject& popup = Spawn("extends: kit/popup\nwith: {size: [400, 300]}");
    // Half of 400 by 300 puts the corner at (200, 150). Close sits 16 in from both edges, and the
    // ribbon on the middle of the top edge.
    EXPECT_THAT(Part<Transform>(popup, "Close").LocalPosition(), IsAt(184, 134));
    EXPECT_THAT(Part<Transform>(popup, "Ribbon").LocalPosition(), IsAt(0, 150));
    EXPECT_EQ(Part<vx2dTextMesh>(popup, "Title").Data().maxTextLength, 400 - 110 - 132);
}

TEST_F(Widgets, AStateSwitcherSquashesWhilePressedAndBlinksOtherwise) {
    SceneObject& button = Spawn(R"(
BoxCollider: {size: 100}
vx2dUIItem: {}
GUIButtonStateSwitcher:
  {buttonSprite: Face, contentRoot: Content, pressedOffset: -6,
   normalSpriteName: button_green, pressedSpriteName: button_red, blinkSpriteName: button_blue}
children:
  Face: {vx2dSlicedSprite: {sprite: button_grey, dimensions: [200, 80]}}
  Content: {}
)");
    auto& face = Part<vx2dSlicedSprite>(button, "Face");
    // Switching the button off and on again must leave it blinking.
    button.SetActive(false);
    button.SetActive(true);
    Step(35);
    EXPECT_EQ(face.CurrentSprite()->name, "button_blue");

    Down({0, 0});
    Step(60);
    EXPECT_EQ(face.CurrentSprite()->name, "button_red");
    // The face is 80 high with its top at 40. Pressing brings that down by 6 and leaves the width
    // alone; one frame after the lift it is back.
    EXPECT_THAT(face.WorldBounds().Max(), IsAt(100, 34));
    EXPECT_THAT(Part<Transform>(button, "Content").LocalPosition(), IsAt(0, -5));
    Up();
    EXPECT_THAT(face.WorldBounds().Max(), IsAt(100, 40));
}

TEST_F(Widgets, ABounceRepeatsWithPausesUntilHidden) {
    auto& control = Make<GUIBounceControl>("GUIBounceControl: {loopBounce: true, duration: 0.5, middleDelay: 1}");
    control.Show();
    // The samples fall at 0.25, 0.75, 1.25 and 1.75 seconds. A bounce of 0.5 and a pause of 1
    // start the next bounce at 1.5, so the first and last samples are both halfway through one.
    std::vector<float> factors;
    for (int i = 0; i < 4; ++i) {
        Step(i == 0 ? 15 : 30);
        factors.push_back(control.BounceTween().Factor());
    }
    const auto halfway = testing::FloatNear(0.5f, 0.15f);
    EXPECT_THAT(factors, ElementsAre(halfway, 0, 0, halfway));
    control.Hide();
    Step(30);
    EXPECT_TRUE(control.BounceTween().IsEndStateSet());
}

TEST_F(Widgets, ACounterRoundsUpSlowsDownAndLandsExactly) {
    auto& counter =
        Make<GUIDynamicCounter>("extends: kit/label\nGUIDynamicCounter: {counterLabel: ., isRoundCounter: true}");
    counter.SetValue(12, false, "+");
    Step();
    // The count towards 15 has reached only 2 after its first frame, while the later drop to 5 is
    // complete after one.
    EXPECT_EQ(counter.CounterLabel()->Text(), "+2");
    Step(60);
    EXPECT_EQ(counter.CounterLabel()->Text(), "+15");
    counter.SetValue(5, false, "", "m");
    Step();
    EXPECT_EQ(counter.CounterLabel()->Text(), "+5m");
}

TEST_F(Widgets, AProgressBarFillsInItsTimeAndForgetsAnAbandonedFill) {
    auto& bar = Make<ProgressBar>("extends: kit/bar\nProgressBar: {progressBar: Fill, fillTime: 1}");
    std::string finished;
    // Replaced before a frame has run, this fill must never call back. The next one is immediate
    // and does, and the third asks for more than a full bar.
    bar.SetFillAmount(1, false, [&] { finished += "abandoned"; });
    bar.SetFillAmount(0, true, [&] { finished += "emptied "; });
    bar.SetFillAmount(7, false, [&] { finished += "filled"; });
    Step(60);
    EXPECT_NEAR(bar.ActualFill(), 0.8, 0.02);
    Step(17);
    EXPECT_EQ(finished, "emptied filled");
    EXPECT_FLOAT_EQ(Part<vx2dProgressBar>(bar.GetObject(), "Fill").FillAmount(), 0.9f);
}

TEST_F(Widgets, AMeshFitsItsCellUnlessItIsEmpty) {
    // A mesh of 2 by 1 in a cell of 100 by 100 could grow 50 times in width and 100 in height; the
    // smaller keeps it inside. A mesh without size gives nothing to divide by and keeps scale 1.
    for (const auto& [size, scale] : {std::pair("[2, 1]", 50.0f), std::pair("0", 1.0f)}) {
        auto& mesh = Make<GUIMesh>(fmt::format("ColorQuad: {{size: {}}}\nGUIMesh: {{}}", size));
        mesh.RepositionForCell({.cellRect = {0, 0, 100, 100}});
        EXPECT_EQ(mesh.GetTransform().LocalScale(), Vector3(scale));
    }
}

TEST_F(Widgets, AGlowFollowsItsAnimationsEventsAndReplays) {
    auto& glow = Make<GUIGlowButton>("extends: kit/glint");
    // Each call moves time on, so the moments add up: the second reading is taken at 1.15 seconds.
    const auto alphaAfter = [&](float seconds) {
        RunSeconds(seconds);
        return Part<vx2dSprite>(glow.GetObject(), "Glow").GetColor().a;
    };
    EXPECT_EQ(alphaAfter(0.15f), 0.5f);
    EXPECT_EQ(alphaAfter(1), 0);
    float brightest = 0;
    // Samples two seconds in steps of 0.05 and keeps the peak, so the test need not know when the
    // replay starts.
    for (int i = 0; i < 40; ++i) brightest = std::max(brightest, alphaAfter(0.05f));
    EXPECT_EQ(brightest, 1);
}

TEST_F(Widgets, QuadsFollowAnchorTintAndGradientKeys) {
    auto& quad = Make<ColorQuad>("ColorQuad: {size: [100, 50], anchor: UpperRight, scale: [2, 1], material: {}}");
    // Anchored at its upper right, the quad lies wholly left of and below its origin. The vertices
    // go up the left side, then up the right.
    EXPECT_THAT(quad.SharedMesh()->Vertices(), ElementsAre(IsAt(-100, -50), IsAt(-100, 0), IsAt(0, -50), IsAt(0, 0)));
    EXPECT_THAT(quad.SharedMesh()->uv.back(), IsAt(2, 1));
    ColorQuad& faded = Instantiate(quad);
    faded.SetTintColor(Color::Clear());
    // A fully clear tint switches the copy off, and the original's material must stay white: the
    // two may not share the change.
    EXPECT_FALSE(faded.IsEnabled());
    EXPECT_EQ(quad.SharedMaterial()->color, Color::White());

    const auto meshOf = [](const std::string& keys) {
        return Make<GradientQuad>("GradientQuad: {size: [200, 100], gradientColors: {" + keys + "}}").SharedMesh();
    };
    const auto banded = meshOf(R"(colorKeys: [[0, "#000000"], [1, "#ffffff"]], alphaKeys: [[0.3, 1], [1, 1]])");
    // The key at 0.3 adds a column at -100 + 0.3 * 200 = -40. Columns at 0, 0.3 and 1 make two
    // bands, each of two triangles, hence 12 indices.
    EXPECT_THAT(banded->Vertices().at(3), IsAt(-40, 50));
    EXPECT_EQ(banded->triangles.size(), 12u);
    // A single key in the middle must still give a quad over the full width.
    EXPECT_THAT(meshOf("alphaKeys: [[0.5, 1]]")->GetBounds().size, IsAt(200, 100));
}

TEST_F(Widgets, DrawableShapesAreAnchoredSoftEdgedAndTinted) {
    constexpr float HeightFactor = 1104.0f / 1136;
    auto& disc = Make<TorMesh>(R"(
TorMesh:
  {bigRadius: 18, smoothWidth: 2, vertexCount: 19, color: "#ff0000",
   gradientColors: {colorKeys: [[0, "#ffffff"], [1, "#ffffff"]], alphaKeys: [[0, 1], [1, 1]]}}
)");
    EXPECT_THAT(std::span(disc.SharedMesh()->colors).first(3),
                ElementsAre(Color{1, 0, 0, 1}, Color{1, 0, 0, 1}, Color{1, 0, 0, 0}));
    // The larger side, 46, sets the diameter, and the soft edge adds 2 on either side: 50.
    disc.SetBoundingBox({46, 10});
    EXPECT_THAT(disc.LocalBounds().Max(), IsAt(50 * HeightFactor, 0));

    auto& trapezoid = Make<TrapezoidMesh>(
        "TrapezoidMesh: {topWidth: 60, bottomWidth: 100, height: 40, vertAnchor: Center, "
        "horizAnchor: Center}");
    trapezoid.SetScale({2, 1});
    // The top right corner: half of 60 doubled by the scale, and half of 40 as it is.
    EXPECT_THAT(trapezoid.SharedMesh()->Vertices()[2], IsAt(60 * HeightFactor, 20 * HeightFactor));

    const Mesh& circle = *Make<CircleColoredMesh>("CircleColoredMesh: {sprite: white, scale: 10}").SharedMesh();
    // Every wedge uses the centre, vertex 0, once. Nine wedges put the ring at 1 to 9, so vertex
    // 10 begins the clear outer rim, 0.3 beyond the radius.
    EXPECT_EQ(std::ranges::count(circle.triangles, 0), 9) << "no wedge is missing";
    EXPECT_THAT(circle.Vertices().at(10), IsAt(0, 10.3f));
    EXPECT_EQ(circle.colors.at(10).a, 0);
}

}  // namespace
