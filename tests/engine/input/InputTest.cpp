/*
 * Checks how pointer and key events, which may pile up between frames, are dealt out over the
 * frames and shared between the game and an overlay. Touches are written as a phase letter and a
 * height, so a whole gesture reads as one short string on either side.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host/Letterbox.h"
#include "engine/input/Input.h"
#include "engine/input/InputOverlay.h"

namespace {

std::string Describe(const Touch& touch) {
    // The letters are picked by the enumerator's number, so they must stay in the order of the
    // touch phases.
    return fmt::format("{}{} ", "BMSEC"[static_cast<int>(touch.phase)], touch.position.y);
}

/// A banner along the bottom that can also put up a dialog.
struct FakeOverlay final : InputOverlay {
    bool IsModal() const override { return isModal; }
    bool Covers(Vector2 position) const override { return position.y < 100; }
    void OnTouch(const Touch& touch) override { seen += Describe(touch); }
    void OnKeyPress(Key key) override { seen += key == Key::Escape ? "escape " : "key "; }

    bool isModal = false;
    std::string seen;
};

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::SetOverlay(&overlay); }
    // Input keeps a pointer to the fixture's overlay, so it is reset before that member is
    // destroyed.
    void TearDown() override { Input::Reset(); }

    /// What the game sees over so many frames: phase and height, or a dash.
    static std::string Frames(int count) {
        std::string seen;
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame(1 / 60.f);
            seen += Input::Touches().empty() ? "- " : Describe(Input::Touches()[0]);
        }
        return seen;
    }

    FakeOverlay overlay;
};

TEST_F(InputTest, GesturesWithinOneFrameAreSpreadOut) {
    Input::MovePointer({0, 150});
    Input::PressPointer({0, 200});
    Input::MovePointer({0, 300});
    Input::MovePointer({0, 400});
    Input::ReleasePointer();
    Input::PressPointer({0, 500});
    // The move before the press leaves no trace. Both moves during the touch merge into M400,
    // while press, move and release each get a frame of their own; the second touch, still held,
    // ends as S500.
    EXPECT_EQ(Frames(5), "B200 M400 E400 B500 S500 ");
}

TEST_F(InputTest, ATouchStaysWithWhatItBeganOn) {
    Input::PressPointer({0, 50});
    Input::MovePointer({0, 500});
    Input::ReleasePointer();
    Input::PressPointer({0, 500});
    Input::MovePointer({0, 50});
    Input::ReleasePointer();
    // The first touch takes up three frames in which the game sees nothing, though it moves off
    // the banner. The second remains the game's even over the banner.
    EXPECT_EQ(Frames(7), "- - - B500 M50 E50 - ");
    EXPECT_EQ(overlay.seen, "B50 M500 E500 ");
}

TEST_F(InputTest, ADialogCancelsTheHeldTouchAndTakesEverything) {
    Input::PressPointer({0, 500});
    Frames(1);
    overlay.isModal = true;
    Input::SetKey(Key::Escape, true);
    // The game gets a cancel, which does not count as a release, and the Escape goes to the dialog
    // alone.
    EXPECT_EQ(Frames(1), "C500 ");
    EXPECT_FALSE(Input::WasPointerReleased() || Input::IsPointerHeld() || Input::WasPressed(Key::Escape));

    Input::ReleasePointer();
    Input::PressPointer({0, 600});
    EXPECT_EQ(Frames(1), "- ");
    overlay.isModal = false;
    // The dialog is gone, but this release still belongs to the touch that began under it, so the
    // overlay gets E600 and the game nothing.
    Input::ReleasePointer();
    EXPECT_EQ(Frames(1), "- ");
    EXPECT_EQ(overlay.seen, "escape B600 E600 ");
}

TEST_F(InputTest, KeysArePressedOnceAndTheArrowsTilt) {
    Input::SetKey(Key::Right, true);
    Frames(1);
    EXPECT_TRUE(Input::WasPressed(Key::Right));
    // A repeat from a key that is already down is no new press.
    Input::SetKey(Key::Right, true);
    Frames(1);
    EXPECT_FALSE(Input::WasPressed(Key::Right));
    Frames(30);
    EXPECT_GT(Input::Acceleration().x, 0.5f);
    Input::SetKey(Key::Right, false);
    Frames(30);
    EXPECT_EQ(Input::Acceleration().x, 0);
}

TEST(LetterboxTest, MapsWideAndTallWindowsOntoTheVirtualScreen) {
    EXPECT_EQ(Letterbox::Fit(1000, 960).ToScreen({230, 0}), Vector2(0, 0));
    EXPECT_EQ(Letterbox::Fit(1000, 960).ToScreen({770, 960}), Vector2(1080, 1920));
    // The scale is 540 / 1080 = 0.5, so the picture is 960 high between bars of (2000 - 960) / 2 =
    // 520. Height 510 lies on a bar and gives (510 - 520) * 2 = -20, without clamping.
    EXPECT_EQ(Letterbox::Fit(540, 2000).ToScreen({270, 510}), Vector2(540, -20));
}

}  // namespace
