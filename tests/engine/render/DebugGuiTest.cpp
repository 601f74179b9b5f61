/*
 * Drives a scrolled list of buttons with pointer events and checks which rows respond. Drag queues
 * a press, a move and a release, then runs frames in which OnGUI draws the list and collects the
 * presses. The scroll position lives in ButtonList, so one drag affects what the next tap meets.
 */
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/FrameLoop.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Ten buttons, 100 high, seen through a view that runs from y 100 to 400.
class ButtonList final : public Component {
public:
    std::vector<int> pressed;

private:
    void OnGUI() override {
        // The view has no memory here: it gets the last position and returns the new one, which
        // must be stored for the next frame.
        scroll = DebugGui::BeginScrollView({0, 100, 200, 300}, scroll, {0, 0, 200, 1000});
        for (int i = 0; i < 10; ++i) {
            if (DebugGui::Button({0, 100 * static_cast<float>(i), 200, 100}, "Row")) pressed.push_back(i);
        }
        DebugGui::EndScrollView();
    }

    Vector2 scroll{0};
};

class DebugGuiTest : public SceneTest {
protected:
    /// From the top of the screen. Returns the rows that it pressed.
    std::vector<int> Drag(float from, float to) {
        // The pointer counts from the bottom of the screen, the GUI from the top.
        Input::PressPointer({50, Screen::Height - from});
        Input::MovePointer({50, Screen::Height - to});
        Input::ReleasePointer();
        for (int frame = 0; frame < 4; ++frame) {
            Input::BeginFrame(0);
            RunFrames();
        }
        return std::exchange(list.pressed, {});
    }

    ButtonList& list = Scene::Create("List").AddComponent<ButtonList>();
};

TEST_F(DebugGuiTest, ButtonsAnswerTapsButNotScrollingOrWhatIsClippedAway) {
    RunFrames();
    // The view begins at 100, so 250 is 150 into the content, which is row 1.
    EXPECT_THAT(Drag(250, 250), ElementsAre(1));
    // Row 3 would be here, but the view ends at 400.
    EXPECT_THAT(Drag(450, 450), IsEmpty());
    // Crosses from row 1 to row 2 at 300; a press and a release on different rows press neither.
    EXPECT_THAT(Drag(295, 305), IsEmpty());
    EXPECT_THAT(Drag(390, 190), IsEmpty());
    // The drag before scrolled by 200, so the same spot is now 350 into the content.
    EXPECT_THAT(Drag(250, 250), ElementsAre(3));

    list.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(DebugGui::Controls(), IsEmpty());
}

}  // namespace
